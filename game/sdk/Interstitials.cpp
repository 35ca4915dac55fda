/*
 * Takes an interstitial from request to callback. ShowInterstitial turns a request away or passes
 * it on through the cover to the SDK, and the close or show-failed event then ends it, clearing
 * _isInFlight, removing the cover and answering the caller. Update feeds _timeInter, the pacing
 * clock, which is zeroed only when an ad closes. Nothing is counted or shown until
 * InitializeInterstitialAds has found the SDK and set _isInit.
 */
#include "game/sdk/Interstitials.h"

#include <array>
#include <charconv>
#include <string>
#include <utility>

#include "engine/core/Time.h"
#include "game/sdk/AdListener.h"
#include "game/sdk/KV_Config.h"
#include "game/sdk/KV_Data.h"
#include "game/sdk/KV_Utils.h"
#include "game/sdk/MediationManager.h"
#include "game/sdk/SDKManager.h"
#include "platform/services/AdInterstitial.h"
#include "platform/services/AdMediation.h"

namespace KelvaneSDK {
namespace {

std::string SecondsText(float seconds) {
    std::array<char, 32> text{};
    auto [end, ec] = std::to_chars(text.data(), text.data() + text.size(), seconds);
    return ec == std::errc() ? std::string(text.data(), end) : std::string("?");
}

} // namespace

void Interstitials::ResetCover() {
    if (_resetCover) _resetCover();
}

void Interstitials::InitializeInterstitialAds() {
    platform::AdMediation* sdk = platform::AdMediation::Instance();
    if (!sdk) return;
    platform::AdInterstitial& ads = sdk->Interstitial();
    ads.onAdReady.AddListener(GuardedListener(this, &Interstitials::InterstitialOnAdReadyEvent));
    ads.onAdLoadFailed.AddListener(GuardedListener(this, &Interstitials::InterstitialOnAdLoadFailed));
    ads.onAdOpened.AddListener(GuardedListener(this, &Interstitials::InterstitialOnAdOpenedEvent));
    ads.onAdClicked.AddListener(GuardedListener(this, &Interstitials::InterstitialOnAdClickedEvent));
    ads.onAdShowSucceeded.AddListener(
        GuardedListener(this, &Interstitials::InterstitialOnAdShowSucceededEvent));
    ads.onAdShowFailed.AddListener(GuardedListener(this, &Interstitials::InterstitialOnAdShowFailedEvent));
    ads.onAdClosed.AddListener(GuardedListener(this, &Interstitials::InterstitialOnAdClosedEvent));
    KV_Utils::Log("Initialize InterstitialAds");
    _isInit = true;
    LoadInterstitial();
}

void Interstitials::LoadInterstitial() {
    if (platform::AdMediation* sdk = platform::AdMediation::Instance()) sdk->Interstitial().Load();
}

void Interstitials::Update() {
    if (_isInit) _timeInter += engine::Time::DeltaTime();
}

void Interstitials::ShowInterstitial(bool isResume, std::function<void(bool)> callBack) {
    if (!_isInit) return;
    if (_isInFlight) {
        // A second show would fail against the first and clear the showing flag under it.
        KV_Utils::Log("Interstitial already on its way");
        return;
    }
    const int interval = KV_Data::GetIntData(KV_Config::REMOTE_ADS_INTER_TIME);
    // With an interval of 30 and 12.5 s counted, a normal request stops here and logs 17.5 sec
    // left; a resume request passes. A missing config entry gives 0, which turns pacing off.
    if (_timeInter < static_cast<float>(interval) && !isResume) {
        KV_Utils::Log("Interstitial threshold not reacherd " +
                      SecondsText(static_cast<float>(interval) - _timeInter) + " sec left");
        return;
    }
    // Pushed once pacing has let the request through but before readiness is known, so a request
    // that finds no ad is counted too.
    SDKManager::PushAFEvent(std::string(KV_Config::AF_INTER_ELIGIBLE));
    // Stored only after the in-flight check, so a refused request cannot replace the callback of
    // the one still running.
    _callBack = std::move(callBack);
    platform::AdMediation* sdk = platform::AdMediation::Instance();
    if (!sdk || !sdk->Interstitial().IsReady()) {
        InvokeCallBack(false);
        KV_Utils::Log("Interstitial Ad not ready");
        return;
    }
    // Set before the cover starts so that a request made during the fade is refused. Only the
    // close and show-failed events clear it, so a cover has to run the function it is given.
    _isInFlight = true;
    // Captures nothing and looks the SDK up again, because a cover may run it later, when the
    // pointer above could be out of date.
    auto show = [] {
        ToggleShowingAds(true);
        if (platform::AdMediation* live = platform::AdMediation::Instance()) live->Interstitial().Show();
    };
    if (_showCover)
        _showCover(isResume, show);
    else
        show();
}

void Interstitials::InterstitialOnAdReadyEvent(const platform::AdInfo& ad) {
    LogAdEvent("InterstitialOnAdReadyEvent", ad);
    _retryAttempt = 0;
    SDKManager::PushAFEvent(std::string(KV_Config::AF_INTER_API_CALLED));
}

void Interstitials::InterstitialOnAdLoadFailed(const platform::AdError& error) {
    KV_Utils::Log("InterstitialOnAdLoadFailed " + error.description);
    // Raised first, so consecutive failures wait 2 s, then 4 s, then 8 s; a ready or a closed ad
    // sets the count back to 0.
    ++_retryAttempt;
    Invoke("LoadInterstitial", RetryDelaySeconds(_retryAttempt), [this] { LoadInterstitial(); });
}

void Interstitials::InterstitialOnAdOpenedEvent(const platform::AdInfo& ad) {
    LogAdEvent("InterstitialOnAdOpenedEvent", ad);
    SDKManager::PushAFEvent(std::string(KV_Config::AF_INTER_DISPLAYED));
    // The lifetime count and its 5th, 10th and 15th milestones.
    SDKManager::LogAFInterDisplayedTime();
    KV_Utils::Log("ads inters displayed count " + std::to_string(KV_Data::AFInterDisplayedTime()));
}

void Interstitials::InterstitialOnAdClickedEvent(const platform::AdInfo& ad) {
    LogAdEvent("InterstitialOnAdClickedEvent", ad);
}

void Interstitials::InterstitialOnAdShowSucceededEvent(const platform::AdInfo& ad) {
    LogAdEvent("InterstitialOnAdShowSucceededEvent", ad);
}

void Interstitials::InterstitialOnAdShowFailedEvent(const platform::AdError& error,
                                                    const platform::AdInfo& ad) {
    LogAdEvent("InterstitialOnAdShowFailedEvent " + error.description, ad);
    _isInFlight = false;
    ResetCover();
    InvokeCallBack(false);
    // Nothing was seen, so pacing goes on from where it was.
    ToggleShowingAds(false);
}

void Interstitials::InterstitialOnAdClosedEvent(const platform::AdInfo& ad) {
    LogAdEvent("InterstitialOnAdClosedEvent", ad);
    _isInFlight = false;
    _retryAttempt = 0;
    LoadInterstitial();
    InvokeCallBack(true);
    ResetCover();
    // Any close restarts pacing, a resume ad's included.
    _timeInter = 0;
    ToggleShowingAds(false);
}

void Interstitials::InvokeCallBack(bool success) {
    // Emptied before the call so that a callback which requests another ad can store a new one
    // without it being cleared afterwards, and no callback is answered twice.
    std::function<void(bool)> callBack = std::exchange(_callBack, nullptr);
    if (callBack) callBack(success);
}

} // namespace KelvaneSDK
