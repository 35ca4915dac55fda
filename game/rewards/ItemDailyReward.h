#pragma once
// ItemDailyReward: one day of the daily reward popup. The claim button can be pressed exactly when the
// stored claimable index is this cell's; pressing it unlocks the item for good and leaves the button
// disabled for the rest of the period. The cell shows one of three looks:
//   claimable  the index is this cell's and the button is still enabled
//   claimed    the index has passed this cell, or it is this cell's and was claimed since CheckUI
//   locked     the index has not reached this cell yet
// The marks are optional; a cell without them only enables and disables its button.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
} // namespace engine

namespace Vestiary {
class ItemSO;
}

class ItemDailyReward : public engine::Component {
public:
    std::int32_t _id = 0;                      // 0..2
    const Vestiary::ItemSO* _itemSO = nullptr; // the reward; an authored asset that outlives the scene
    engine::Ref<engine::Image> _imgItem;
    engine::Ref<engine::Text> _txtDay;
    engine::Ref<engine::Button> _btn;
    int day = 1; // _id + 1
    engine::Ref<engine::GameObject> _markClaimed;
    engine::Ref<engine::GameObject> _markLocked;

    // Takes the cell's index and item, shows sprite and "DAY <n>", then CheckUI.
    void SetData(std::int32_t id, engine::SpritePtr sprite, const Vestiary::ItemSO* itemSO);
    // The button is enabled exactly when "index_daily_reward" is this cell's index.
    void CheckUI();
    // The claim button's handler: unlocks the item, refreshes every cell, disables this button and marks
    // the period as claimed.
    void OnClickClaim();
    // Records the item in its catalog's unlock record.
    void UnlockItem();

private:
    void ShowState(int index);
};
