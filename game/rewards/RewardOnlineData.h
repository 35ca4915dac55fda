#pragma once
// RewardOnlineData: one card of the online reward popup: a doll picture and six item cells, claimed one at
// a time on the current card. Exactly one of the four state objects is shown:
//   locked       a later card ("index_reward_online" has not reached it)
//   watch video  the current card while its countdown runs (the countdown widget sits in this object)
//   receive      the current card once the countdown has run out
//   try it       a finished card; its button dresses the doll with the card's items
// Progress is only in the preferences ("index_reward_online", "index_coolDown_online",
// "time_online_reward", "times_claim"), so the cards are rebuilt from them on the first opening of a run.
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "engine/render/Sprite.h"
#include "game/dressup/GiftCoolDown.h"

namespace engine {
class GameObject;
class Image;
class ScrollRect;
} // namespace engine
namespace Vestiary {
class ItemSO;
}
class ItemInShopReward;
class OnlineRewardAds;

class RewardOnlineData : public engine::Component {
public:
    static constexpr int MAX_ITEM = 6;

    std::int32_t id = 0;
    engine::Ref<engine::Image> _model;
    std::vector<const Vestiary::ItemSO*> _items;
    engine::Ref<engine::ScrollRect> _scrollRect; // its content receives the cells
    engine::Template _templateReward;            // one cell, an ItemInShopReward at its root
    engine::Ref<engine::GameObject> _watchVideo;
    engine::Ref<engine::GameObject> _tryit;
    engine::Ref<engine::GameObject> _lock;
    engine::Ref<engine::GameObject> _recieve;
    engine::Ref<OnlineRewardAds> _shopRewardAds;
    std::vector<engine::Ref<ItemInShopReward>> _listItems;
    // The dress-up screen's gift timer's switch for the gift's attention animation.
    static inline std::function<void(bool)>& AnimGift = Vestiary::GiftCoolDown::AnimGift;
    std::int32_t index = 0; // items claimed on this card
    // Minutes of countdown after the claim of item k.
    std::array<std::int32_t, MAX_ITEM> indexTimes = {2, 2, 5, 5, 5, 2};

    void InitData(std::int32_t cardIndex, engine::SpritePtr model,
                  const std::vector<const Vestiary::ItemSO*>& items);
    void SetUI();
    void ResetIcon();
    void CheckDoneReward();
    void ChangeToReceive(bool isReceive);

    // Buttons.
    void OnclickTryIt();
    void OnClickRecieve();
    void OnclickAds();
    void ChangeToTryIt();
};
