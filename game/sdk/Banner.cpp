/*
 * Connects the mediation SDK's banner to the game: initialisation subscribes to its six events,
 * requests an ad and hides it. Afterwards the events drive the rest, with a load resetting the
 * retry count and a failure raising it and scheduling another load. Showing and hiding depend on
 * _isInit, which stays false when the SDK is absent at initialisation.
 */
#include "game/sdk/Banner.h"

#include <string>

#include "game/sdk/AdListener.h"
#include "game/sdk/KV_Utils.h"
#include "game/sdk/MediationManager.h"
#include "platform/services/AdBanner.h"
#include "platform/services/AdMediation.h"

namespace KelvaneSDK {
void Banner::InitializeBannerAds() {
    platform::AdMediation* sdk = platform::AdMediation::Instance();
    if (!sdk) return;
    platform::AdBanner& ads = sdk->Banner();
    ads.onAdLoaded.AddListener(GuardedListener(this, &Banner::BannerOnAdLoadedEvent));
    ads.onAdLoadFailed.AddListener(GuardedListener(this, &Banner::BannerOnAdLoadFailedEvent));
    ads.onAdClicked.AddListener(GuardedListener(this, &Banner::BannerOnAdClickedEvent));
    ads.onAdScreenPresented.AddListener(GuardedListener(this, &Banner::BannerOnAdScreenPresentedEvent));
    ads.onAdScreenDismissed.AddListener(GuardedListener(this, &Banner::BannerOnAdScreenDismissedEvent));
    ads.onAdLeftApplication.AddListener(GuardedListener(this, &Banner::BannerOnAdLeftApplicationEvent));
    KV_Utils::Log("Initialize BannerAds");
    // Must be set before ShowBanner(false) below, which returns early while it is false and would
    // leave the banner unhidden.
    _isInit = true;
    LoadBanner();
    ShowBanner(false);
}

void Banner::LoadBanner() {
    platform::AdMediation* sdk = platform::AdMediation::Instance();
    if (!sdk) return;
    // Without a MediationManager the banner still loads, at the bottom of the screen.
    const MediationManager* manager = MediationManager::Instance();
    sdk->Banner().Load(platform::AdBannerSize{.smart = true, .adaptive = true},
                       manager ? manager->BANNER_POSITION() : platform::AdBannerPosition::Bottom);
}

void Banner::ShowBanner(bool isEnable) {
    if (!_isInit) return;
    platform::AdMediation* sdk = platform::AdMediation::Instance();
    if (!sdk) return;
    if (isEnable)
        sdk->Banner().Display();
    else
        sdk->Banner().Hide();
}

void Banner::BannerOnAdLoadedEvent(const platform::AdInfo& ad) {
    LogAdEvent("BannerOnAdLoadedEvent", ad);
    _retryAttempt = 0;
}

void Banner::BannerOnAdLoadFailedEvent(const platform::AdError& error) {
    KV_Utils::Log("BannerOnAdLoadFailedEvent " + error.description);
    // Counted before the routine starts, so the first failure waits for attempt 1, 2 s, and the
    // third in a row for attempt 3, 8 s.
    ++_retryAttempt;
    StartRoutine(ReloadBanner());
}

engine::Routine Banner::ReloadBanner() {
    co_await engine::WaitForSeconds{RetryDelaySeconds(_retryAttempt)};
    LoadBanner();
}

void Banner::BannerOnAdClickedEvent(const platform::AdInfo& ad) {
    LogAdEvent("BannerOnAdClickedEvent", ad);
    // The ad's landing page takes the player out; coming back from it is no reason for another ad.
    MediationManager::IsSkipResumeAds = true;
}

void Banner::BannerOnAdScreenPresentedEvent(const platform::AdInfo& ad) {
    LogAdEvent("BannerOnAdScreenPresentedEvent", ad);
}

void Banner::BannerOnAdScreenDismissedEvent(const platform::AdInfo& ad) {
    LogAdEvent("BannerOnAdScreenDismissedEvent", ad);
}

void Banner::BannerOnAdLeftApplicationEvent(const platform::AdInfo& ad) {
    LogAdEvent("BannerOnAdLeftApplicationEvent", ad);
    // Set here as well as on a click, so a departure reported only by this event also skips the
    // resume ad.
    MediationManager::IsSkipResumeAds = true;
}

} // namespace KelvaneSDK
