#pragma once
// Banner: the banner format of MediationManager. Initialising loads one (smart adaptive size at the
// manager's banner position) and hides it until a caller displays it; failed loads retry after 2, 4, 8
// ... 64 s of game time. A click on it means the player is leaving, so the return shows no resume ad.
#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "platform/services/AdTypes.h"

namespace KelvaneSDK {

class Banner : public engine::Component {
public:
    void InitializeBannerAds();
    void LoadBanner();
    // Ignored before initialisation.
    void ShowBanner(bool isEnable);

    bool IsInit() const { return _isInit; }
    int RetryAttempt() const { return _retryAttempt; }

private:
    void BannerOnAdLoadedEvent(const platform::AdInfo& ad);
    void BannerOnAdLoadFailedEvent(const platform::AdError& error);
    void BannerOnAdClickedEvent(const platform::AdInfo& ad);
    void BannerOnAdScreenPresentedEvent(const platform::AdInfo& ad);
    void BannerOnAdScreenDismissedEvent(const platform::AdInfo& ad);
    void BannerOnAdLeftApplicationEvent(const platform::AdInfo& ad);
    engine::Routine ReloadBanner();

    bool _isInit = false;
    int _retryAttempt = 0;
};

} // namespace KelvaneSDK
