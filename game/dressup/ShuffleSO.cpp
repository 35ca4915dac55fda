/*
 * Builds the outfit list from an authored asset by looking each item name up in the database.
 * Faults in the data do not stop the load: they are reported, the rest is kept, and the collected
 * problems are logged at the end. The outfits hold the pointers the database returned, so those
 * items must outlive the list.
 */
#include "game/dressup/ShuffleSO.h"

#include <string>

#include "engine/core/Log.h"
#include "game/core/AssetFields.h"
#include "game/core/ItemDatabase.h"

namespace Vestiary {

ShuffleSO ShuffleSO::Load(const ItemDatabase& database, std::string_view assetPath) {
    AssetProblems problems;
    ShuffleSO result;
    if (auto fields = AssetFields::Load(assetPath, problems)) {
        for (const AssetFields& outfit : fields->Objects("ListItems")) {
            Shuffle shuffle;
            const std::vector<std::string> names = outfit.Strings("items");
            for (std::size_t i = 0; i < names.size(); ++i) {
                // An unknown name costs only itself: four names with one unknown give an outfit of
                // three.
                if (const ItemSO* item = database.FindItem(names[i]))
                    shuffle.items.push_back(item);
                else
                    outfit.Report("items[" + std::to_string(i) + "]", "no item named " + names[i]);
            }
            if (shuffle.items.empty()) {
                outfit.Report("items", "no wearable item; the outfit is left out");
                continue;
            }
            result.ListItems.push_back(std::move(shuffle));
        }
    }
    for (const AssetProblem& problem : problems)
        engine::Debug::LogWarning(problem.Line());
    return result;
}

const ShuffleSO& ShuffleSO::Shared() {
    // Loaded on the first call and kept for later ones.
    static const ShuffleSO shared = Load(ItemDatabase::Shared());
    return shared;
}

} // namespace Vestiary
