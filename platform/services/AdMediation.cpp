/*
 * Owns the three ad formats and the single event queue they share. The formats call Post or
 * RaiseImpression, and Update hands the queued events to listeners from the frame loop. Loads
 * depend on Init having succeeded, because ServeError refuses them until then. Settings changes
 * feed rewarded availability, and OnDestroy cuts listener, queue and formats loose in that order.
 */
#include "platform/services/AdMediation.h"

#include <utility>

#include "engine/core/Log.h"
#include "platform/device/Device.h"
#include "platform/device/SimSettings.h"
#include "platform/services/AdBanner.h"
#include "platform/services/AdInterstitial.h"
#include "platform/services/AdRewarded.h"

namespace platform {
namespace {

void Log(const std::string& line) {
    engine::Debug::Log("Ads (simulated): " + line);
}

} // namespace

AdMediation::AdMediation()
    : _interstitial(std::make_unique<AdInterstitial>(*this)), _rewarded(std::make_unique<AdRewarded>(*this)),
      _banner(std::make_unique<AdBanner>(*this)) {}

// Defined here because the header only forward-declares the formats, and unique_ptr needs their
// full types to delete them.
AdMediation::~AdMediation() = default;

void AdMediation::Awake() {
    // Rewarded availability follows the settings as they change, as a real SDK's follows its network.
    _settingsListener = SimSettings::AddListener([this](const std::string& key, const std::string&) {
        // A network change counts only with tracking on; a change of the rewarded setting counts
        // either way.
        if (key == "ads.rewarded" || (key == "network" && _networkTracking)) _rewarded->ReportAvailability();
    });
}

void AdMediation::OnDestroy() {
    // The listener uses _rewarded, so it has to go before the formats do.
    SimSettings::RemoveListener(_settingsListener);
    // Queued events hold raw pointers to the formats, so they are dropped before the formats are
    // freed.
    _events.Clear();
    // The formats' destructors take down the placeholder and the strip.
    _interstitial.reset();
    _rewarded.reset();
    _banner.reset();
}

bool AdMediation::ValidateIntegration() const {
    // Events ride on this component's Update: on an inactive object no event would ever arrive.
    const bool ok = IsActiveAndEnabled();
    if (ok)
        Log("integration ok: events are delivered by the frame loop");
    else
        engine::Debug::LogError(
            "Ads (simulated): integration broken: the SDK's object is inactive, so no event will arrive");
    return ok;
}

void AdMediation::ReportEngineVersion(const std::string& version) {
    Log("engine version " + version);
}

void AdMediation::SetConsent(bool consent) {
    _consent = consent;
    Log(std::string("consent ") + (consent ? "given" : "refused"));
}

void AdMediation::SetMetaData(const std::string& key, const std::string& value) {
    _metaData[key] = value;
    Log("meta data " + key + " = " + value);
}

std::string AdMediation::MetaData(const std::string& key) const {
    // Looked up with find, so asking for an unset key does not add it.
    auto found = _metaData.find(key);
    return found == _metaData.end() ? std::string() : found->second;
}

void AdMediation::Init(const std::string& appKey) {
    // A repeated Init returns here, so onInitCompleted is raised once; a call refused for an empty
    // key leaves the flag unset and can be followed by a valid one.
    if (_initialized) {
        engine::Debug::LogWarning("Ads (simulated): Init called again; the SDK is already initialised");
        return;
    }
    if (appKey.empty()) {
        engine::Debug::LogError("Ads (simulated): Init refused: the app key is empty");
        return;
    }
    _initialized = true;
    Log("initialised with app key " + appKey);
    // Queued ahead of the availability report, so completion comes before any event that report
    // posts.
    Post([this] { onInitCompleted.Invoke(); });
    _rewarded->ReportAvailability();
}

void AdMediation::SetNetworkStateTracking(bool enabled) {
    _networkTracking = enabled;
    Log(std::string("network state tracking ") + (enabled ? "on" : "off"));
}

void AdMediation::SetPaused(bool paused) {
    // Only a flag: an open placeholder asks for it every frame through the callback it was given.
    _paused = paused;
}

bool AdMediation::IsShowingFullScreen() const {
    // OnDestroy resets these pointers one by one, so the null checks keep the question answerable
    // during teardown.
    return (_interstitial && _interstitial->IsShowing()) || (_rewarded && _rewarded->IsShowing());
}

std::optional<AdError> AdMediation::ServeError() const {
    if (!_initialized) return AdError{508, "the SDK is not initialised"};
    if (!Device::IsNetworkReachable()) return AdError{520, "no internet connection"};
    return std::nullopt;
}

void AdMediation::Post(std::function<void()> event) {
    _events.Post(std::move(event));
}

void AdMediation::RaiseImpression(const AdInfo& ad, double revenue) {
    AdImpression impression;
    // Copies just the AdInfo part; revenue is added next, and the event then carries its own copy
    // because it runs after this call has returned.
    static_cast<AdInfo&>(impression) = ad;
    impression.revenue = revenue;
    Post([this, impression = std::move(impression)] { onImpressionDataReady.Invoke(impression); });
}

void AdMediation::Update() {
    _events.Deliver();
}

} // namespace platform
