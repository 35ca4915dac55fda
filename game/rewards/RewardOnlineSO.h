#pragma once
// RewardOnlineSO: the online reward's cards, in card order, as a data asset:
//   Data/Reward/RewardOnline.json
//   {"RewardAds": [{"Model": "<picture asset path>", "item": ["<item asset name>", ...]}, ...]}
// Items are named by asset name and resolved against an ItemDatabase; a name that is not a wardrobe item
// is left out with a warning. A card is claimed six items at a time, so a card left with fewer than six
// items is dropped with a warning rather than offering cells that cannot be filled.
#include <string>
#include <string_view>
#include <vector>

namespace Vestiary {
class ItemDatabase;
class ItemSO;
} // namespace Vestiary

struct OnlineRewardData {
    std::string Model; // picture of the dressed doll shown on the card
    std::vector<const Vestiary::ItemSO*> item;
};

class RewardOnlineSO {
public:
    static constexpr std::string_view ASSET_PATH = "Data/Reward/RewardOnline.json";

    std::vector<OnlineRewardData> RewardAds;

    static RewardOnlineSO Load(const Vestiary::ItemDatabase& database,
                               std::string_view assetPath = ASSET_PATH);
    // The run's cards, from the shipped asset and the run's wardrobe, loaded on first use.
    static const RewardOnlineSO& Shared();
};
