#pragma once
// Proof that an event log repeats its run: the seed's log played by the game program itself on fresh
// folders must leave the same files as the monkey's run left (the data directory but its log, the
// gallery, the last check's preference dump), byte for byte.
#include <filesystem>
#include <string>
#include <vector>

#include "tools/monkey/SeedRun.h"

namespace monkey {

// Empty when the replay left what the run left; else each difference, or how the replay failed.
std::vector<std::string> ReplayDifferences(const SeedSettings& settings, unsigned long long seed,
                                           const std::filesystem::path& game);

} // namespace monkey
