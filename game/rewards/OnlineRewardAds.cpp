/*
 * Fills the online reward popup with one card per authored entry and unlocks single items of the
 * card the preferences point at. SetData creates the cards and gives each a reference back to this
 * popup; through it a card that has just been finished calls ResetUI, so that its neighbours
 * change state as well. SetUnLockItem does not touch the cards: it reads the asset and writes to
 * the user's records.
 */
#include "game/rewards/OnlineRewardAds.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/ScrollRect.h"
#include "game/core/ItemPictures.h"
#include "game/persistence/GameConst.h"
#include "game/persistence/UserData.h"
#include "game/rewards/RewardOnlineData.h"
#include "game/rewards/RewardOnlineSO.h"
#include "game/sdk/SDKManager.h"
#include "platform/storage/Prefs.h"

namespace {
// The highest card number accepted, not a count: 0, 1 and 2 pass, 3 is refused.
constexpr int UNLOCKABLE_CARDS = 2;
}

void OnlineRewardAds::SetData() {
    KelvaneSDK::SDKManager::AddTrackingEvent("Online_reward_tap");
    const std::size_t authored = _rewardAdsSO ? _rewardAdsSO->RewardAds.size() : 0;
    if (_listReward.size() == authored) return;
    engine::RectTransform* content = _scrollRectListReward ? _scrollRectListReward->Content() : nullptr;
    // Starts after the cards already made: if an earlier call stopped with two, this one goes on
    // at entry 2 and repeats none.
    for (std::size_t i = _listReward.size(); i < authored; ++i) {
        const OnlineRewardData& entry = _rewardAdsSO->RewardAds[i];
        engine::GameObject* object =
            _templateReward.Instantiate(content ? &content->GetTransform() : &GetTransform());
        auto* card = object ? object->GetComponent<RewardOnlineData>() : nullptr;
        if (!card) {
            engine::Debug::LogError("Online reward: the card template makes no RewardOnlineData");
            return;
        }
        object->SetName("RewardCard" + std::to_string(i));
        object->SetActive(true);
        card->_shopRewardAds = AsRef<OnlineRewardAds>();
        card->InitData(static_cast<std::int32_t>(i),
                       entry.Model.empty() ? nullptr : Vestiary::LoadItemPicture(entry.Model), entry.item);
        _listReward.push_back(card->AsRef<RewardOnlineData>());
    }
}

void OnlineRewardAds::ResetUI() {
    for (const engine::Ref<RewardOnlineData>& card : _listReward)
        if (RewardOnlineData* alive = card.Get()) alive->SetUI();
}

void OnlineRewardAds::Disable() {
    OnClickHide(nullptr);
}

void OnlineRewardAds::SetUnLockItem(std::int32_t id) {
    const int card = platform::Prefs::GetInt(GameConst::INDEX_ONLINE_REWARD, 0);
    if (card > UNLOCKABLE_CARDS || card < 0 || !_rewardAdsSO) return;
    const auto& cards = _rewardAdsSO->RewardAds;
    // The stored number may exceed the authored list, so it is checked against the asset as well
    // as the fixed limit.
    if (static_cast<std::size_t>(card) >= cards.size()) return;
    const auto& items = cards[static_cast<std::size_t>(card)].item;
    if (id < 0 || static_cast<std::size_t>(id) >= items.size()) return;
    if (Vestiary::UserData* records = Vestiary::UserData::Instance())
        records->SaveUnlockData(*items[static_cast<std::size_t>(id)]);
}
