/*
 * Runs the app-open ad and chooses between the two banners. Init starts the network; its answer
 * loads an ad and tries the banner decision. A loaded ad passes through OnAdLoaded, where it gets
 * its expiry time and listeners before ShowAppOpenAd applies the stored settings, and closing it
 * completes the loading screen through a hook. CheckShowCollapBanner returns early until its
 * conditions hold, so it can be called again as each comes true. Callbacks that need the manager
 * hold a Ref and test it, since an answer can arrive after the manager is gone.
 */
#include "game/sdk/AppOpenAdManager.h"

#include <string>

#include "game/persistence/UserData.h"
#include "game/sdk/AdNetworkBanner.h"
#include "game/sdk/AdNetworkImpression.h"
#include "game/sdk/AnalyticsManager.h"
#include "game/sdk/KV_Data.h"
#include "game/sdk/KV_Utils.h"
#include "game/sdk/MediationManager.h"
#include "platform/device/Device.h"
#include "platform/services/AdNetwork.h"
#include "platform/services/AppOpenAd.h"

namespace {

using KelvaneSDK::KV_Data;
using Vestiary::UserData;

// Android picks the Android unit; this build has no editor, so every other platform takes the iOS one.
#if defined(__ANDROID__)
constexpr bool IS_ANDROID = true;
#else
constexpr bool IS_ANDROID = false;
#endif

// The launch that first gets past consent counts 1.
constexpr int SECOND_LAUNCH = 2;

void Log(const std::string& line) {
    KelvaneSDK::KV_Utils::Log(line);
}

} // namespace

void AppOpenAdManager::Awake() {
    _isInitDone = false;
    IsLoadingScreenDone = false;
    platform::AdNetwork* sdk = platform::AdNetwork::Instance();
    if (!sdk) return;
    sdk->DeliverEventsOnMainThread(true);
    _isForeground = !sdk->IsInBackground();
    sdk->onAppStateChanged.AddListener([self = AsRef<AppOpenAdManager>()](platform::AppState state) {
        if (AppOpenAdManager* manager = self.Get()) manager->OnAppStateChanged(state);
    });
}

void AppOpenAdManager::Init() {
    // Counted before any load, because ShowAppOpenAd compares the count: the first launch goes
    // from 0 to 1 and is below SECOND_LAUNCH, the next reaches 2.
    UserData::_currentAOA(UserData::_currentAOA() + 1);
    _isAndroid = IS_ANDROID;
    Log(" AOA: Initializing");
    platform::AdNetwork* sdk = platform::AdNetwork::Instance();
    if (!sdk) return;
    sdk->Initialize([self = AsRef<AppOpenAdManager>()](const platform::AdapterStatuses& statuses) {
        if (AppOpenAdManager* manager = self.Get()) manager->OnInitialized(statuses);
    });
}

void AppOpenAdManager::OnInitialized(const platform::AdapterStatuses& statuses) {
    Log(" AOA: Initialized");
    LoadAppOpenAd();
    for (const auto& [name, status] : statuses)
        Log("Adapter: " + name + (status.ready ? " is initialized." : " not ready."));
    // Must be set before the call below, which returns at once while it is false.
    _isInitDone = true;
    CheckShowCollapBanner();
}

void AppOpenAdManager::LoadAppOpenAd() {
    // The held ad goes before the new request, so there is nothing to show until an answer comes,
    // and a failed load leaves none.
    if (_appOpenAd) {
        _appOpenAd->Destroy();
        _appOpenAd.reset();
    }
    Log(" AOA: Loading the app open ad.");
    std::string unitId = _isAndroid ? AndroidUnitID : IOSUnitID;
    if (unitId.empty()) unitId = _testUnitId;
    platform::AppOpenAd::Load(unitId, {},
                              [self = AsRef<AppOpenAdManager>()](std::shared_ptr<platform::AppOpenAd> ad,
                                                                 std::optional<platform::AdError> error) {
                                  AppOpenAdManager* manager = self.Get();
                                  if (!manager) return;
                                  if (!ad || error) {
                                      Log("app open ad failed to load an ad with error : " +
                                          (error ? error->description : std::string("no ad")));
                                      return;
                                  }
                                  manager->OnAdLoaded(std::move(ad));
                              });
}

void AppOpenAdManager::OnAdLoaded(std::shared_ptr<platform::AppOpenAd> ad) {
    Log(" AOA: App open ad loaded.");
    // Two loads in flight (a failed show loads again) leave the later ad, and only that one.
    if (_appOpenAd && _appOpenAd != ad) _appOpenAd->Destroy();
    // An ad loaded at clock second 1000 expires at 15400, since the lifetime is 14400 seconds;
    // IsAdTimeValid is already false at 15400 itself.
    _expireTime = platform::Device::NowSeconds() + AD_LIFETIME_SECONDS;
    _appOpenAd = std::move(ad);
    RegisterEventHandlers(*_appOpenAd);
    // Foreground and already-shown are tested here; ShowAppOpenAd does not repeat them for other
    // callers. The listeners are attached first, so that the opening and closing of this ad are
    // heard.
    if (_isForeground && !_isDisplayed && IsAdAvailable()) ShowAppOpenAd();
}

void AppOpenAdManager::RegisterEventHandlers(platform::AppOpenAd& ad) {
    // The ad belongs to this component: its listeners hold neither, so neither keeps the other alive.
    const engine::Ref<AppOpenAdManager> self = AsRef<AppOpenAdManager>();
    // Needs an ad already owned by a shared_ptr, or the weak pointer is empty and paid impressions
    // go unreported.
    const std::weak_ptr<platform::AppOpenAd> weak = ad.weak_from_this();
    ad.onAdPaid.AddListener([self, weak](const platform::PaidValue& paid) {
        AppOpenAdManager* manager = self.Get();
        const std::shared_ptr<platform::AppOpenAd> paidAd = weak.lock();
        if (manager && paidAd) manager->LogAdImpression(paid, paidAd->Source());
    });
    ad.onAdImpression.AddListener([] { Log(" AOA: App open ad recorded an impression."); });
    ad.onAdClicked.AddListener([] { Log(" AOA: App open ad was clicked."); });
    // The skip flag is static and set outside the manager test, so it takes effect even if the
    // manager is gone.
    ad.onAdOpened.AddListener([self] {
        Log(" AOA: App open ad full screen content opened.");
        if (AppOpenAdManager* manager = self.Get()) manager->_isDisplayed = true;
        KelvaneSDK::MediationManager::IsSkipResumeAds = true;
    });
    ad.onAdClosed.AddListener([self] {
        Log(" AOA: App open ad full screen content closed.");
        KelvaneSDK::MediationManager::IsSkipResumeAds = true;
        if (AppOpenAdManager* manager = self.Get()) manager->ForceDoneLoad();
    });
    ad.onAdShowFailed.AddListener([self](const platform::AdError& error) {
        Log(" AOA: App open ad failed to open full screen content with error : " + error.description);
        if (AppOpenAdManager* manager = self.Get()) manager->LoadAppOpenAd();
    });
}

void AppOpenAdManager::ShowAppOpenAd() {
    if (!KV_Data::GetBoolData("show_open_ads")) return;
    if (!KV_Data::GetBoolData("show_open_ads_first_open") && UserData::_currentAOA() < SECOND_LAUNCH) return;
    // An ad in date that can show goes on to the loading check, an expired one is replaced by a
    // new load, and a valid time with no showable ad does nothing. Before the first load
    // _expireTime is 0, which counts as expired.
    if (IsAdAvailable() && IsAdTimeValid()) {
        Log(" AOA: Showing app open ad.");
        if (CheckLoading()) {
            Log(" AOA: Loading done, cancel AOA");
            return;
        }
        _appOpenAd->Show();
    } else if (!IsAdTimeValid()) {
        LoadAppOpenAd();
    }
}

bool AppOpenAdManager::IsAdAvailable() const {
    return _appOpenAd && _appOpenAd->CanShow() && IsAdTimeValid();
}

bool AppOpenAdManager::IsAdTimeValid() const {
    return platform::Device::NowSeconds() < _expireTime;
}

// Reads the stored preference, so before this run's fetch it gives an earlier or default value.
// CheckShowCollapBanner waits for the fetch; ShowBannerAfterTransition does not.
bool AppOpenAdManager::IsShowCollapBanner() {
    return KV_Data::GetBoolData("show_collap_ad");
}

bool AppOpenAdManager::IsCollapEligible() const {
    return !IsInGame || KV_Data::GetBoolData("enable_collap_ingame");
}

void AppOpenAdManager::OnAppStateChanged(platform::AppState state) {
    Log(std::string(" AOA: App State changed to : ") +
        (state == platform::AppState::Foreground ? "Foreground" : "Background"));
    // Only recorded, for OnAdLoaded to read. An ad that loads in the background is kept, and
    // coming forward does not show it here.
    _isForeground = state == platform::AppState::Foreground;
}

void AppOpenAdManager::CheckShowCollapBanner() {
    const KelvaneSDK::AnalyticsManager* analytics = KelvaneSDK::AnalyticsManager::Instance();
    if (!_isInitDone || !analytics || !analytics->IsGetRemoteCollap() || !IsLoadingScreenDone) return;
    const bool show = IsShowCollapBanner();
    if (_showVersionText) _showVersionText(show);
    ShowCollapBanner(show);
    // Gets the opposite of the value given to the network banner, both from one reading, which
    // keeps the two banners from being asked for together.
    if (KelvaneSDK::MediationManager* mediation = KelvaneSDK::MediationManager::Instance())
        mediation->ShowBanner(!show);
}

void AppOpenAdManager::ShowCollapBanner(bool isShow) {
    AdNetworkBanner* banner = _adNetworkBanner.Get();
    if (!banner) return;
    if (!IsShowCollapBanner() || !isShow) {
        banner->DestroyBannerView();
        return;
    }
    // The collapsible request also needs the lasting first-show mark; ShowBannerAfterTransition
    // leaves that test out. With the mark at 1 but the player in game and enable_collap_ingame
    // off, the request is NORMAL.
    banner->LoadAd(IsCollapEligible() && UserData::IsFirstShowCollap() != 0 ? BANNER_TYPE::COLLAPSIBLE
                                                                            : BANNER_TYPE::NORMAL);
}

void AppOpenAdManager::ShowBannerAfterTransition() {
    AdNetworkBanner* banner = _adNetworkBanner.Get();
    if (!_isInitDone || !banner) return;
    if (IsShowCollapBanner())
        banner->LoadAd(IsCollapEligible() ? BANNER_TYPE::COLLAPSIBLE : BANNER_TYPE::NORMAL);
    else
        banner->DestroyBannerView();
}

void AppOpenAdManager::LogAdImpression(const platform::PaidValue& paid, const platform::AdSource& source) {
    // A dropped impression has already left a warning, so no revenue line follows.
    if (!AdNetworkImpression::LogAdImpression(*this, paid, source, AdNetworkImpression::FORMAT_OPEN_ADS))
        return;
    Log(" AOA: Log adRevenue - adSourceName " + source.name + " - value " +
        KelvaneSDK::KV_Utils::RevenueText(AdNetworkImpression::Value(paid)) + " - currencyCode " +
        paid.currencyCode);
}

bool AppOpenAdManager::CheckLoading() const {
    return _checkLoading && _checkLoading();
}

void AppOpenAdManager::ForceDoneLoad() {
    if (_forceDoneLoad) _forceDoneLoad();
}
