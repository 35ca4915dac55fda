#pragma once
// The simulated app-open and banner ad network, a second ad SDK beside the mediation one (AdMediation).
// Start-up: ask for events on the main thread, Initialize (its completion reports every adapter's
// status), then load ads through AppOpenAd::Load and BannerView. The network also tells its listeners
// when the app goes to the background and comes back (onAppStateChanged).
//
// Every event and completion is delivered on the main thread by this component's Update, in the order
// raised, never from inside the call that caused it: a Load or Show returns first, and its answer arrives
// in a later frame. Events raised while events are being delivered wait for the next frame. A full-screen
// ad counts down on unscaled time and stands still while the app is in the background. Fill and duration
// come from the simulation settings (AdSettings: "ads.appopen", "ads.banner", "ads.duration"); with the
// "network" setting off every load fails.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Singleton.h"
#include "platform/services/AdNetworkTypes.h"
#include "platform/services/EventQueue.h"

namespace platform {

class AdPlaceholder;

class AdNetwork : public engine::Singleton<AdNetwork> {
public:
    // ---- Start-up
    // The simulation has no other thread, so events reach the frame loop either way; the request is kept
    // so that start-up can be checked.
    void DeliverEventsOnMainThread(bool enabled);
    bool DeliversEventsOnMainThread() const { return _eventsOnMainThread; }
    // Completes in a later frame with the adapters' statuses: the network's own adapter is ready, the
    // partner adapter only while the network is reachable. Answers every call; loads work after the first.
    using InitializeCompletion = std::function<void(const AdapterStatuses&)>;
    void Initialize(InitializeCompletion done);
    bool IsInitialized() const { return _initialized; }

    // ---- App state
    AdEvent<AppState> onAppStateChanged; // on every pause and resume of the application
    bool IsInBackground() const { return _inBackground; }
    bool IsShowingFullScreen() const;

    // ---- Simulation
    // "ads.appopen" late: a load answers only once this query says the game's loading screen has
    // completed (asked every frame). With no query set it answers LATE_LOAD_SECONDS of unscaled time
    // after the load, longer than the loading screen's bar.
    void SetLoadingScreenDoneQuery(std::function<bool()> isDone);
    static constexpr float LATE_LOAD_SECONDS = 12;

    // ---- For the ad formats
    // Queues an event for the next delivery; dropped once this component is destroyed.
    void Post(std::function<void()> event);
    // Queues an event that waits for the loading screen, as "late" says.
    void PostAfterLoadingScreen(std::function<void()> event);
    // Queues event(ad) for the next delivery; dropped when the ad has been destroyed by then.
    template <class Ad, class Event> void PostTo(const std::shared_ptr<Ad>& ad, Event event) {
        Post([weak = std::weak_ptr<Ad>(ad), event = std::move(event)] {
            if (std::shared_ptr<Ad> target = weak.lock(); target && !target->IsDestroyed()) event(*target);
        });
    }
    // Why no ad can be fetched right now (not initialised, no network), or nullopt when one can.
    std::optional<AdError> ServeError() const;
    // Puts the full-screen placeholder up, counting down "ads.duration" while the app is in the foreground.
    AdPlaceholder* OpenFullScreen(const std::string& title, const std::string& hint);

protected:
    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnDestroy() override;

private:
    struct Held {
        float waited = 0; // unscaled seconds, for when no query is set
        std::function<void()> event;
    };
    void ReleaseHeld();

    EventQueue _events{*this};
    std::vector<Held> _held;
    std::function<bool()> _isLoadingScreenDone;
    engine::Ref<AdPlaceholder> _fullScreen;
    bool _eventsOnMainThread = false;
    bool _initialized = false;
    bool _inBackground = false;
};

} // namespace platform
