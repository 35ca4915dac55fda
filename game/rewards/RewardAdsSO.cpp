/*
 * Reads the reward popup's entries from a data asset and turns item names into pointers to
 * wardrobe items. Load carries on past a bad name, keeping the rest of the entry, and logs the
 * problems together at the end. If the asset cannot be read, the result is an empty list.
 */
#include "game/rewards/RewardAdsSO.h"

#include "engine/core/Log.h"
#include "game/core/AssetFields.h"
#include "game/core/ItemDatabase.h"
#include "game/core/ItemSO.h"

// The result points into database instead of copying its items, so database must outlive it.
RewardAdsSO RewardAdsSO::Load(const Vestiary::ItemDatabase& database, std::string_view assetPath) {
    Vestiary::AssetProblems problems;
    RewardAdsSO result;
    if (auto fields = Vestiary::AssetFields::Load(assetPath, problems)) {
        for (const Vestiary::AssetFields& entry : fields->Objects("RewardAds")) {
            RewardAdsData data;
            data.Model = entry.String("Model");
            const std::vector<std::string> names = entry.Strings("item");
            // Counts by position so that a report names the place in the asset: a bad third name
            // is item[2].
            for (std::size_t i = 0; i < names.size(); ++i) {
                const Vestiary::ItemSO* item = database.FindItem(names[i]);
                // A tile shows the item's first picture: an item without one has nothing to show.
                if (item && !item->MainTexture().empty())
                    data.item.push_back(item);
                else
                    entry.Report("item[" + std::to_string(i) + "]",
                                 "no item with a picture named " + names[i]);
            }
            result.RewardAds.push_back(std::move(data));
        }
    }
    for (const Vestiary::AssetProblem& problem : problems)
        engine::Debug::LogWarning(problem.Line());
    return result;
}

const RewardAdsSO& RewardAdsSO::Shared() {
    static const RewardAdsSO shared = Load(Vestiary::ItemDatabase::Shared());
    return shared;
}
