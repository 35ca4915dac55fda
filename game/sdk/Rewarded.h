#pragma once
// Rewarded: the rewarded-video format of MediationManager. The SDK keeps an ad ready by itself; a
// request shows it, or toasts that none is available and answers false. The callback hears true when the
// reward is earned (and is then let go) and false when the ad closes or fails to show (and is kept, so a
// reward that comes after the close still reaches it).
#include <functional>
#include <string>
#include <utility>

#include "engine/core/Component.h"
#include "platform/services/AdTypes.h"

namespace KelvaneSDK {

class Rewarded : public engine::Component {
public:
    void InitializeRewardedAds();
    void ShowRewarded(std::function<void(bool)> callBack);
    // Shows the no-video toast; the screen coordinator's, handed down by the layout. Unset, none shows.
    void SetToast(std::function<void(const std::string&)> toast) { _toast = std::move(toast); }

    bool IsInit() const { return _isInit; }

private:
    void RewardedVideoOnAdOpenedEvent(const platform::AdInfo& ad);
    void RewardedVideoOnAdClosedEvent(const platform::AdInfo& ad);
    void RewardedVideoOnAdAvailable(const platform::AdInfo& ad);
    void RewardedVideoOnAdUnavailable();
    void RewardedVideoOnAdShowFailedEvent(const platform::AdError& error, const platform::AdInfo& ad);
    void RewardedVideoOnAdRewardedEvent(const platform::AdInfo& ad);
    void RewardedVideoOnAdClickedEvent(const platform::AdInfo& ad);
    void InvokeCallBack(bool success);

    std::function<void(bool)> _callBack;
    std::function<void(const std::string&)> _toast;
    bool _isInit = false;
};

} // namespace KelvaneSDK
