#pragma once
// The home screen's picture catalogs: ordinary catalog assets kept apart from the wardrobe's
// (Data/Home/Catalog/<Name>.json), so the dress-up screen never lists them and their CatalogIDs 0..3 can
// select the picture sets (LoadDataInResources) and the lock definitions (ItemHomeSO).
#include <string_view>
#include <vector>

#include "game/core/AssetProblem.h"
#include "game/core/CatalogSO.h"

namespace HomeCatalogs {

inline constexpr std::string_view FOLDER = "Data/Home/Catalog";

// Every home catalog in file name order; problems are logged as warnings and added to problems.
std::vector<Vestiary::CatalogSO> Load(Vestiary::AssetProblems& problems);

} // namespace HomeCatalogs
