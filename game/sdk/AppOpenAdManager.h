#pragma once
// AppOpenAdManager: the game's side of the app-open and banner ad network (platform::AdNetwork).
//
// Init (once consent is settled, from MediationManager) counts the launch in "currentAOA", starts the
// network and, when it is up, loads one app-open ad and takes the banner decision. The ad shows the moment
// it loads if the app is in the foreground, none has been shown in this run, "show_open_ads" is on, it is
// not the first launch while "show_open_ads_first_open" is off, and the loading screen is still filling;
// when it closes the loading bar completes at once. So at most one shows per launch, over the loading
// screen, never over the game; a return to the app shows none (the resume interstitial covers returns).
// A loaded ad is good for AD_LIFETIME_SECONDS of the local clock; a failed load is not retried, a failed
// show loads again.
//
// The banner decision (CheckShowCollapBanner) waits until the network is up, the remote "show_collap_ad"
// has been stored and the loading screen is done, in any order, and is taken again at each call: with
// the remote value on, the network's banner (AdNetworkBanner, collapsible when allowed) and the version
// label; with it off, the mediation banner. Never both banners.
//
// Paid impressions go to analytics and attribution (AdNetworkImpression). The loading screen and the
// version label belong to the coordinator above: the layout hands them down as hooks.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/Ref.h"
#include "engine/core/Singleton.h"
#include "platform/services/AdNetworkTypes.h"

namespace platform {
class AppOpenAd;
}
class AdNetworkBanner;

class AppOpenAdManager : public engine::Singleton<AppOpenAdManager> {
public:
    // The network's public test app-open unit, for a platform whose unit id is left empty.
    static constexpr std::string_view _testUnitId = "ca-app-pub-3940256099942544/9257395921";
    static constexpr double AD_LIFETIME_SECONDS = 4 * 60 * 60;

    // Authored with the scene.
    std::string AndroidUnitID;
    std::string IOSUnitID;
    engine::Ref<AdNetworkBanner> _adNetworkBanner;

    bool IsInGame = false;            // the player has tapped to play
    bool IsLoadingScreenDone = false; // the loading bar has completed, by itself or forced

    void Init();
    // The banner decision; nothing until the network is up, "show_collap_ad" stored and loading done.
    void CheckShowCollapBanner();
    // The banner step after each screen change: the network banner again (collapsible when allowed) while
    // "show_collap_ad" is on, else none. Nothing before the network is up, so no banner is asked for
    // before consent or after a refusal.
    void ShowBannerAfterTransition();

    void LoadAppOpenAd();
    // Shows the loaded ad when the rules above allow; an expired one is loaded again instead.
    void ShowAppOpenAd();

    bool IsAdAvailable() const;
    bool IsAdTimeValid() const;
    static bool IsShowCollapBanner();
    // The collapsible form is allowed: before tap-to-play always, afterwards while "enable_collap_ingame".
    bool IsCollapEligible() const;

    // The coordinator's loading screen: whether it has completed, and completing it at once. Unset, it
    // never counts as completed and nothing is completed.
    void SetLoadingScreen(std::function<bool()> checkLoading, std::function<void()> forceDoneLoad) {
        _checkLoading = std::move(checkLoading);
        _forceDoneLoad = std::move(forceDoneLoad);
    }
    // Shows or hides the version label; unset, nothing.
    void SetVersionText(std::function<void(bool)> showVersionText) {
        _showVersionText = std::move(showVersionText);
    }

    bool IsInitDone() const { return _isInitDone; }
    bool IsDisplayed() const { return _isDisplayed; }
    const std::shared_ptr<platform::AppOpenAd>& LoadedAd() const { return _appOpenAd; }

protected:
    void Awake() override;

private:
    void OnInitialized(const platform::AdapterStatuses& statuses);
    void OnAdLoaded(std::shared_ptr<platform::AppOpenAd> ad);
    void RegisterEventHandlers(platform::AppOpenAd& ad);
    void OnAppStateChanged(platform::AppState state);
    void ShowCollapBanner(bool isShow);
    void LogAdImpression(const platform::PaidValue& paid, const platform::AdSource& source);
    bool CheckLoading() const;
    void ForceDoneLoad();

    double _expireTime = 0; // local clock seconds (platform::Device::NowSeconds)
    std::shared_ptr<platform::AppOpenAd> _appOpenAd;
    bool _isAndroid = false;
    bool _isDisplayed = false;
    // The app starts in the foreground; the network reports only changes.
    bool _isForeground = true;
    bool _isInitDone = false;
    std::function<bool()> _checkLoading;
    std::function<void()> _forceDoneLoad;
    std::function<void(bool)> _showVersionText;
};
