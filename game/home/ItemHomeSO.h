#pragma once
// The lock definitions of the home screen's pictures, one authored data asset (Data/Home/ItemHomeSO.json):
//   Items[catalogID]                      one TypeItem per home picture catalog, 0 backgrounds, 1 stickers,
//                                         2 chat boxes, 3 letters
//   Items[catalogID].ItemsInHomes[index]  the lock of picture index of that catalog's set, in the order
//                                         LoadDataInResources lists the set
// Read once, immutable afterwards.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/core/AssetProblem.h"
#include "game/core/ItemSO.h"

struct ItemInHome {
    Vestiary::LOCK_TYPE Lock_type = Vestiary::LOCK_TYPE::NONE;
};

struct TypeItem {
    std::string Name;    // for the authors only
    std::string Preview; // picture asset path, for the authors only
    std::vector<ItemInHome> ItemsInHomes;
};

struct ItemHomeSO {
    static constexpr std::string_view ASSET_PATH = "Data/Home/ItemHomeSO.json";

    std::vector<TypeItem> Items;

    // Reads the asset from the asset store. A missing or unreadable file gives no entries at all; a faulty
    // field keeps its default. Every problem is logged as a warning and added to problems.
    static ItemHomeSO Load(Vestiary::AssetProblems& problems);

    // The lock of one picture; nullopt when the definitions have no entry for it (an authoring fault the
    // asset check reports), so the caller chooses what such a picture shows.
    std::optional<Vestiary::LOCK_TYPE> LockOf(int catalogID, int index) const;
};
