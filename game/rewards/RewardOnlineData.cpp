/*
 * Runs one reward card: its state objects, its item cells and the claims made on it. The card
 * compares its id with the stored current card to choose what to show, and CheckDoneReward
 * restores index from the stored claim count. Each claim unlocks one item, starts the next
 * countdown and saves the new count. The claim that fills the card advances the stored current
 * card and has the popup refresh every card, which turns this one to its finished state and opens
 * the next.
 */
#include "game/rewards/RewardOnlineData.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "game/core/ItemPictures.h"
#include "game/core/ItemSO.h"
#include "game/dressup/Gameplay.h"
#include "game/persistence/GameConst.h"
#include "game/persistence/UserData.h"
#include "game/rewards/ItemInShopReward.h"
#include "game/rewards/OnlineRewardAds.h"
#include "game/sdk/SDKManager.h"
#include "platform/storage/Prefs.h"

namespace {

int Pref(std::string_view key) {
    return platform::Prefs::GetInt(key, 0);
}

void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (engine::GameObject* go = object.Get()) go->SetActive(active);
}

void Unlock(const Vestiary::ItemSO* item) {
    if (!item) return;
    if (Vestiary::UserData* records = Vestiary::UserData::Instance()) records->SaveUnlockData(*item);
}

} // namespace

void RewardOnlineData::InitData(std::int32_t cardIndex, engine::SpritePtr model,
                                const std::vector<const Vestiary::ItemSO*>& items) {
    id = cardIndex;
    if (engine::Image* image = _model.Get()) image->SetSprite(std::move(model));
    engine::RectTransform* content = _scrollRect ? _scrollRect->Content() : nullptr;
    // Extra items get no cell: eight items make six cells, while _items below still keeps all
    // eight for trying on.
    const std::size_t cells = std::min(items.size(), static_cast<std::size_t>(MAX_ITEM));
    for (std::size_t i = 0; i < cells; ++i) {
        engine::GameObject* object =
            _templateReward.Instantiate(content ? &content->GetTransform() : &GetTransform());
        auto* cell = object ? object->GetComponent<ItemInShopReward>() : nullptr;
        if (!cell) break;
        object->SetName("RewardItem" + std::to_string(i));
        const Vestiary::ItemSO* item = items[i];
        // The thumbnail picture reads at cell size; the worn picture spans the whole doll.
        cell->SetData(item, item ? Vestiary::LoadItemThumbnail(*item) : nullptr);
        object->SetActive(true);
        _listItems.push_back(cell->AsRef<ItemInShopReward>());
    }
    // _items and the cells must be in place before SetUI, because a finished card unlocks its
    // items from there.
    _items = items;
    SetUI();
}

void RewardOnlineData::SetUI() {
    const int current = Pref(GameConst::INDEX_REWARD_ONLINE);
    // Hides the four state objects first, so the one chosen below is the only one left showing.
    ResetIcon();
    if (id < current) {
        platform::Prefs::AddInt(GameConst::INDEX_ONLINE_REWARD, 1);
        SetActive(_tryit, true);
    } else if (id == current) {
        SetActive(_watchVideo, true);
    } else {
        SetActive(_lock, true);
    }
    CheckDoneReward();
}

void RewardOnlineData::ResetIcon() {
    SetActive(_watchVideo, false);
    SetActive(_tryit, false);
    SetActive(_lock, false);
    SetActive(_recieve, false);
}

// A finished card unlocks the item of each cell again, which also covers a record that was not
// saved at the claim. The current card marks just its first cells: a stored 2 marks cells 0 and 1
// and sets index to 2, the next to claim.
void RewardOnlineData::CheckDoneReward() {
    const int current = Pref(GameConst::INDEX_REWARD_ONLINE);
    if (id < current) {
        for (std::size_t i = 0; i < _listItems.size(); ++i) {
            Unlock(i < _items.size() ? _items[i] : nullptr);
            if (ItemInShopReward* cell = _listItems[i].Get()) cell->SetDone();
        }
    } else if (id == current) {
        // A damaged count must not reach past the cells.
        const int claimed =
            std::clamp(Pref(GameConst::INDEX_COOLDOWN), 0, static_cast<int>(_listItems.size()));
        for (int i = 0; i < claimed; ++i)
            if (ItemInShopReward* cell = _listItems[static_cast<std::size_t>(i)].Get()) cell->SetDone();
        index = claimed;
    }
}

void RewardOnlineData::OnClickRecieve() {
    // A second tap in the same frame, or a card whose cells are all claimed, has nothing left to give.
    if (index < 0 || index >= static_cast<std::int32_t>(_listItems.size())) return;
    if (AnimGift) AnimGift(false);
    // indexTimes is in minutes and the timer in seconds: claiming item 2 gives 5 * 60 = 300. The
    // value is read before index moves on.
    const std::int32_t seconds = indexTimes[static_cast<std::size_t>(index)] * 60;
    if (Vestiary::Gameplay* gameplay = Vestiary::Gameplay::Instance())
        gameplay->TimeCoolDown = static_cast<float>(seconds);
    platform::Prefs::SetInt(GameConst::TIME_ONLINE_REWARD, seconds);

    // The name carries the running total, so the third claim sends Online_Claim_3; if AddInt
    // returns no value, the stored total is read instead.
    const int claims =
        platform::Prefs::AddInt(GameConst::TIMES_CLAIM, 1).value_or(Pref(GameConst::TIMES_CLAIM));
    KelvaneSDK::SDKManager::AddTrackingEvent("Online_Claim_" + std::to_string(claims));

    ItemInShopReward* cell = _listItems[static_cast<std::size_t>(index)].Get();
    if (cell) cell->SetDone();
    Unlock(cell ? cell->Item() : nullptr);
    ++index;
    // Saved before ChangeToReceive, which puts the count back to 0 when the card is full; saving
    // afterwards would hand the next card a count of 6.
    platform::Prefs::SetInt(GameConst::INDEX_COOLDOWN, index);
    ChangeToReceive(false);
    if (Vestiary::Gameplay* gameplay = Vestiary::Gameplay::Instance()) gameplay->ReLoadTabItem();
}

void RewardOnlineData::OnclickAds() {
    OnClickRecieve();
}

// While items remain this only swaps the two buttons. After the sixth claim index is 6, so the
// current card moves on by one and its claim count restarts at 0, both before the refresh that
// reads them.
void RewardOnlineData::ChangeToReceive(bool isReceive) {
    if (index < MAX_ITEM) {
        SetActive(_watchVideo, !isReceive);
        SetActive(_recieve, isReceive);
        return;
    }
    platform::Prefs::AddInt(GameConst::INDEX_REWARD_ONLINE, 1);
    platform::Prefs::SetInt(GameConst::INDEX_COOLDOWN, 0);
    ChangeToTryIt();
}

// Goes through the popup because finishing this card also changes the next one from locked to
// current.
void RewardOnlineData::ChangeToTryIt() {
    if (OnlineRewardAds* popup = _shopRewardAds.Get()) popup->ResetUI();
}

void RewardOnlineData::OnclickTryIt() {
    if (Vestiary::Gameplay* gameplay = Vestiary::Gameplay::Instance()) gameplay->SetItemRewardOnline(_items);
    if (OnlineRewardAds* popup = _shopRewardAds.Get()) popup->OnClickHide(nullptr);
}
