/*
 * Delivers the second ad SDK's events from its Update and puts up its full-screen placeholder.
 * Ordinary events go straight to the queue, while those waiting for the loading screen sit in
 * _held until ReleaseHeld moves them over. Loads depend on Initialize, since ServeError refuses
 * them before it. Pausing the app both raises an event and freezes the countdown of an open ad.
 */
#include "platform/services/AdNetwork.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "platform/device/Device.h"
#include "platform/services/AdPlaceholder.h"
#include "platform/services/AdSettings.h"

namespace platform {
namespace {

// The network's own adapter, and a partner network it mediates, which needs the internet to start.
constexpr const char* OWN_ADAPTER = "SimulatedAdNetwork";
constexpr const char* PARTNER_ADAPTER = "SimulatedPartnerNetwork";
constexpr int OWN_ADAPTER_LATENCY_MILLIS = 12;
constexpr int PARTNER_ADAPTER_LATENCY_MILLIS = 85;

void Log(const std::string& line) {
    engine::Debug::Log("Ad network (simulated): " + line);
}

AdapterStatuses CurrentStatuses() {
    AdapterStatuses statuses;
    statuses[OWN_ADAPTER] = {true, "ready", OWN_ADAPTER_LATENCY_MILLIS};
    if (Device::IsNetworkReachable())
        statuses[PARTNER_ADAPTER] = {true, "ready", PARTNER_ADAPTER_LATENCY_MILLIS};
    else
        statuses[PARTNER_ADAPTER] = {false, "no internet connection", 0};
    return statuses;
}

} // namespace

void AdNetwork::DeliverEventsOnMainThread(bool enabled) {
    _eventsOnMainThread = enabled;
    Log(std::string("ad events on the main thread ") + (enabled ? "on" : "off"));
}

void AdNetwork::Initialize(InitializeCompletion done) {
    if (!_initialized) Log("initialising");
    _initialized = true;
    // The statuses are taken at the call, not at delivery, so a network change in between does not
    // show in them. An empty completion is allowed.
    Post([done = std::move(done), statuses = CurrentStatuses()] {
        if (done) done(statuses);
    });
}

bool AdNetwork::IsShowingFullScreen() const {
    // No separate flag is kept; the answer follows the reference set by OpenFullScreen.
    return static_cast<bool>(_fullScreen);
}

void AdNetwork::SetLoadingScreenDoneQuery(std::function<bool()> isDone) {
    _isLoadingScreenDone = std::move(isDone);
}

void AdNetwork::Post(std::function<void()> event) {
    _events.Post(std::move(event));
}

void AdNetwork::PostAfterLoadingScreen(std::function<void()> event) {
    // OnDestroy has emptied the list by then and no later Update would release the event.
    if (IsDestroyed()) return;
    _held.push_back({0, std::move(event)});
}

std::optional<AdError> AdNetwork::ServeError() const {
    if (!_initialized) return AdError{0, "the SDK is not initialised"};
    if (!Device::IsNetworkReachable()) return AdError{2, "no internet connection"};
    return std::nullopt;
}

AdPlaceholder* AdNetwork::OpenFullScreen(const std::string& title, const std::string& hint) {
    AdPlaceholder* placeholder =
        AdPlaceholder::Open(title, hint, AdSettings::Duration(), [self = AsRef<AdNetwork>()] {
            // Looked up on each call instead of capturing this; with the network gone the ad
            // counts as in the foreground.
            const AdNetwork* sdk = self.Get();
            return sdk && sdk->IsInBackground();
        });
    _fullScreen = placeholder->AsRef<AdPlaceholder>();
    return placeholder;
}

void AdNetwork::ReleaseHeld() {
    // Asked once per pass, so every held event gets the same answer in a given frame.
    const bool loadingScreenDone = _isLoadingScreenDone && _isLoadingScreenDone();
    const float delta = engine::Time::UnscaledDeltaTime();
    std::vector<Held> waiting;
    for (Held& held : _held) {
        held.waited += delta;
        // With a query set the time waited is ignored. Without one, the small slack keeps rounding
        // in the summed frame times from costing an extra frame: 11.9999 s already counts as 12.
        const bool due = _isLoadingScreenDone ? loadingScreenDone : held.waited >= LATE_LOAD_SECONDS - 1e-4f;
        if (due)
            _events.Post(std::move(held.event));
        else
            waiting.push_back(std::move(held));
    }
    // Events due were only queued, not run, so no event can alter _held during the loop, and those
    // still waiting keep their order.
    _held = std::move(waiting);
}

void AdNetwork::Update() {
    // Released before delivery, so an event that falls due is in the queue when this frame's
    // Deliver starts.
    if (!_held.empty()) ReleaseHeld();
    _events.Deliver();
}

void AdNetwork::OnApplicationPause(bool paused) {
    // The flag changes at once, stopping the countdown at its next check, while listeners hear
    // through the queue.
    _inBackground = paused;
    const AppState state = paused ? AppState::Background : AppState::Foreground;
    Post([this, state] { onAppStateChanged.Invoke(state); });
}

void AdNetwork::OnDestroy() {
    // Both stores are emptied before the placeholder is dismissed, so nothing raised earlier
    // reaches a listener.
    _events.Clear();
    _held.clear();
    if (AdPlaceholder* placeholder = _fullScreen.Get()) placeholder->Dismiss();
}

} // namespace platform
