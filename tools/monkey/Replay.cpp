#include "tools/monkey/Replay.h"

#include <functional>
#include <map>

#include "platform/storage/Files.h"
#include "tools/monkey/Monkey.h"
#include "tools/monkey/RestartCheck.h"

namespace fs = std::filesystem;

namespace monkey {
namespace {

constexpr const char* CHECK_PREFS = RestartCheck::PREFS_DUMP;
constexpr const char* LOG_FILE = "vestiary.log";

// Every file below the folders (the log left out), by its path from the seed's folder, to its bytes'
// digest; and the check's preference dump.
std::map<std::string, std::size_t> Snapshot(const fs::path& folder) {
    std::map<std::string, std::size_t> files;
    std::error_code error;
    for (const char* part : {"data", "gallery"}) {
        if (!fs::exists(folder / part, error)) continue;
        for (fs::recursive_directory_iterator it(folder / part, error), end; !error && it != end;
             it.increment(error)) {
            if (!it->is_regular_file() || it->path().filename().string().starts_with(LOG_FILE)) continue;
            files[fs::relative(it->path(), folder).string()] =
                std::hash<std::string>{}(platform::Files::ReadAll(it->path()).value_or(""));
        }
    }
    files[CHECK_PREFS] =
        std::hash<std::string>{}(platform::Files::ReadAll(folder / CHECK_PREFS).value_or(""));
    return files;
}

} // namespace

std::vector<std::string> ReplayDifferences(const SeedSettings& settings, unsigned long long seed,
                                           const fs::path& game) {
    const fs::path folder = SeedFolder(settings, seed);
    const fs::path again = folder / "replay";
    std::error_code error;
    fs::remove_all(again, error);
    fs::create_directories(again / "data", error);
    // Taken first: the log's check lines write their dump into the seed's folder again, so the run's
    // is kept aside meanwhile and the replay's moved beside the replay's files.
    const std::map<std::string, std::size_t> run = Snapshot(folder);
    const fs::path kept = again / ("run-" + std::string(CHECK_PREFS));
    fs::copy_file(folder / CHECK_PREFS, kept, error);

    std::vector<std::string> args = {game.string()};
    for (const std::string& arg : GameArguments(settings, again / "data", again / "gallery"))
        args.push_back(arg);
    args.insert(args.end(), {"--script", (folder / Monkey::EVENT_LOG).string()});
    const int status = RunProgram(args, again / "game.err");
    fs::rename(folder / CHECK_PREFS, again / CHECK_PREFS, error);
    fs::rename(kept, folder / CHECK_PREFS, error);
    if (status != 0)
        return {"the game ended with " + DescribeStatus(status) + " (" + (again / "game.err").string() + ")"};

    const std::map<std::string, std::size_t> replayed = Snapshot(again);
    std::vector<std::string> differences;
    for (const auto& [file, digest] : run) {
        auto found = replayed.find(file);
        if (found == replayed.end())
            differences.push_back(file + " is missing");
        else if (found->second != digest)
            differences.push_back(file + " is not the same");
    }
    for (const auto& [file, digest] : replayed)
        if (!run.count(file)) differences.push_back(file + " was not there in the run");
    return differences;
}

} // namespace monkey
