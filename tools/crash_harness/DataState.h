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

// A picture in the photo album: its name, a digest of its bytes (photos are only ever added, perhaps
// renamed, never rewritten) and why it is not a whole PNG, or "".
struct Photo {
    std::string name;
    std::size_t digest = 0;
    std::string problem;
};

// A placed object's rectangle on screen, as the game's object tree reported it.
struct PlacedRect {
    int id = 0;
    double x = 0, y = 0, w = 0, h = 0;
};

struct DataState {
    bool dollsFileExists = false;
    bool placedFileExists = false;
    std::vector<std::string> fileProblems; // a store file that is not whole and clean
    PlayerData dolls;
    PlayerDataCreateInhome placed;
    // The preferences as committed; nullopt when the store could not be opened or failed its check.
    std::optional<std::map<std::string, long long>> prefs;
    std::string prefsProblem;
    std::vector<std::filesystem::path> temporaries;      // "<file>.tmp-<pid>-<n>" anywhere below
    std::vector<std::filesystem::path> corruptStores;    // "prefs.db.corrupt-*": a store the game moved aside
    std::vector<Photo> album;                            // the "Image*.png" photos, by name
    std::vector<std::filesystem::path> albumTemporaries; // swept by the next photo, not at a start
    std::vector<PlacedRect> placedRects;                 // filled from a check run's tree, in scene order

    std::vector<int> DollIds() const;
    long long Pref(const std::string& key, long long fallback = 0) const;
};

// Reads dataDir; scratch is a folder the copy of the preferences may be written to; album, when given, is
// the folder the photos go to.
DataState ReadDataState(const std::filesystem::path& dataDir, const std::filesystem::path& scratch,
                        const std::filesystem::path& album = {});
// The "Image*.png" photos in folder, sorted by name.
std::vector<Photo> ReadAlbum(const std::filesystem::path& folder);
// The "Placed<id>" objects of a dump-tree file that have a rectangle, in the file's order.
std::vector<PlacedRect> ReadPlacedRects(const std::filesystem::path& treeDump);
// The temporaries below folder (also used for the gallery).
std::vector<std::filesystem::path> FindTemporaries(const std::filesystem::path& folder);
// Empty when the file is a whole PNG (signature, IHDR first, every chunk's CRC right, IEND last), else why
// not.
std::string CheckPng(const std::filesystem::path& file);
// A dump-prefs file: every numeric key and its value.
std::optional<std::map<std::string, long long>> ReadPrefsDump(const std::filesystem::path& file);

} // namespace crash
