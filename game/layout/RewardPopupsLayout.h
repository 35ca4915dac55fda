#pragma once
// The templates of the shop and of the two reward popups, each on the dialog frame's panel and named after
// its asset: "Popup/ShopAPI" (the premium and special tab buttons under the title, two offers a tab, the
// back button in the corner), "Popup/RewardAds" (the doll picture beside a strip of her items, the back
// button) and "Popup/PreviewItemAds" (the item's picture over the claim button). Every button is named
// after the handler its click calls.
#include <string_view>

#include "engine/core/Template.h"

class RewardAdsSO;

namespace RewardPopupsLayout {

inline constexpr std::string_view SHOP_PATH = "Popup/ShopAPI";
inline constexpr std::string_view REWARD_ADS_PATH = "Popup/RewardAds";
inline constexpr std::string_view PREVIEW_ITEM_ADS_PATH = "Popup/PreviewItemAds";

engine::Template ShopTemplate();
// rewards must outlive every copy (the shipped list does).
engine::Template RewardAdsTemplate(const RewardAdsSO* rewards);
// One tile of the reward popup's strip: a frame whose first child shows the item.
engine::Template RewardItemTemplate();
engine::Template PreviewItemAdsTemplate();

} // namespace RewardPopupsLayout
