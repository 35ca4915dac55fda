#pragma once
// The simulated ad mediation SDK: interstitial, rewarded and banner ads served by a pretend network.
// Start-up mirrors a real SDK's: validate the integration, report the engine version, set consent and
// meta data, init with the app key, switch network-state tracking on. Each format then offers its events,
// loads and shows (Interstitial(), Rewarded(), Banner()).
//
// Every event is delivered on the main thread by this component's Update, in the order raised, never
// from inside the call that caused it: a Load or Show returns first, and its events arrive in a later
// frame. Events raised while events are being delivered wait for the next frame. A full-screen ad counts
// down on unscaled time, so it runs while the game's time scale is 0, and stands still while the app is
// paused. Fill, failures and duration come from the simulation settings (AdSettings).
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Singleton.h"
#include "platform/services/AdTypes.h"
#include "platform/services/EventQueue.h"

namespace platform {

class AdInterstitial;
class AdRewarded;
class AdBanner;

class AdMediation : public engine::Singleton<AdMediation> {
public:
    AdMediation();
    ~AdMediation() override;

    // ---- Start-up
    // Logs whether the SDK can work here and answers it.
    bool ValidateIntegration() const;
    void ReportEngineVersion(const std::string& version);
    void SetConsent(bool consent);
    void SetMetaData(const std::string& key, const std::string& value);
    // Once per run; an empty key is refused with an error line and the SDK stays uninitialised.
    void Init(const std::string& appKey);
    // With tracking on, rewarded availability follows the network as it changes; off, the SDK only finds
    // out at its next load or show.
    void SetNetworkStateTracking(bool enabled);
    // The app lost or regained the foreground; a full-screen ad's countdown stands still while paused.
    void SetPaused(bool paused);

    bool IsInitialized() const { return _initialized; }
    bool IsPaused() const { return _paused; }
    bool Consent() const { return _consent; }
    std::string MetaData(const std::string& key) const; // empty when unset
    bool IsShowingFullScreen() const;

    AdEvent<> onInitCompleted;
    AdEvent<const AdImpression&> onImpressionDataReady;

    // The formats go with this component's destruction; reach the SDK through Instance() to be safe.
    AdInterstitial& Interstitial() { return *_interstitial; }
    AdRewarded& Rewarded() { return *_rewarded; }
    AdBanner& Banner() { return *_banner; }

    // The formats raise their events through here, so they reach listeners from the frame loop.
    void Post(std::function<void()> event);
    void RaiseImpression(const AdInfo& ad, double revenue);
    // Why no ad can be fetched right now (not initialised, no network), or nullopt when one can.
    std::optional<AdError> ServeError() const;

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    std::unique_ptr<AdInterstitial> _interstitial;
    std::unique_ptr<AdRewarded> _rewarded;
    std::unique_ptr<AdBanner> _banner;
    EventQueue _events{*this};
    std::map<std::string, std::string> _metaData;
    bool _consent = false;
    bool _initialized = false;
    bool _networkTracking = false;
    bool _paused = false;
    int _settingsListener = 0;
};

} // namespace platform
