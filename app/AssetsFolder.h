#pragma once
// Where the authored data lies: --assets when given, else the installed folder beside the program
// (<prefix>/share/vestiary/assets), else the source tree's. A folder counts only when it holds the
// game's data: an empty or half-copied one would start a game with blank texts and no doll.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

struct AssetsSearch {
    std::optional<std::filesystem::path> found;
    std::vector<std::filesystem::path> searched; // every folder looked at, in order
};

AssetsSearch FindAssets(const std::optional<std::filesystem::path>& given);

// The one stderr line for a search that found nothing.
std::string NoAssetsMessage(const AssetsSearch& search);
