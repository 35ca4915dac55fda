#pragma once
// RewardAdsSO: what the reward popup (RewardAds) shows, as a data asset:
//   Data/Reward/RewardAds.json
//   {"RewardAds": [{"Model": "<picture asset path>", "item": ["<item asset name>", ...]}, ...]}
// Only the first entry is shown. Items are named by asset name and resolved against an ItemDatabase; a
// name that is not a wardrobe item, or an item without a picture, is left out with a warning.
#include <string>
#include <string_view>
#include <vector>

namespace Vestiary {
class ItemDatabase;
class ItemSO;
} // namespace Vestiary

struct RewardAdsData {
    std::string Model; // picture of the dressed doll
    std::vector<const Vestiary::ItemSO*> item;
};

class RewardAdsSO {
public:
    static constexpr std::string_view ASSET_PATH = "Data/Reward/RewardAds.json";

    std::vector<RewardAdsData> RewardAds;

    static RewardAdsSO Load(const Vestiary::ItemDatabase& database, std::string_view assetPath = ASSET_PATH);
    // The run's list, from the shipped asset and the run's wardrobe, loaded on first use.
    static const RewardAdsSO& Shared();
};
