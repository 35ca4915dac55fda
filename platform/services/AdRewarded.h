#pragma once
// Simulated rewarded video. The SDK keeps one ad ready by itself (there is no load call): it is available
// while the SDK is initialised, the network is up, no rewarded ad is on screen and "ads.rewarded" is not
// nofill. Each change of that answer raises available or unavailable. Show puts the placeholder up
// (opened and an impression); when it ends come rewarded then closed, or closed then rewarded with
// "close-first". "showfail" fails every show.
#include "engine/core/Ref.h"
#include "platform/services/AdTypes.h"

namespace platform {

class AdMediation;
class AdPlaceholder;

class AdRewarded {
public:
    explicit AdRewarded(AdMediation& sdk) : _sdk(sdk) {}
    ~AdRewarded();
    AdRewarded(const AdRewarded&) = delete;
    AdRewarded& operator=(const AdRewarded&) = delete;

    AdEvent<const AdInfo&> onAdOpened;
    AdEvent<const AdInfo&> onAdClosed;
    AdEvent<const AdInfo&> onAdAvailable;
    AdEvent<> onAdUnavailable;
    AdEvent<const AdError&, const AdInfo&> onAdShowFailed;
    AdEvent<const AdInfo&> onAdRewarded;
    AdEvent<const AdInfo&> onAdClicked;

    bool IsAvailable() const;
    void Show();
    bool IsShowing() const { return _showing; }

    // Raises available or unavailable when the answer of IsAvailable changed since it was last raised.
    void ReportAvailability();

private:
    AdMediation& _sdk;
    bool _showing = false;
    int _reported = -1; // the last availability raised: -1 none yet, else 0 or 1
    engine::Ref<AdPlaceholder> _placeholder;
};

} // namespace platform
