/*
 * Cross-checks the home screen's picture data and returns the problems found as a list instead of
 * stopping at the first. One pass looks at the catalogs, the other compares the lock table with
 * the pictures in each set's folder. Both append to the same list, which is also handed to the
 * loaders, and neither needs the other's result.
 */
#include "game/home/HomeAssetCheck.h"

#include <cstddef>
#include <string>
#include <vector>

#include "engine/assets/Assets.h"
#include "game/home/HomeCatalogs.h"
#include "game/home/ItemHomeSO.h"
#include "game/home/LoadDataInResources.h"

using Vestiary::AssetProblems;
using Vestiary::CatalogSO;
using Vestiary::SLOT_ID;

namespace {

// One number is catalog ID, index into the lock table and argument for the picture folder, so the
// sets are 0 to 3.
constexpr int HOME_SETS = 4;

void CheckCatalogs(AssetProblems& problems) {
    const std::vector<CatalogSO> catalogs = HomeCatalogs::Load(problems);
    const std::string folder(HomeCatalogs::FOLDER);
    for (int id = 0; id < HOME_SETS; ++id) {
        std::vector<const CatalogSO*> found;
        for (const CatalogSO& catalog : catalogs)
            if (catalog.CatalogID() == id) found.push_back(&catalog);
        // Catches both a missing ID and a duplicate; skipping the rest also keeps front() off an
        // empty list.
        if (found.size() != 1) {
            problems.push_back({folder, "_catalogID",
                                std::to_string(found.size()) + " home catalogs have the CatalogID " +
                                    std::to_string(id) + "; exactly one must"});
            continue;
        }
        const CatalogSO& catalog = *found.front();
        const std::string asset = folder + "/" + catalog.Name() + ".json";
        const bool background = id == 0;
        // Compares two truth values, so it reports set 0 without DEFAULT as well as any other set
        // with it.
        if (background != (catalog.SlotID() == SLOT_ID::DEFAULT))
            problems.push_back({asset, "_slotID",
                                background ? "the backgrounds' catalog must have the slot DEFAULT"
                                           : "only the backgrounds' catalog may have the slot DEFAULT"});
        if (!engine::Assets::Exists(catalog.Preview()))
            problems.push_back(
                {asset, "_preview", "the picture \"" + catalog.Preview() + "\" does not exist"});
    }
}

void CheckLocks(AssetProblems& problems) {
    const ItemHomeSO definitions = ItemHomeSO::Load(problems);
    const std::string asset(ItemHomeSO::ASSET_PATH);
    if (definitions.Items.size() != HOME_SETS)
        problems.push_back({asset, "Items",
                            "needs one entry per home CatalogID 0.." + std::to_string(HOME_SETS - 1) +
                                ", has " + std::to_string(definitions.Items.size())});
    for (int id = 0; id < HOME_SETS; ++id) {
        const std::string folder = LoadDataInResources::Folder(id);
        const std::vector<std::string> pictures = LoadDataInResources::ListPictures(folder);
        const std::string field = "Items[" + std::to_string(id) + "].ItemsInHomes";
        if (pictures.empty()) problems.push_back({folder, "", "holds no picture"});
        // A lock table shorter than the set count yields 0 entries here, so each picture of that
        // set is reported and nothing is read out of range.
        const std::size_t entries = static_cast<std::size_t>(id) < definitions.Items.size()
                                        ? definitions.Items[static_cast<std::size_t>(id)].ItemsInHomes.size()
                                        : 0;
        // At most one of these two loops runs: 5 pictures with 3 entries report pictures 3 and 4,
        // while 3 pictures with 5 entries report entries 3 and 4.
        for (std::size_t i = entries; i < pictures.size(); ++i)
            problems.push_back(
                {asset, field,
                 "the picture " + pictures[i] + " (index " + std::to_string(i) + ") has no lock entry"});
        for (std::size_t i = pictures.size(); i < entries; ++i)
            problems.push_back(
                {asset, field + "[" + std::to_string(i) + "]",
                 "describes no picture: " + folder + " holds " + std::to_string(pictures.size())});
    }
}

} // namespace

AssetProblems CheckHomeAssets() {
    AssetProblems problems;
    CheckCatalogs(problems);
    CheckLocks(problems);
    return problems;
}
