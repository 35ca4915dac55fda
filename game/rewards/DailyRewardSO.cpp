/*
 * Builds the daily reward list by looking up each authored name in the item database, collecting
 * problems along the way and logging them together at the end.
 */
#include "game/rewards/DailyRewardSO.h"

#include <string>

#include "engine/core/Log.h"
#include "game/core/AssetFields.h"
#include "game/core/ItemDatabase.h"

DailyRewardSO DailyRewardSO::Load(const Vestiary::ItemDatabase& database, std::string_view assetPath) {
    Vestiary::AssetProblems problems;
    DailyRewardSO result;
    if (auto fields = Vestiary::AssetFields::Load(assetPath, problems)) {
        const std::vector<std::string> names = fields->Strings("itemsSO");
        for (std::size_t i = 0; i < names.size(); ++i) {
            // Later items move up past an unknown name: if the second of three fails, the third
            // lands at index 1, while the report keeps the authored position, itemsSO[1].
            if (const Vestiary::ItemSO* item = database.FindItem(names[i]))
                result.itemsSO.push_back(item);
            else
                fields->Report("itemsSO[" + std::to_string(i) + "]", "no item named " + names[i]);
        }
    }
    for (const Vestiary::AssetProblem& problem : problems)
        engine::Debug::LogWarning(problem.Line());
    return result;
}

const DailyRewardSO& DailyRewardSO::Shared() {
    static const DailyRewardSO shared = Load(Vestiary::ItemDatabase::Shared());
    return shared;
}
