#pragma once
// ManagerDailyReward: the daily reward popup. Three days, one claimable at a time; a claim unlocks its
// item for good, and the next day becomes claimable when the popup is reset in another period after a
// claim. The period is the minute of the hour of the device's local clock, not the calendar day.
// Progress lives only in the preferences:
//   "index_daily_reward"  the claimable cell (3 once every day is done: then no cell matches)
//   "claim"               1 once that cell was claimed in the current period
//   "days"                the minute (0..59) of the last period seen
// The coordinator activates the popup, calls OnShow, then ResetReward. The cells are made on the popup's
// first frame, so on the first opening of a run ResetReward runs before they exist and the cells show its
// result through their own CheckUI at creation.
#include <functional>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "game/widgets/Popup.h"

namespace engine {
class ScrollRect;
}

class DailyRewardSO;
class ItemDailyReward;

class ManagerDailyReward : public Popup {
public:
    static constexpr int MAX_REWARD = 3;

    const DailyRewardSO* _dallyRewardSO = nullptr; // an authored asset that outlives the scene
    engine::Template _templateDailyReward;         // one cell, an ItemDailyReward at its root
    engine::Ref<engine::ScrollRect> _scroll;       // its content receives the cells

    // The cells made so far, in day order; shared by the class.
    static std::vector<engine::Ref<ItemDailyReward>> _listItemDailyReward;
    // The unlock step of the cell being claimed.
    static std::function<void()> UnlockItem;

    // Moves to the current period: in a new minute after a claim the next cell becomes claimable.
    void ResetReward();
    // CheckUI on every cell, in order.
    static void UpdateUI();
    // The back button: closes with no callback.
    void OnclickBack();

protected:
    void Start() override;
    void OnDestroy() override;
};
