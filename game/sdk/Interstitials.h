#pragma once
// Interstitials: the interstitial format of MediationManager. Once initialised it keeps one ad loading
// (failed loads retry after 2, 4, 8 ... 64 s of game time), paces screen requests by the remote
// "ads_interval" counted in game seconds from initialisation or the last close, and covers the screen
// before the ad. The caller's callback hears true when the ad closes and false when none is ready or it
// fails to show; a request dropped before initialisation, by pacing or while another interstitial is on
// its way (cover fading or ad up) is never answered.
#include <functional>
#include <utility>

#include "engine/core/Component.h"
#include "platform/services/AdTypes.h"

namespace KelvaneSDK {

class Interstitials : public engine::Component {
public:
    void InitializeInterstitialAds();
    void LoadInterstitial();
    void ShowInterstitial(bool isResume, std::function<void(bool)> callBack);
    // The screen cover: show fades it in and then runs its callback, reset takes it away. The screen
    // coordinator's, handed down by the layout; unset, the ad shows at once and nothing is reset.
    using ShowCoverHook = std::function<void(bool isResume, std::function<void()> then)>;
    void SetScreenCover(ShowCoverHook show, std::function<void()> reset) {
        _showCover = std::move(show);
        _resetCover = std::move(reset);
    }

    bool IsInit() const { return _isInit; }
    int RetryAttempt() const { return _retryAttempt; }

protected:
    void Update() override;

private:
    void InterstitialOnAdReadyEvent(const platform::AdInfo& ad);
    void InterstitialOnAdLoadFailed(const platform::AdError& error);
    void InterstitialOnAdOpenedEvent(const platform::AdInfo& ad);
    void InterstitialOnAdClickedEvent(const platform::AdInfo& ad);
    void InterstitialOnAdShowSucceededEvent(const platform::AdInfo& ad);
    void InterstitialOnAdShowFailedEvent(const platform::AdError& error, const platform::AdInfo& ad);
    void InterstitialOnAdClosedEvent(const platform::AdInfo& ad);
    void InvokeCallBack(bool success);

    int _retryAttempt = 0;
    float _timeInter = 0;
    void ResetCover();

    std::function<void(bool)> _callBack;
    ShowCoverHook _showCover;
    std::function<void()> _resetCover;
    bool _isInit = false;
    bool _isInFlight = false; // from the cover's start until the ad closes or fails to show
};

} // namespace KelvaneSDK
