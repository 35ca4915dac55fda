#pragma once
// Small helpers of the doll core.
#include <string>
#include <string_view>

namespace Vestiary::Utils {

// The item folder name of a catalog asset: lower-cased, then the first character upper-cased when it is a
// letter a-z ("HAIR_BACK" -> "Hair_back", "3d_hats" -> "3d_hats", "" -> "").
std::string FormatPath(std::string_view assetName);

// "Data/ItemData/" + FormatPath(assetName): the asset folder that lists a catalog's items.
std::string ItemFolder(std::string_view catalogAssetName);

} // namespace Vestiary::Utils
