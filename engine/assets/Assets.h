#pragma once
// The asset store: authored data under one root folder (assets/ in the tree, --assets at run time).
// Paths are relative to the root with '/' separators ("Data/ItemData/Upper/Upper_01_tshirt.json").
// A path that tries to leave the root (absolute, or with a ".." part) is refused with a warning.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine::Assets {

void SetRoot(std::filesystem::path root); // default: the in-tree assets folder of the build
const std::filesystem::path& Root();

// The full file path for an asset path, or nullopt when the path is refused.
std::optional<std::filesystem::path> Resolve(std::string_view assetPath);
// The whole file, or nullopt when absent or refused; a file that is not a regular one or is larger than
// platform::Files::MAX_DATA_FILE_BYTES is refused with a warning line.
std::optional<std::string> ReadText(std::string_view assetPath);
bool Exists(std::string_view assetPath);

// The files directly in a folder whose names end with extension (e.g. ".json"), as asset paths, in file
// name order (byte-wise), so every run lists them the same way. An absent folder gives an empty list.
std::vector<std::string> ListFolder(std::string_view folder, std::string_view extension = {});

// The folders directly in a folder, as asset paths, in name order. An absent folder gives an empty list.
std::vector<std::string> ListSubfolders(std::string_view folder);

// "Data/ItemData/Upper/Upper_01_tshirt.json" -> "Upper_01_tshirt".
std::string AssetName(std::string_view assetPath);

} // namespace engine::Assets
