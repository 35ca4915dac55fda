#pragma once
// What must hold after a kill, and after the next start of the game on what the kill left.
//
// Which saves returned: the game moves "player_data_index" past a new doll's id only once the dolls file
// holds that doll, so every id from the run's first new id up to the index as the kill left it, minus one,
// belongs to a save that returned. The dolls the run started with stay too, except the oldest ones the
// run's script deletes. So after a kill the dolls file must hold
//     required = (dolls at the run's start - those the script deletes) + [index at start, index now)
// and nothing beyond required, the deleted ones (a delete the kill cut short) and the index itself (a
// save killed between its file and its counter). Each doll held needs its whole preview picture.
//
// A placed object the run drags is at its old place or at its drop, and every other one kept where it
// was; every photo in the album is whole, and none taken before the run is gone.
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "tools/crash_harness/DataState.h"
#include "tools/crash_harness/Phases.h"

namespace crash {

std::vector<std::string> CheckAfterKill(const DataState& before, const Plan& plan, const DataState& after,
                                        const std::filesystem::path& dataDir);

// What holds of any data directory the game left, however it ended (CheckAfterKill includes it): both
// store files whole and clean, the preferences open and pass their check, every doll held (of what a
// torn file still gives) has its whole preview picture, no id is held twice and no placed copy names a
// doll that is not held.
std::vector<std::string> CheckWhole(const DataState& state, const std::filesystem::path& dataDir);

// Every photo in after's album is whole and none in before's is gone (CheckAfterKill includes it).
std::vector<std::string> CheckAlbum(const DataState& before, const DataState& after);

// After a run that quit normally: the counters the game keeps beside the files agree with them, no
// temporary is left and no store was moved aside. prefs is the run's own dump of its preferences.
std::vector<std::string> CheckAfterRestart(const DataState& files,
                                           const std::map<std::string, long long>& prefs,
                                           const std::vector<std::filesystem::path>& temporaries);

} // namespace crash
