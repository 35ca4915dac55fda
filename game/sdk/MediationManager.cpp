/*
 * Joins the consent flow, the ad SDK and the two receivers of ad revenue. Awake finds the format
 * components, Start subscribes to the SDK and asks for consent, and the consent callback runs
 * InitializeMediation, which sets up the formats. Show requests are handed straight to a format.
 * Paid impressions pass through ImpressionDataReadyEvent to analytics, or to a waiting list, and
 * to attribution. OnApplicationFocus and Update share stateCheckScreenShot, which decides whether
 * a return goes on to CheckResumeAds.
 */
#include "game/sdk/MediationManager.h"

#include <map>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/sdk/AnalyticsManager.h"
#include "game/sdk/AppOpenAdManager.h"
#include "game/sdk/Banner.h"
#include "game/sdk/ConsentManager.h"
#include "game/sdk/Interstitials.h"
#include "game/sdk/KV_Config.h"
#include "game/sdk/KV_Data.h"
#include "game/sdk/KV_Utils.h"
#include "game/sdk/Rewarded.h"
#include "platform/device/Device.h"
#include "platform/services/AdMediation.h"
#include "platform/services/AttributionService.h"

namespace KelvaneSDK {
namespace {

// The attribution service's name for this mediation platform (its mediation-network value 2).
constexpr std::string_view ATTRIBUTION_MEDIATION_NETWORK = "2";
constexpr std::string_view CURRENCY = "USD";

// The scene adds the formats beside the facade; one made on demand brings its own.
template <class T> engine::Ref<T> Format(engine::GameObject& object) {
    T* format = object.GetComponent<T>();
    if (!format) format = object.AddComponent<T>();
    // T is a template parameter, so AsRef needs the template keyword to be parsed as a member
    // template.
    return format->template AsRef<T>();
}

} // namespace

void MediationManager::Awake() {
    // The flag is static and outlives a manager, so a new one starts by clearing it.
    _isShowingAds = false;
    _interAd = Format<Interstitials>(GetGameObject());
    _rewardAd = Format<Rewarded>(GetGameObject());
    _bannerAd = Format<Banner>(GetGameObject());
}

void MediationManager::Start() {
    // The first focus gain after launch is no return to the app.
    IsSkipResumeAds = true;
    // The listeners capture a handle, not this, and do nothing once it no longer yields the
    // manager.
    const engine::Ref<MediationManager> self = AsRef<MediationManager>();
    AnalyticsManager::onAnalyticsInitSuccess.AddListener([self] {
        if (MediationManager* manager = self.Get()) manager->OnAnalyticsInitSuccess();
    });
    // Subscribed before InitConsent, whose callback initialises the SDK, so impressions have a
    // listener from the start.
    if (platform::AdMediation* sdk = platform::AdMediation::Instance()) {
        sdk->onImpressionDataReady.AddListener([self](const platform::AdImpression& impression) {
            if (MediationManager* manager = self.Get()) manager->ImpressionDataReadyEvent(impression);
        });
        sdk->onInitCompleted.AddListener([] { KV_Utils::Log("Init Mediation Completed"); });
    }
    if (ConsentManager* consent = ConsentManager::Instance())
        consent->InitConsent(
            [self] {
                if (MediationManager* manager = self.Get()) manager->InitializeMediation();
                if (AppOpenAdManager* appOpen = AppOpenAdManager::Instance()) appOpen->Init();
            },
            nullptr, nullptr);
}

void MediationManager::OnDestroy() {
    // Cleared directly rather than through ToggleIsShowingAds, so no listener hears of it.
    _isShowingAds = false;
    onAdsStateChange.RemoveAllListeners();
}

void MediationManager::InitializeMediation() {
    platform::AdMediation* sdk = platform::AdMediation::Instance();
    if (!sdk) return;
    KV_Utils::Log("Initialize Mediation");
    sdk->ValidateIntegration();
    // Consent and metadata are set before Init, and the formats are initialised after it. With no
    // SDK instance the method has already returned, and Rewarded goes on dropping requests.
    sdk->SetConsent(true);
    sdk->SetMetaData("do_not_sell", "false");
    sdk->SetMetaData("is_child_directed", "false");
    const std::string version = platform::Device::AppVersion();
    KV_Utils::Log("Engine version " + version);
    sdk->ReportEngineVersion(version);
    sdk->Init(APP_KEY);
    sdk->SetNetworkStateTracking(true);
    if (Interstitials* inter = _interAd.Get()) inter->InitializeInterstitialAds();
    if (Rewarded* reward = _rewardAd.Get()) reward->InitializeRewardedAds();
    if (Banner* banner = _bannerAd.Get()) banner->InitializeBannerAds();
}

void MediationManager::ShowInterstitials(bool isResume, std::function<void(bool)> callBack) {
    if (Interstitials* inter = _interAd.Get()) inter->ShowInterstitial(isResume, std::move(callBack));
}

void MediationManager::ShowRewarded(std::function<void(bool)> callBack) {
    if (Rewarded* reward = _rewardAd.Get()) reward->ShowRewarded(std::move(callBack));
}

void MediationManager::ShowBanner(bool isEnable) {
    if (Banner* banner = _bannerAd.Get()) banner->ShowBanner(isEnable);
}

void MediationManager::ToggleIsShowingAds(bool isShowing) {
    // A repeated value raises no event: from false, the calls true, true, false raise two. The
    // flag changes before Invoke, so a listener that reads IsShowingAds sees the new value.
    if (_isShowingAds == isShowing) return;
    _isShowingAds = isShowing;
    onAdsStateChange.Invoke(isShowing);
}

void MediationManager::Update() {
    if (stateCheckScreenShot != 1) return;
    // Frames of 0.25 s reach the limit on the second one. An app that runs no frames while away
    // stays in state 1, which counts as a real leave.
    countTimeCheckScreenShot += engine::Time::DeltaTime();
    if (countTimeCheckScreenShot >= SCREENSHOT_FOCUS_TIME) stateCheckScreenShot = 2;
}

void MediationManager::OnApplicationFocus(bool hasFocus) {
    platform::AdMediation* sdk = platform::AdMediation::Instance();
    if (sdk) sdk->SetPaused(!hasFocus);
    if (!hasFocus) {
        countTimeCheckScreenShot = 0;
        stateCheckScreenShot = 1;
        return;
    }
    // Read and reset in one step, before the early return, so no old state survives a focus gain.
    const int oldState = std::exchange(stateCheckScreenShot, 0);
    countTimeCheckScreenShot = 0;
    // A return that stops here leaves IsSkipResumeAds as it was, since the clearing is done in
    // CheckResumeAds.
    if (oldState == 2 || _isShowingAds) return;
    StartRoutine(CheckResumeAds());
}

engine::Routine MediationManager::CheckResumeAds() {
    co_await engine::WaitForSeconds{RESUME_CHECK_DELAY};
    // Tested after the wait, so a flag set during those 0.5 s still counts.
    if (!IsSkipResumeAds && KV_Data::GetBoolData(KV_Config::REMOTE_RESUME_ADS)) {
        KV_Utils::Log("da vao ads resume");
        ShowInterstitials(true, nullptr);
    }
    // Cleared whether or not an ad was requested, so the flag covers one check.
    IsSkipResumeAds = false;
}

void MediationManager::ImpressionDataReadyEvent(const platform::AdImpression& impression) {
    KV_Utils::Log("ImpressionDataReadyEvent " + impression.adNetwork);
    LogAdImpression({
        {"ad_platform", std::string(AD_PLATFORM)},
        {"ad_source", impression.adNetwork},
        {"ad_unit_name", impression.instanceName},
        {"ad_format", impression.adUnit},
        {"currency", std::string(CURRENCY)},
        {"value", impression.revenue},
    });
    LogAdRevenue(impression);
}

// Taken by value so that the waiting list can take the data over by move.
void MediationManager::LogAdImpression(ImpressionData data) {
    if (AnalyticsManager::IsReady())
        platform::AnalyticsService::LogEvent("ad_impression", data);
    else
        _listTempImpressionData.push_back(std::move(data));
}

void MediationManager::LogAdRevenue(const platform::AdImpression& impression) {
    // Attribution gets the instance id, while the analytics event carries the instance name.
    const std::map<std::string, std::string> extra{{"ad_unit", impression.instanceId}};
    platform::AttributionService::LogAdRevenue(impression.adNetwork, ATTRIBUTION_MEDIATION_NETWORK,
                                               impression.revenue, CURRENCY, extra);
    KV_Utils::Log("==> Log ads revenue: NetworkName: " + impression.adNetwork + " - NetworkType: " +
                  impression.networkType + " - Revenue: " + KV_Utils::RevenueText(impression.revenue) +
                  " - Currency: " + std::string(CURRENCY) + " - Dictionary: " + KV_Utils::MapText(extra));
}

void MediationManager::OnAnalyticsInitSuccess() {
    for (const ImpressionData& data : _listTempImpressionData)
        platform::AnalyticsService::LogEvent("ad_impression", data);
    // Emptied after sending, so a second success event repeats none of them.
    _listTempImpressionData.clear();
}

} // namespace KelvaneSDK
