#pragma once
// MediationManager: the game's only door to the ad mediation SDK. Screen code asks it for an
// interstitial (shown when pacing allows), a rewarded ad (the callback hears whether the reward was
// earned) or the banner; the formats live in the Interstitials, Rewarded and Banner components of the
// same object (added with it when the scene has not).
//
// First frame: the first return to the app is marked as no reason for an ad, impressions and analytics
// readiness are subscribed, and the consent flow starts. Only once consent is settled does the SDK
// initialise its formats, and then the app-open ad network (AppOpenAdManager::Init); until then every
// request is dropped and its callback never called.
//
// Focus: a return to the app shows an interstitial (pacing ignored) 0.5 s of game time later, unless
// IsSkipResumeAds was set by whoever sent the player away, an ad is on screen, "resume_ads" is off, or
// the game kept running frames for 0.5 s while focus was away (a system overlay, not a real leave).
//
// Paid impressions go to attribution at once, and to analytics as "ad_impression" once it is ready
// (kept in arrival order until then). Main thread only; every SDK event arrives from the frame loop.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Singleton.h"
#include "engine/ui/UIEvent.h"
#include "platform/services/AdTypes.h"
#include "platform/services/AnalyticsService.h"

namespace KelvaneSDK {

class Interstitials;
class Rewarded;
class Banner;

class MediationManager : public engine::KV_Singleton<MediationManager> {
public:
    // The six "ad_impression" parameters of one paid impression.
    using ImpressionData = std::vector<platform::AnalyticsService::Parameter>;

    static constexpr std::string_view AD_PLATFORM = "Kelvane Mediation";
    static constexpr float RESUME_CHECK_DELAY = 0.5f;    // game seconds after focus returns
    static constexpr float SCREENSHOT_FOCUS_TIME = 0.5f; // running frames that make a focus loss no leave

    // Raised with the new value each time IsShowingAds changes. Listeners go with the manager.
    static inline engine::UIEvent<bool> onAdsStateChange;
    // From handing a full-screen ad to the SDK until it closes or fails to show.
    static bool IsShowingAds() { return _isShowingAds; }
    // One shot: the next return to the app shows no resume ad. Set it before sending the player out.
    static inline bool IsSkipResumeAds = false;

    // Authored with the scene.
    std::string APP_KEY;
    platform::AdBannerPosition _bannerPosition = platform::AdBannerPosition::Bottom;
    platform::AdBannerPosition BANNER_POSITION() const { return _bannerPosition; }

    float countTimeCheckScreenShot = 0;
    int stateCheckScreenShot = 0; // 0 idle, 1 focus lost and counting, 2 away while frames ran 0.5 s

    // isResume is for the resume check only: screen code passes false. callBack may be empty.
    void ShowInterstitials(bool isResume, std::function<void(bool)> callBack);
    void ShowRewarded(std::function<void(bool)> callBack);
    void ShowBanner(bool isEnable);
    void ToggleIsShowingAds(bool isShowing);

    // Impressions waiting for analytics (tests and diagnostics).
    const std::vector<ImpressionData>& PendingImpressions() const { return _listTempImpressionData; }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void OnApplicationFocus(bool hasFocus) override;

private:
    void InitializeMediation();
    void ImpressionDataReadyEvent(const platform::AdImpression& impression);
    void LogAdImpression(ImpressionData data);
    void LogAdRevenue(const platform::AdImpression& impression);
    void OnAnalyticsInitSuccess();
    engine::Routine CheckResumeAds();

    static inline bool _isShowingAds = false;
    std::vector<ImpressionData> _listTempImpressionData;
    engine::Ref<Interstitials> _interAd;
    engine::Ref<Rewarded> _rewardAd;
    engine::Ref<Banner> _bannerAd;
};

} // namespace KelvaneSDK
