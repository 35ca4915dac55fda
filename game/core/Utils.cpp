#include "game/core/Utils.h"

#include "platform/storage/Files.h"

namespace Vestiary::Utils {

std::string FormatPath(std::string_view input) {
    std::string text(input);
    if (!text.empty() && text[0] >= 'a' && text[0] <= 'z') text[0] = static_cast<char>(text[0] - 'a' + 'A');
    return text;
}

std::string ItemFolderName(std::string_view catalogAssetName) {
    std::string folder(catalogAssetName);
    // ASCII only: asset names are file names, and a locale must not change where items are found.
    for (char& c : folder)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return FormatPath(folder);
}

std::string ItemFolder(std::string_view catalogAssetName) {
    return "Data/ItemData/" + ItemFolderName(catalogAssetName);
}

std::string PreviewPath(int id) {
    return (platform::DataDirectory() / PREVIEW_FOLDER / ("CameraScreenShot" + std::to_string(id) + ".png"))
        .string();
}

} // namespace Vestiary::Utils
