/*
 * Turns the JSON files of the home catalog folder into catalogs, skipping a file that yields no
 * fields and logging what went wrong.
 */
#include "game/home/HomeCatalogs.h"

#include <cstddef>
#include <optional>
#include <string>

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "game/core/AssetFields.h"

namespace HomeCatalogs {

std::vector<Vestiary::CatalogSO> Load(Vestiary::AssetProblems& problems) {
    // The list may already hold the caller's problems: with 2 in it, logging starts at index 2, so
    // only this call's own are logged.
    const std::size_t before = problems.size();
    std::vector<Vestiary::CatalogSO> catalogs;
    for (const std::string& path : engine::Assets::ListFolder(FOLDER, ".json"))
        if (std::optional<Vestiary::AssetFields> fields = Vestiary::AssetFields::Load(path, problems))
            catalogs.push_back(Vestiary::CatalogSO::Read(*fields));
    for (std::size_t i = before; i < problems.size(); ++i)
        engine::Debug::LogWarning("Assets: " + problems[i].Line());
    return catalogs;
}

} // namespace HomeCatalogs
