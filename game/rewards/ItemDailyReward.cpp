/*
 * Runs one day's cell of the daily reward popup: its look follows from the stored claimable index
 * and from whether its button is enabled. SetData fills the cell and CheckUI sets the button from
 * the index, both ending in ShowState, which draws the result. A claim goes through the static
 * callbacks of ManagerDailyReward and then updates this cell itself.
 */
#include "game/rewards/ItemDailyReward.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/persistence/GameConst.h"
#include "game/persistence/UserData.h"
#include "game/rewards/ManagerDailyReward.h"
#include "platform/storage/Prefs.h"

namespace {
// A button that cannot be pressed is drawn faded, so the one claimable day stands out.
constexpr engine::Color BUTTON_ENABLED = engine::Color::White();
constexpr engine::Color BUTTON_DISABLED{0.8f, 0.8f, 0.8f, 0.55f};

int ClaimableIndex() {
    return platform::Prefs::GetInt(GameConst::INDEX_DAILY_REWARD, 0);
}
} // namespace

void ItemDailyReward::SetData(std::int32_t id, engine::SpritePtr sprite, const Vestiary::ItemSO* itemSO) {
    _id = id;
    if (engine::Image* image = _imgItem.Get()) image->SetSprite(std::move(sprite));
    _itemSO = itemSO;
    day = _id + 1;
    if (engine::Text* text = _txtDay.Get()) text->SetText("DAY " + std::to_string(day));
    CheckUI();
}

void ItemDailyReward::CheckUI() {
    const int index = ClaimableIndex();
    if (engine::Button* button = _btn.Get()) button->SetInteractable(index == _id);
    ShowState(index);
}

void ItemDailyReward::OnClickClaim() {
    // The callback is static and so can outlive this cell; the Ref turns a late call into a no-op.
    ManagerDailyReward::UnlockItem = [self = AsRef<ItemDailyReward>()] {
        if (ItemDailyReward* cell = self.Get()) cell->UnlockItem();
    };
    ManagerDailyReward::UnlockItem();
    ManagerDailyReward::UpdateUI();
    // This comes after UpdateUI because CheckUI would enable the button again while the index
    // still equals _id. ShowState must follow, since it reads the disabled button as claimed.
    if (engine::Button* button = _btn.Get()) button->SetInteractable(false);
    ShowState(ClaimableIndex());
    platform::Prefs::SetInt(GameConst::IS_CLAIM, 1);
}

void ItemDailyReward::UnlockItem() {
    if (!_itemSO) return;
    if (Vestiary::UserData* userData = Vestiary::UserData::Instance()) userData->SaveUnlockData(*_itemSO);
}

void ItemDailyReward::ShowState(int index) {
    engine::Button* button = _btn.Get();
    const bool enabled = button && button->Interactable();
    // With index 1, cell 0 is claimed, cell 2 is locked, and cell 1 is claimable until its button
    // is disabled. A cell without a button counts as not enabled, so it shows as claimed at its
    // own index.
    const bool claimed = index > _id || (index == _id && !enabled);
    if (engine::GameObject* mark = _markClaimed.Get()) mark->SetActive(claimed);
    if (engine::GameObject* mark = _markLocked.Get()) mark->SetActive(index < _id);
    if (!button) return;
    // A claimed day shows its mark instead of a button that no longer does anything.
    button->GetGameObject().SetActive(!claimed);
    if (auto* image = button->GetGameObject().GetComponent<engine::Image>())
        image->SetColor(enabled ? BUTTON_ENABLED : BUTTON_DISABLED);
}
