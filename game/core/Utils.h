#pragma once
// Small helpers of the doll core.
#include <array>
#include <string>
#include <string_view>

namespace Vestiary::Utils {

// The input with its first character upper-cased when it is a letter a-z, the rest unchanged
// ("hair_front" -> "Hair_front", "3d_hats" -> "3d_hats", "" -> "").
std::string FormatPath(std::string_view input);

// The item folder name of a catalog asset: the name lower-cased, then FormatPath ("HAIR_BACK" ->
// "Hair_back").
std::string ItemFolderName(std::string_view catalogAssetName);

// "Data/ItemData/" + ItemFolderName(assetName): the asset folder that lists a catalog's items.
std::string ItemFolder(std::string_view catalogAssetName);

// The CatalogName values whose chosen item is reported one by one when a new doll is saved.
inline constexpr std::array<std::string_view, 4> ListItemLogEvent = {"Dress", "Hair_front", "Hair_back",
                                                                     "Jacket"};

// The folder of the saved dolls' preview pictures, under the data directory.
inline constexpr std::string_view PREVIEW_FOLDER = "CaptureImage";
// A saved doll's preview picture: data directory + "/CaptureImage/CameraScreenShot" + id + ".png".
std::string PreviewPath(int id);

} // namespace Vestiary::Utils
