/*
 * Turns the SDK's rewarded-ad events into answers to one stored callback. InitializeRewardedAds
 * must succeed first; ShowRewarded then stores the callback and either shows an ad, whose events
 * answer later, or answers false at once. The close, failure and reward handlers answer through
 * InvokeCallBack, while the others log and some send attribution events.
 */
#include "game/sdk/Rewarded.h"

#include <string>
#include <utility>

#include "game/localization/Localization.h"
#include "game/localization/TextIds.h"
#include "game/sdk/AdListener.h"
#include "game/sdk/KV_Config.h"
#include "game/sdk/KV_Utils.h"
#include "game/sdk/MediationManager.h"
#include "game/sdk/SDKManager.h"
#include "platform/services/AdMediation.h"
#include "platform/services/AdRewarded.h"

namespace KelvaneSDK {
// Call it once: each call adds all seven listeners again. Without an SDK instance _isInit stays
// false and requests are ignored.
void Rewarded::InitializeRewardedAds() {
    platform::AdMediation* sdk = platform::AdMediation::Instance();
    if (!sdk) return;
    platform::AdRewarded& ads = sdk->Rewarded();
    ads.onAdOpened.AddListener(GuardedListener(this, &Rewarded::RewardedVideoOnAdOpenedEvent));
    ads.onAdClosed.AddListener(GuardedListener(this, &Rewarded::RewardedVideoOnAdClosedEvent));
    ads.onAdAvailable.AddListener(GuardedListener(this, &Rewarded::RewardedVideoOnAdAvailable));
    ads.onAdUnavailable.AddListener(GuardedListener(this, &Rewarded::RewardedVideoOnAdUnavailable));
    ads.onAdShowFailed.AddListener(GuardedListener(this, &Rewarded::RewardedVideoOnAdShowFailedEvent));
    ads.onAdRewarded.AddListener(GuardedListener(this, &Rewarded::RewardedVideoOnAdRewardedEvent));
    ads.onAdClicked.AddListener(GuardedListener(this, &Rewarded::RewardedVideoOnAdClickedEvent));
    KV_Utils::Log("Initialize RewardedAds");
    _isInit = true;
}

void Rewarded::ShowRewarded(std::function<void(bool)> callBack) {
    if (!_isInit) return;
    // Replaces what an earlier request left behind, such as the callback kept after an ad closed
    // without a reward.
    _callBack = std::move(callBack);
    SDKManager::PushAFEvent(std::string(KV_Config::AF_REWARD_ELIGIBLE));
    platform::AdMediation* sdk = platform::AdMediation::Instance();
    if (sdk && sdk->Rewarded().IsAvailable()) {
        // Set before Show, so a close or failure reported during that call would still have the
        // last word.
        ToggleShowingAds(true);
        sdk->Rewarded().Show();
        return;
    }
    KV_Utils::Log("Rewarded Ad not ready");
    if (_toast) {
        const Localization* texts = Localization::Instance();
        // Without a Localization instance the toast gets an empty text.
        _toast(texts ? texts->GetStr(TextId::NO_REWARDED_AD) : std::string());
    }
    InvokeCallBack(false);
}

void Rewarded::RewardedVideoOnAdOpenedEvent(const platform::AdInfo& ad) {
    LogAdEvent("RewardedVideoOnAdOpenedEvent", ad);
    SDKManager::PushAFEvent(std::string(KV_Config::AF_REWARD_DISPLAYED));
}

void Rewarded::RewardedVideoOnAdClosedEvent(const platform::AdInfo& ad) {
    LogAdEvent("RewardedVideoOnAdClosedEvent", ad);
    // The caller is answered before the showing state is switched off.
    InvokeCallBack(false);
    ToggleShowingAds(false);
}

void Rewarded::RewardedVideoOnAdAvailable(const platform::AdInfo& ad) {
    LogAdEvent("RewardedVideoOnAdAvailable", ad);
    SDKManager::PushAFEvent(std::string(KV_Config::AF_REWARD_API_CALLED));
}

void Rewarded::RewardedVideoOnAdUnavailable() {
    KV_Utils::Log("RewardedVideoOnAdUnavailable");
}

void Rewarded::RewardedVideoOnAdShowFailedEvent(const platform::AdError& error, const platform::AdInfo& ad) {
    LogAdEvent("RewardedVideoOnAdShowFailedEvent " + error.description, ad);
    InvokeCallBack(false);
    ToggleShowingAds(false);
}

void Rewarded::RewardedVideoOnAdRewardedEvent(const platform::AdInfo& ad) {
    LogAdEvent("RewardedVideoOnAdRewardedEvent", ad);
    KV_Utils::Log("On Reward Received");
    // The showing state is left alone here; the close handler ends it.
    InvokeCallBack(true);
}

void Rewarded::RewardedVideoOnAdClickedEvent(const platform::AdInfo& ad) {
    LogAdEvent("RewardedVideoOnAdClickedEvent", ad);
}

// Reward then close calls back with true only, as the reward empties _callBack; close then reward
// gives false, then true. Calling a local copy lets the callback start a new ShowRewarded, which
// replaces _callBack, without destroying the function being run.
void Rewarded::InvokeCallBack(bool success) {
    // Only the reward lets the callback go: a reward reported after the close still reaches the caller.
    std::function<void(bool)> callBack = success ? std::exchange(_callBack, nullptr) : _callBack;
    if (callBack) callBack(success);
}

} // namespace KelvaneSDK
