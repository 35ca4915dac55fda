#pragma once
// What the monkey checks at each restart of its run, and at its end, which restarts once more. The game
// quit as a player would, so nothing may be left half done:
//   Begin   before the game starts again, on the files the quit left: both store files whole and clean,
//           the preferences open and pass their check, every doll's preview a whole picture, no copy of a
//           doll that is gone, no temporary beside any file, every photo whole and none taken before lost.
//           It gives the lines that start the game on those files and expect every doll's tile and every
//           placed object to show again, then dump the preferences and the object tree.
//   End     once those lines have run: the counters agree with the files and the start left no temporary.
// The crash harness's checks (tools/crash_harness/Checks.h) do the work.
#include <filesystem>
#include <string>
#include <vector>

#include "tools/crash_harness/DataState.h"

namespace monkey {

class RestartCheck {
public:
    static constexpr const char* PREFS_DUMP = "check-prefs.json"; // in work
    static constexpr const char* TREE_DUMP = "check-tree.json";
    // work holds the dumps and the scratch copy of the preferences; album is the gallery's photo folder.
    RestartCheck(std::filesystem::path dataDir, std::filesystem::path album, std::filesystem::path work);

    std::vector<std::string> Begin(std::vector<std::string>& lines);
    std::vector<std::string> End();

private:
    crash::DataState Read() const;

    std::filesystem::path _dataDir, _album, _work;
    crash::DataState _files;  // as the last quit left them
    crash::DataState _photos; // at the check before, for the album's
};

} // namespace monkey
