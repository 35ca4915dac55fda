#pragma once
// CoolDownRewardOnline: the countdown of the current card, shown in its watch-video state (so it stops once
// the card leaves that state). Each frame it shows the dress-up screen's countdown and, once that has run
// out, turns the card to its receive state. Its button claims the next item at once for a rewarded
// advertisement.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
}
namespace Vestiary {
class Gameplay;
}
class RewardOnlineData;

class CoolDownRewardOnline : public engine::Component {
public:
    engine::Ref<RewardOnlineData> _reward;
    engine::Ref<engine::Text> _textCoolDown;
    engine::Ref<Vestiary::Gameplay> gameplay;

    void OnclickAds();

protected:
    void Start() override;
    void Update() override;
    // The rewarded advertisement; answers true when the reward was earned.
    virtual void ShowRewardedAd(std::function<void(bool)> onDone);
};
