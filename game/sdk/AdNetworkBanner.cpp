/*
 * Loads a banner and keeps reloading it on a timer, choosing between a normal and a collapsible
 * request. LoadAd creates the view on first need, sends the request and, once the first-show flag
 * is 1, arms the reload countdown; that countdown ends in LoadEligibleAd, which calls LoadAd again
 * and so closes the loop. Until the flag is 1, a separate first-show countdown sets it and makes
 * the first eligible load. SDK events arrive through listeners attached when the view is created.
 */
#include "game/sdk/AdNetworkBanner.h"

#include <string>
#include <utility>

#include "game/persistence/UserData.h"
#include "game/sdk/AdNetworkImpression.h"
#include "game/sdk/AppOpenAdManager.h"
#include "game/sdk/KV_Data.h"
#include "game/sdk/KV_Utils.h"
#include "game/sdk/MediationManager.h"
#include "platform/device/Device.h"
#include "platform/services/BannerView.h"

namespace {

using Vestiary::UserData;

constexpr std::string_view COLLAPSIBLE_KEY = "collapsible";
constexpr std::string_view REQUEST_ID_KEY = "collapsible_request_id";

void Log(const std::string& line) {
    KelvaneSDK::KV_Utils::Log(" Banner: " + line);
}

platform::AdBannerPosition NetworkPosition(BANNER_POSITION position) {
    return position == BANNER_POSITION::TOP ? platform::AdBannerPosition::Top
                                            : platform::AdBannerPosition::Bottom;
}

} // namespace

void AdNetworkBanner::LoadAd(BANNER_TYPE type) {
    // The member flag keeps repeated loads during the wait from starting a second countdown.
    if (UserData::IsFirstShowCollap() == 0 && !_isFirstShowCollapStarted) {
        _isFirstShowCollapStarted = true;
        _countDownFirstShowCollap = StartRoutine(CountDownFirstShowCollap());
    }
    // Reloads reuse the view, so its listeners are attached once; a changed position or unit id
    // takes effect only after the view is destroyed and made again.
    if (!_bannerView) CreateBannerView();

    platform::AdRequest request;
    // A normal request carries a fresh id, and a collapsible one names the edge the banner sits
    // on. A collapsible request made while the flag is still 0 gets neither extra.
    if (type == BANNER_TYPE::NORMAL)
        request.extras[std::string(REQUEST_ID_KEY)] = platform::Device::NewUuid();
    else if (UserData::IsFirstShowCollap() == 1)
        request.extras[std::string(COLLAPSIBLE_KEY)] =
            _bannerPosition == BANNER_POSITION::TOP ? "top" : "bottom";

    // The previous countdown is stopped first, so a load from elsewhere restarts the wait instead
    // of leaving two timers running.
    StopReload();
    if (UserData::IsFirstShowCollap() == 1)
        _countDownReloadAd = StartRoutine(CountDownReloadAd(
            static_cast<float>(KelvaneSDK::KV_Data::GetIntData("collapsible_reload_time"))));

    Log(std::string("loading a ") + (type == BANNER_TYPE::COLLAPSIBLE ? "collapsible" : "normal") +
        " banner");
    _bannerView->Load(request);
}

void AdNetworkBanner::CreateBannerView() {
    if (_bannerView) DestroyBannerView();
    _adUnitId = IsDebug ? std::string(TEST_UNIT_ID) : ANDROID_AD_UNIT_ID;
    _bannerView = platform::BannerView::Create(
        _adUnitId, platform::AdSize::AnchoredAdaptive(platform::AdSize::FULL_WIDTH),
        NetworkPosition(_bannerPosition));
    ListenToAdEvents(*_bannerView);
}

void AdNetworkBanner::ListenToAdEvents(platform::BannerView& view) {
    // The view belongs to this component: its listeners hold neither, so neither keeps the other alive.
    const engine::Ref<AdNetworkBanner> self = AsRef<AdNetworkBanner>();
    // A strong pointer captured by the view's own listener would form a cycle and the view would
    // never be freed.
    const std::weak_ptr<platform::BannerView> weak = view.weak_from_this();
    view.onAdLoaded.AddListener([] { Log("loaded"); });
    view.onAdLoadFailed.AddListener(
        [](const platform::AdError& error) { Log("failed to load: " + error.description); });
    view.onAdImpression.AddListener([] { Log("recorded an impression"); });
    view.onAdOpened.AddListener([] { Log("full screen content opened"); });
    view.onAdClosed.AddListener([] { Log("full screen content closed"); });
    view.onAdClicked.AddListener([] {
        Log("clicked");
        // Its landing page takes the player out; coming back from it is no reason for another ad.
        KelvaneSDK::MediationManager::IsSkipResumeAds = true;
    });
    view.onAdPaid.AddListener([self, weak](const platform::PaidValue& paid) {
        AdNetworkBanner* banner = self.Get();
        const std::shared_ptr<platform::BannerView> paidView = weak.lock();
        if (banner && paidView) banner->LogAdImpression(paid, *paidView);
    });
}

// The network details come from the view's loaded ad; without one there is no source to attribute
// the payment to, so nothing is reported.
void AdNetworkBanner::LogAdImpression(const platform::PaidValue& paid, const platform::BannerView& view) {
    const std::optional<platform::AdSource> source = view.Source();
    if (!source) {
        Log("paid impression without a loaded ad dropped");
        return;
    }
    AdNetworkImpression::LogAdImpression(*this, paid, *source, AdNetworkImpression::FORMAT_COLLAPSIBLE);
}

void AdNetworkBanner::DestroyBannerView() {
    if (_bannerView) {
        Log("destroying the banner");
        _bannerView->Destroy();
        _bannerView.reset();
    }
    // Outside the check above, so the timer stops even when there is no view; left running, its
    // next load would create the banner again.
    StopReload();
}

void AdNetworkBanner::StopReload() {
    _countDownReloadAd.Stop();
}

// Eligibility is asked anew at each load, so the type can change from one reload to the next. With
// no manager the banner is normal.
void AdNetworkBanner::LoadEligibleAd() {
    const AppOpenAdManager* manager = AppOpenAdManager::Instance();
    LoadAd(manager && manager->IsCollapEligible() ? BANNER_TYPE::COLLAPSIBLE : BANNER_TYPE::NORMAL);
}

engine::Routine AdNetworkBanner::CountDownFirstShowCollap() {
    co_await engine::WaitForSeconds{
        static_cast<float>(KelvaneSDK::KV_Data::GetIntData("first_open_collap_ads"))};
    // Set before the load: LoadAd reads the flag to allow the collapsible extra and to start the
    // reload countdown.
    UserData::IsFirstShowCollap(1);
    LoadEligibleAd();
}

engine::Routine AdNetworkBanner::CountDownReloadAd(float time) {
    co_await engine::WaitForSeconds{time};
    LoadEligibleAd();
}
