#pragma once
// Small helpers of the doll core.
#include <array>
#include <string>
#include <string_view>

namespace Vestiary::Utils {

// The item folder name of a catalog asset: lower-cased, then the first character upper-cased when it is a
// letter a-z ("HAIR_BACK" -> "Hair_back", "3d_hats" -> "3d_hats", "" -> "").
std::string FormatPath(std::string_view assetName);

// "Data/ItemData/" + FormatPath(assetName): the asset folder that lists a catalog's items.
std::string ItemFolder(std::string_view catalogAssetName);

// The CatalogName values whose chosen item is reported one by one when a new doll is saved.
inline constexpr std::array<std::string_view, 4> ListItemLogEvent = {"Dress", "Hair_front", "Hair_back",
                                                                     "Jacket"};

} // namespace Vestiary::Utils
