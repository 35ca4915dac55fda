#pragma once
// DailyRewardSO: the authored list of daily reward items, one per day, as a data asset:
//   Data/Reward/DailyReward.json   {"itemsSO": ["<item asset name>", ...]}
// Items are named by asset name and resolved against an ItemDatabase; a name that is not a wardrobe item
// is left out with a warning naming the asset and the field, so the list may come out shorter than
// authored. The pointers stay valid as long as that database.
#include <string_view>
#include <vector>

namespace Vestiary {
class ItemDatabase;
class ItemSO;
} // namespace Vestiary

class DailyRewardSO {
public:
    static constexpr std::string_view ASSET_PATH = "Data/Reward/DailyReward.json";

    std::vector<const Vestiary::ItemSO*> itemsSO;

    static DailyRewardSO Load(const Vestiary::ItemDatabase& database,
                              std::string_view assetPath = ASSET_PATH);
    // The run's list, from the shipped asset and the run's wardrobe, loaded on first use.
    static const DailyRewardSO& Shared();
};
