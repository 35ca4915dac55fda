#pragma once
// What a data directory holds, read from outside the game: the two store files, the preview pictures,
// the preferences (from a copy, so the game's own recovery of the log still runs at its next start) and
// the temporaries that interrupted writes left behind.
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "game/persistence/SaveRecords.h"

namespace crash {

struct DataState {
    bool dollsFileExists = false;
    bool placedFileExists = false;
    std::vector<std::string> fileProblems; // a store file that is not whole and clean
    PlayerData dolls;
    PlayerDataCreateInhome placed;
    // The preferences as committed; nullopt when the store could not be opened or failed its check.
    std::optional<std::map<std::string, long long>> prefs;
    std::string prefsProblem;
    std::vector<std::filesystem::path> temporaries;   // "<file>.tmp-<pid>-<n>" anywhere below
    std::vector<std::filesystem::path> corruptStores; // "prefs.db.corrupt-*": a store the game moved aside

    std::vector<int> DollIds() const;
    long long Pref(const std::string& key, long long fallback = 0) const;
};

// Reads dataDir; scratch is a folder the copy of the preferences may be written to.
DataState ReadDataState(const std::filesystem::path& dataDir, const std::filesystem::path& scratch);
// The temporaries below folder (also used for the gallery).
std::vector<std::filesystem::path> FindTemporaries(const std::filesystem::path& folder);
// Empty when the file is a whole PNG (signature, IHDR first, every chunk's CRC right, IEND last), else why
// not.
std::string CheckPng(const std::filesystem::path& file);
// A dump-prefs file: every numeric key and its value.
std::optional<std::map<std::string, long long>> ReadPrefsDump(const std::filesystem::path& file);

} // namespace crash
