#pragma once
// Rewarded: the rewarded-video format of MediationManager. The SDK keeps an ad ready by itself; a
// request shows it, or toasts that none is available and answers false. The callback hears true when the
// reward is earned (and is then let go) and false when the ad closes or fails to show (and is kept, so a
// reward that comes after the close still reaches it).
#include <functional>

#include "engine/core/Component.h"
#include "platform/services/AdTypes.h"

namespace KelvaneSDK {

class Rewarded : public engine::Component {
public:
    void InitializeRewardedAds();
    void ShowRewarded(std::function<void(bool)> callBack);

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
    bool _isInit = false;
};

} // namespace KelvaneSDK
