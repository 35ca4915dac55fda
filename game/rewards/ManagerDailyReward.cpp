/*
 * Builds the popup's day cells and moves the stored progress to a new period. Start makes the
 * cells once and keeps them in a list shared by the class, which UpdateUI walks to refresh them.
 * ResetReward compares the current minute with the stored one and works on the preferences alone
 * until its closing UpdateUI, so it can run before Start. OnDestroy empties the class-wide state,
 * which would otherwise outlive the popup.
 */
#include "game/rewards/ManagerDailyReward.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/ScrollRect.h"
#include "game/core/ItemPictures.h"
#include "game/core/ItemSO.h"
#include "game/persistence/GameConst.h"
#include "game/rewards/DailyRewardSO.h"
#include "game/rewards/ItemDailyReward.h"
#include "platform/device/Device.h"
#include "platform/storage/Prefs.h"

std::vector<engine::Ref<ItemDailyReward>> ManagerDailyReward::_listItemDailyReward;
std::function<void()> ManagerDailyReward::UnlockItem;

void ManagerDailyReward::Start() {
    engine::RectTransform* content = _scroll ? _scroll->Content() : nullptr;
    const std::size_t authored = _dallyRewardSO ? _dallyRewardSO->itemsSO.size() : 0;
    // A short list would leave a day with nothing to give: only the days that have an item get a cell.
    if (authored < MAX_REWARD)
        engine::Debug::LogWarning("Daily reward: " + std::to_string(authored) + " reward items, " +
                                  std::to_string(MAX_REWARD) + " needed");
    // Both limits hold: five authored items give cells 0 to 2, two give cells 0 and 1, and a
    // missing asset counts as zero, so it is not dereferenced below.
    for (int id = 0; id < MAX_REWARD && static_cast<std::size_t>(id) < authored; ++id) {
        const Vestiary::ItemSO* item = _dallyRewardSO->itemsSO[static_cast<std::size_t>(id)];
        engine::GameObject* object =
            _templateDailyReward.Instantiate(content ? &content->GetTransform() : &GetTransform());
        auto* cell = object ? object->GetComponent<ItemDailyReward>() : nullptr;
        // The same template serves each day, so the first failure ends the build.
        if (!cell) {
            engine::Debug::LogError("Daily reward: the cell template makes no ItemDailyReward");
            return;
        }
        object->SetName("DailyCell" + std::to_string(id));
        object->SetActive(true);
        cell->SetData(id, Vestiary::LoadItemThumbnail(*item), item);
        _listItemDailyReward.push_back(cell->AsRef<ItemDailyReward>());
    }
}

void ManagerDailyReward::OnDestroy() {
    // The cells go with the popup; a popup made in a later scene starts its own list.
    _listItemDailyReward.clear();
    // The function is static too: left set, it would keep whatever it captured after the popup is
    // gone.
    UnlockItem = nullptr;
}

void ManagerDailyReward::ResetReward() {
    const int now = platform::Device::Now().minute;
    const int previous = platform::Prefs::GetInt(GameConst::DAYS, 0);
    engine::Debug::LogError(std::to_string(now));
    engine::Debug::LogError("this minute " + std::to_string(now));
    engine::Debug::LogError("prevous minute " + std::to_string(previous));
    if (previous == now) return;
    // With 14 stored, minute 15 and a claim made, the index rises by one, the claim flag clears
    // and 15 is stored. Without a claim only 15 is stored, so an unclaimed day stays claimable.
    if (platform::Prefs::GetInt(GameConst::IS_CLAIM, 0) == 1) {
        platform::Prefs::AddInt(GameConst::INDEX_DAILY_REWARD, 1);
        platform::Prefs::SetInt(GameConst::IS_CLAIM, 0);
        platform::Prefs::SetInt(GameConst::DAYS, now);
        UpdateUI();
    } else {
        platform::Prefs::SetInt(GameConst::DAYS, now);
    }
}

void ManagerDailyReward::UpdateUI() {
    for (const engine::Ref<ItemDailyReward>& cell : _listItemDailyReward)
        if (ItemDailyReward* alive = cell.Get()) alive->CheckUI();
}

void ManagerDailyReward::OnclickBack() {
    OnClickHide(nullptr);
}
