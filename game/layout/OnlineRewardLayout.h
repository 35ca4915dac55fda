#pragma once
// The online reward popup's template ("Popup/ShopOnlineReward"): a dimming mask and a panel with the title
// ribbon, the close button and a vertical list of reward cards. A card shows its doll picture, a strip of
// six item cells and its four state objects; the watch-video state carries the card's countdown and the
// button that claims at once for an advertisement. Every field is wired here and every button is named
// after its handler.
#include <string_view>

#include "engine/core/Template.h"

class RewardOnlineSO;

namespace OnlineRewardLayout {

inline constexpr std::string_view TEMPLATE_PATH = "Popup/ShopOnlineReward";

// The popup; its root is "ShopOnlineReward". rewards must outlive every copy (the shipped list does).
engine::Template PopupTemplate(const RewardOnlineSO* rewards);
// One card, a RewardOnlineData at its root.
engine::Template CardTemplate();
// One item cell, an ItemInShopReward at its root.
engine::Template CellTemplate();

} // namespace OnlineRewardLayout
