#pragma once
// Simulated interstitial ads. Load fetches one ad (ready or load failed, a frame later); Show puts the
// placeholder up: opened, show succeeded and an impression, then closed when it ends. A shown ad is used
// up; the next one needs another Load. "showfail" keeps the loaded ad and fails every show; "nofill"
// fails loads and hides an ad already loaded, which comes back when the setting returns to fill.
#include "engine/core/Ref.h"
#include "platform/services/AdTypes.h"

namespace platform {

class AdMediation;
class AdPlaceholder;

class AdInterstitial {
public:
    explicit AdInterstitial(AdMediation& sdk) : _sdk(sdk) {}
    ~AdInterstitial();
    AdInterstitial(const AdInterstitial&) = delete;
    AdInterstitial& operator=(const AdInterstitial&) = delete;

    AdEvent<const AdInfo&> onAdReady;
    AdEvent<const AdError&> onAdLoadFailed;
    AdEvent<const AdInfo&> onAdOpened;
    AdEvent<const AdInfo&> onAdClicked;
    AdEvent<const AdInfo&> onAdShowSucceeded;
    AdEvent<const AdError&, const AdInfo&> onAdShowFailed;
    AdEvent<const AdInfo&> onAdClosed;

    void Load();
    bool IsReady() const;
    void Show();
    bool IsShowing() const { return _state == State::Showing; }

private:
    enum class State { Empty, Loading, Loaded, Showing };
    void Finished();

    AdMediation& _sdk;
    State _state = State::Empty;
    engine::Ref<AdPlaceholder> _placeholder;
};

} // namespace platform
