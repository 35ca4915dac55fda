#include "game/core/Utils.h"

namespace Vestiary::Utils {

std::string FormatPath(std::string_view assetName) {
    std::string folder(assetName);
    // ASCII only: asset names are file names, and a locale must not change where items are found.
    for (char& c : folder)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (!folder.empty() && folder[0] >= 'a' && folder[0] <= 'z')
        folder[0] = static_cast<char>(folder[0] - 'a' + 'A');
    return folder;
}

std::string ItemFolder(std::string_view catalogAssetName) {
    return "Data/ItemData/" + FormatPath(catalogAssetName);
}

} // namespace Vestiary::Utils
