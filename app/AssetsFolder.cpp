/*
 * Tries candidate folders in order and settles on the first that holds every required file. The
 * search record keeps the folders it tried, so when nothing qualifies the same record supplies the
 * error text.
 */
#include "app/AssetsFolder.h"

#include <array>

#include "game/core/DollData.h"
#include "game/localization/Localization.h"

namespace fs = std::filesystem;

namespace {

// Without these the game has nothing to show: no doll and no texts.
const std::array<const char*, 2> REQUIRED_FILES{Vestiary::DollData::ASSET_PATH, Localization::DEFAULT_TABLE};

bool HoldsGameData(const fs::path& folder) {
    std::error_code ec;
    // The error-code overload does not throw, so a missing or unreadable folder simply fails the
    // test.
    for (const char* file : REQUIRED_FILES)
        if (!fs::is_regular_file(folder / file, ec)) return false;
    return true;
}

std::vector<fs::path> Candidates(const std::optional<fs::path>& given) {
    // A given folder is the sole candidate: a mistyped --assets fails instead of quietly falling
    // back to another folder.
    if (given) return {*given};
    std::vector<fs::path> candidates;
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    // Two steps up from the program: /usr/bin/vestiary gives /usr/share/vestiary/assets.
    if (!ec) candidates.push_back(exe.parent_path().parent_path() / "share" / "vestiary" / "assets");
    candidates.emplace_back(VESTIARY_SOURCE_ASSETS);
    return candidates;
}

} // namespace

AssetsSearch FindAssets(const std::optional<fs::path>& given) {
    AssetsSearch search;
    for (const fs::path& folder : Candidates(given)) {
        search.searched.push_back(folder);
        if (HoldsGameData(folder)) {
            search.found = folder;
            break;
        }
    }
    return search;
}

std::string NoAssetsMessage(const AssetsSearch& search) {
    std::string message = "no game data (";
    for (std::size_t i = 0; i < REQUIRED_FILES.size(); ++i)
        message.append(i ? ", " : "").append(REQUIRED_FILES[i]);
    message.append(") in the assets folders searched: ");
    for (std::size_t i = 0; i < search.searched.size(); ++i)
        message.append(i ? ", " : "").append(search.searched[i].string());
    return message;
}
