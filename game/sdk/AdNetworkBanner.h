#pragma once
// AdNetworkBanner: the ad network's banner view, at its authored edge and full width. LoadAd(type) makes
// the view when there is none and loads it; the ad appears as it loads and stays until DestroyBannerView.
//
// The collapsible form comes only after the first "first_open_collap_ads" seconds of game time of banner
// life in the app's whole life ("isFirstShowCollap" turns 1, for good). Until then every request is plain
// and nothing reloads; from then on a COLLAPSIBLE request asks for the collapsible form (it opens
// expanded, the player collapses it) and every load starts a reload countdown of "collapsible_reload_time"
// game seconds. A NORMAL request carries a fresh "collapsible_request_id" each time. When a countdown
// ends, the banner loads COLLAPSIBLE while AppOpenAdManager allows the form, else NORMAL.
//
// A failed load is not retried by itself: the next countdown or screen change loads again. A click on
// the banner sends the player out, so the return shows no resume ad. Paid impressions go to analytics and
// attribution as "Collapsible" (AdNetworkImpression).
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Routine.h"
#include "engine/core/Singleton.h"
#include "platform/services/AdNetworkTypes.h"

namespace platform {
class BannerView;
}

enum class BANNER_POSITION { TOP = 0, BOTTOM = 1 };
enum class BANNER_TYPE { NORMAL = 0, COLLAPSIBLE = 1 };

class AdNetworkBanner : public engine::KV_Singleton<AdNetworkBanner> {
public:
    // The network's public test banner unit, used with IsDebug.
    static constexpr std::string_view TEST_UNIT_ID = "ca-app-pub-3940256099942544/2014213617";

    // Authored with the scene; only the first unit id is used.
    std::string ANDROID_AD_UNIT_ID;
    std::string IOS_AD_UNIT_ID;
    bool IsDebug = false;
    BANNER_POSITION _bannerPosition = BANNER_POSITION::BOTTOM;

    void LoadAd(BANNER_TYPE type);
    // Takes the banner down and stops reloading.
    void DestroyBannerView();

    // The banner view on show or loading, or none.
    const std::shared_ptr<platform::BannerView>& BannerView() const { return _bannerView; }
    bool IsReloadPending() const { return _countDownReloadAd.IsRunning(); }

private:
    void CreateBannerView();
    void ListenToAdEvents(platform::BannerView& view);
    void LoadEligibleAd();
    void StopReload();
    engine::Routine CountDownFirstShowCollap();
    engine::Routine CountDownReloadAd(float time);
    void LogAdImpression(const platform::PaidValue& paid, const platform::BannerView& view);

    std::string _adUnitId;
    std::shared_ptr<platform::BannerView> _bannerView;
    engine::RoutineHandle _countDownReloadAd;
    engine::RoutineHandle _countDownFirstShowCollap;
    bool _isFirstShowCollapStarted = false; // the first-show countdown runs once per launch at most
};
