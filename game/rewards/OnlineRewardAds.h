#pragma once
// OnlineRewardAds: the online reward popup, a scrolling list of reward cards (RewardOnlineData). The
// coordinator opens it and then calls SetData, which builds the cards on the first opening of a run; later
// openings show the same cards.
#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "game/widgets/Popup.h"

namespace engine {
class ScrollRect;
}
class RewardOnlineData;
class RewardOnlineSO;

class OnlineRewardAds : public Popup {
public:
    engine::Ref<engine::ScrollRect> _scrollRectListReward; // its content receives the cards
    engine::Template _templateReward;                      // one card, a RewardOnlineData at its root
    const RewardOnlineSO* _rewardAdsSO = nullptr;          // an authored asset that outlives the scene
    std::vector<engine::Ref<RewardOnlineData>> _listReward;

    void SetData();
    // Refreshes every card, in list order.
    void ResetUI();
    // The close button.
    void Disable();
    // Unlocks item id of the card numbered by "index_online_reward" while that is at most 2.
    void SetUnLockItem(std::int32_t id);
};
