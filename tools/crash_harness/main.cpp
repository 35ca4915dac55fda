// crash_harness --game PATH --work DIR [--assets DIR] [--kills N] [--seed N]
//
// Plays the save, edit, delete, place, drag and photo loop on the real game, headless, and kills it with
// SIGKILL at seeded random moments; after every kill it inspects what the kill left (Checks.h says which
// saves must have survived and why), starts the game again on it with a checking script, and inspects again.
// The first loop run is never killed: it measures how long a whole run takes and how many files it writes.
// Half the kills then fall anywhere in that span, start-up included; the other half a few milliseconds
// after a file write of the run has begun (one chosen at random), since a write and the counters that
// follow it last only milliseconds of a run and a kill anywhere would seldom find them. Exit 0 when every
// check held, 1 when one failed (the data directory is kept in DIR), 2 for a bad command line.
#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <sys/inotify.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

#include "tools/crash_harness/Checks.h"
#include "tools/crash_harness/DataState.h"
#include "tools/crash_harness/Phases.h"

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using namespace crash;

namespace {

// Marks a work folder as the harness's own, so a later run may empty it.
constexpr const char* WORK_MARK = ".crash-harness";
// How long after a write began a kill aimed at it may come: the write, its flushes and the counters after it.
constexpr double MAX_WRITE_DELAY = 0.004;
// The simulated services stay out of the way: no ad, consent or rating prompt covers what the loop taps.
constexpr const char* SIM_SETTINGS = R"({"language": "English", "ads.interstitial": "nofill",
 "ads.rewarded": "nofill", "ads.appopen": "nofill", "remote.rating_popup": "false"})";

struct Options {
    fs::path game, work, assets;
    int kills = 20;
    unsigned long long seed = 1;
};

std::optional<Options> ParseOptions(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (i + 1 >= argc) return std::nullopt;
        const std::string value = argv[++i];
        if (arg == "--game")
            options.game = value;
        else if (arg == "--work")
            options.work = value;
        else if (arg == "--assets")
            options.assets = value;
        else if (arg == "--kills")
            options.kills = std::stoi(value);
        else if (arg == "--seed")
            options.seed = std::stoull(value);
        else
            return std::nullopt;
    }
    if (options.game.empty() || options.work.empty() || options.kills < 1) return std::nullopt;
    return options;
}

// When to kill a run: at a time, or a delay after the n-th file write began; never when neither is set.
struct KillMoment {
    std::optional<double> afterSeconds;
    int atWrite = 0; // 1 for the first write
    double writeDelay = 0;
    std::string Describe() const;
};

struct RunResult {
    bool killed = false;
    int status = 0; // the exit status when not killed
    double seconds = 0;
    int writes = 0; // files the run began to write (temporaries made) before it ended
};

std::string KillMoment::Describe() const {
    if (atWrite > 0)
        return std::to_string(static_cast<int>(writeDelay * 1e6)) + " us after write " +
               std::to_string(atWrite);
    return "at " + std::to_string(static_cast<int>(afterSeconds.value_or(0) * 1000)) + " ms";
}

// Counts the files a run begins to write: every write makes a temporary beside its file first.
class WriteWatch {
public:
    WriteWatch(const std::vector<fs::path>& folders) : _fd(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
        for (const fs::path& folder : folders)
            if (_fd >= 0) ::inotify_add_watch(_fd, folder.c_str(), IN_CREATE);
    }
    ~WriteWatch() {
        if (_fd >= 0) ::close(_fd);
    }
    WriteWatch(const WriteWatch&) = delete;
    WriteWatch& operator=(const WriteWatch&) = delete;
    // The writes begun since the last call.
    int Poll() {
        alignas(inotify_event) char buffer[4096];
        int began = 0;
        for (ssize_t got; _fd >= 0 && (got = ::read(_fd, buffer, sizeof buffer)) > 0;) {
            for (char* at = buffer; at < buffer + got;) {
                const auto* event = reinterpret_cast<const inotify_event*>(at);
                if (event->len > 0 && std::strstr(event->name, ".tmp-")) ++began;
                at += sizeof(inotify_event) + event->len;
            }
        }
        return began;
    }

private:
    int _fd;
};

class Harness {
public:
    explicit Harness(Options options) : _options(std::move(options)), _random(_options.seed) {}

    int Run();

private:
    fs::path DataDir() const { return _options.work / "data"; }
    fs::path Scratch() const { return _options.work / "scratch"; }
    fs::path Gallery() const { return _options.work / "gallery"; }
    fs::path Album() const { return Gallery() / "GalleryTest"; }
    DataState ReadState() const { return ReadDataState(DataDir(), Scratch(), Album()); }
    // After a whole run: how far the dragged object's record moved for each pixel of the drag. A press
    // that fell on a see-through part of every object under it moves none, which is counted.
    void LearnDragScale(const Plan& plan, const DataState& before, const DataState& after);
    RunResult Play(const std::string& name, const std::string& script, const KillMoment& kill);
    bool Fail(const std::string& when, const std::vector<std::string>& problems);
    // Starts the game on what is there and checks it; fills state with the files and the game's prefs.
    bool CheckRestart(const std::string& when, DataState& state);
    std::string Tail(const std::string& name) const;

    Options _options;
    std::mt19937_64 _random;
    std::map<std::string, int> _warnings; // warning lines of the check runs, by text
    int _temporariesSwept = 0;
    double _unitsPerPixelX = 0, _unitsPerPixelY = 0;
    int _dragsMoved = 0, _dragsMissed = 0; // of whole runs
};

void Harness::LearnDragScale(const Plan& plan, const DataState& before, const DataState& after) {
    if (plan.drag.candidates.empty()) return;
    bool candidateLeft = false;
    for (const ItemDataInHome& item : after.placed.ListItemData) {
        for (const ItemDataInHome& was : before.placed.ListItemData) {
            if (was.Id != item.Id || std::find(plan.drag.candidates.begin(), plan.drag.candidates.end(),
                                               item.Id) == plan.drag.candidates.end())
                continue;
            candidateLeft = true;
            if (item.Position.x == was.Position.x || item.Position.y == was.Position.y) continue;
            if (_unitsPerPixelX == 0) {
                _unitsPerPixelX = (item.Position.x - was.Position.x) / plan.drag.dx;
                _unitsPerPixelY = (item.Position.y - was.Position.y) / plan.drag.dy;
            }
            ++_dragsMoved;
            return;
        }
    }
    // All of them may have gone with a clear or a deleted doll; else the press fell on a see-through part.
    if (candidateLeft) ++_dragsMissed;
}

RunResult Harness::Play(const std::string& name, const std::string& script, const KillMoment& kill) {
    const fs::path scriptFile = _options.work / (name + ".play");
    std::ofstream(scriptFile) << script;
    std::vector<std::string> args = {_options.game.string(),
                                     "--headless",
                                     "--data-dir",
                                     DataDir().string(),
                                     "--gallery-dir",
                                     Gallery().string(),
                                     "--sim",
                                     (_options.work / "sim.json").string(),
                                     "--script",
                                     scriptFile.string()};
    if (!_options.assets.empty()) args.insert(args.end(), {"--assets", _options.assets.string()});
    std::vector<char*> argv;
    for (std::string& arg : args)
        argv.push_back(arg.data());
    argv.push_back(nullptr);
    const std::string out = (_options.work / (name + ".out")).string();
    const std::string err = (_options.work / (name + ".err")).string();

    std::error_code error;
    fs::create_directories(DataDir() / "CaptureImage", error);
    fs::create_directories(Album(), error);
    WriteWatch watch({DataDir(), DataDir() / "CaptureImage", Album()});
    const Clock::time_point began = Clock::now();
    const pid_t child = ::fork();
    if (child == 0) {
        const int outFd = ::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        const int errFd = ::open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (outFd < 0 || errFd < 0 || ::dup2(outFd, 1) < 0 || ::dup2(errFd, 2) < 0) ::_exit(127);
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    RunResult result;
    if (child < 0) {
        result.status = -1;
        return result;
    }
    int status = 0;
    std::optional<double> killAt = kill.afterSeconds;
    for (;;) {
        const pid_t done = ::waitpid(child, &status, WNOHANG);
        const double elapsed = std::chrono::duration<double>(Clock::now() - began).count();
        const int writesBefore = result.writes;
        result.writes += watch.Poll();
        if (kill.atWrite > writesBefore && kill.atWrite <= result.writes) killAt = elapsed + kill.writeDelay;
        if (done == child) {
            result.seconds = elapsed;
            break;
        }
        if (killAt && elapsed >= *killAt) {
            ::kill(child, SIGKILL);
            ::waitpid(child, &status, 0);
            result.seconds = elapsed;
            break;
        }
        std::this_thread::sleep_for(std::chrono::microseconds(killAt ? 20 : 100));
    }
    result.killed = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    result.status =
        WIFEXITED(status) ? WEXITSTATUS(status) : 128 + (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
    return result;
}

std::string Harness::Tail(const std::string& name) const {
    std::ifstream in(_options.work / (name + ".err"));
    std::string line, text;
    while (std::getline(in, line))
        text += "    " + line + "\n";
    return text;
}

bool Harness::Fail(const std::string& when, const std::vector<std::string>& problems) {
    std::cout << "FAILED " << when << " (seed " << _options.seed << "):\n";
    for (const std::string& problem : problems)
        std::cout << "  " << problem << "\n";
    std::cout << "  the data directory is kept in " << DataDir() << "\n";
    return false;
}

bool Harness::CheckRestart(const std::string& when, DataState& state) {
    const fs::path dump = _options.work / "check-prefs.json";
    const fs::path tree = _options.work / "check-tree.json";
    fs::remove(dump);
    fs::remove(tree);
    DataState files = ReadState();
    const RunResult run = Play("check", CheckScript(files, dump.string(), tree.string()), {});
    if (run.status != 0)
        return Fail(when + ": the start after it",
                    {"exit status " + std::to_string(run.status) + "\n" + Tail("check")});
    std::ifstream err(_options.work / "check.err");
    std::vector<std::string> problems;
    for (std::string line; std::getline(err, line);) {
        if (line.find("[Error]") != std::string::npos) problems.push_back("the start logged: " + line);
        if (const std::size_t at = line.find("[Warning] "); at != std::string::npos)
            ++_warnings[line.substr(at + 10)];
    }
    std::optional<std::map<std::string, long long>> prefs = ReadPrefsDump(dump);
    if (!prefs) problems.push_back("the check run wrote no preferences");
    const std::vector<fs::path> temporaries = FindTemporaries(DataDir());
    if (prefs) {
        std::vector<std::string> more = CheckAfterRestart(ReadState(), *prefs, temporaries);
        problems.insert(problems.end(), more.begin(), more.end());
    }
    if (!problems.empty()) return Fail(when + ": the start after it", problems);
    state = files;
    state.prefs = *prefs;
    state.placedRects = ReadPlacedRects(tree);
    return true;
}

int Harness::Run() {
    std::error_code error;
    if (fs::exists(_options.work, error) && !fs::is_empty(_options.work, error) &&
        !fs::exists(_options.work / WORK_MARK, error)) {
        std::cerr << "crash_harness: " << _options.work << " is not empty and not a harness folder\n";
        return 2;
    }
    fs::remove_all(_options.work, error);
    fs::create_directories(_options.work, error);
    std::ofstream(_options.work / WORK_MARK) << "made by crash_harness; emptied by its next run\n";
    std::ofstream(_options.work / "sim.json") << SIM_SETTINGS;
    const Clock::time_point began = Clock::now();

    RunResult setup = Play("setup", SetupScript(), {});
    if (setup.status != 0)
        return Fail("the setup run", {"exit status " + std::to_string(setup.status) + "\n" + Tail("setup")}),
               1;
    DataState state;
    if (!CheckRestart("the setup run", state)) return 1;

    double runSeconds = 0;
    int runWrites = 0;
    int kills = 0, finished = 0, runIndex = 0, temporariesLeft = 0, albumTemporaries = 0;
    while (kills < _options.kills) {
        Plan plan;
        plan.runIndex = runIndex;
        plan.random = &_random;
        plan.unitsPerPixelX = _unitsPerPixelX;
        plan.unitsPerPixelY = _unitsPerPixelY;
        const std::string script = LoopScript(state, plan);
        // The first run is whole; later ones die within the longest whole run seen, or just after one of
        // its writes began.
        KillMoment kill;
        if (runSeconds > 0 && runWrites > 0 && runIndex % 2 == 0) {
            kill.atWrite = std::uniform_int_distribution<int>(1, runWrites)(_random);
            kill.writeDelay = std::uniform_real_distribution<double>(0, MAX_WRITE_DELAY)(_random);
        } else if (runSeconds > 0) {
            kill.afterSeconds = std::uniform_real_distribution<double>(0, runSeconds)(_random);
        }
        const RunResult run = Play("loop", script, kill);
        const std::string when =
            "run " + std::to_string(runIndex) + (run.killed ? " killed " + kill.Describe() : " (whole)");
        ++runIndex;
        if (!run.killed && run.status != 0)
            return Fail(when, {"the loop script stopped with status " + std::to_string(run.status) + "\n" +
                               Tail("loop")}),
                   1;
        if (run.killed) {
            ++kills;
        } else {
            ++finished;
            runSeconds = std::max(runSeconds, run.seconds);
            runWrites = std::max(runWrites, run.writes);
        }
        const DataState after = ReadState();
        temporariesLeft += static_cast<int>(after.temporaries.size());
        albumTemporaries = static_cast<int>(after.albumTemporaries.size());
        if (std::vector<std::string> problems = CheckAfterKill(state, plan, after, DataDir());
            !problems.empty())
            return Fail(when, problems), 1;
        if (!run.killed) LearnDragScale(plan, state, after);
        if (!CheckRestart(when, state)) return 1;
        std::cout << when << ": " << after.DollIds().size() << " dolls, " << after.placed.ListItemData.size()
                  << " placed, " << (plan.drag.candidates.empty() ? "no drag, " : "one dragged, ")
                  << after.album.size() << " photos, " << after.temporaries.size()
                  << " temporaries left, all checks held\n";
    }
    _temporariesSwept = temporariesLeft;
    // Without one drag that moved its object the checks of the drag's record would hold for no drag at all.
    if (_dragsMoved == 0)
        return Fail("the whole runs",
                    {"no drag moved a placed object (" + std::to_string(_dragsMissed) + " missed)"}),
               1;
    const double seconds = std::chrono::duration<double>(Clock::now() - began).count();
    std::cout << "crash_harness: " << kills << " kills survived, " << finished << " whole runs, seed "
              << _options.seed << ", " << static_cast<int>(seconds) << " s; nothing lost; "
              << _temporariesSwept << " temporaries left by kills, all swept at the next start; "
              << albumTemporaries << " in the album, left for its next photo to sweep; " << _dragsMoved
              << " whole runs' drags moved an object, " << _dragsMissed << " missed; a drag pixel moves a "
              << "record by (" << _unitsPerPixelX << ", " << _unitsPerPixelY << ")\n";
    for (const auto& [line, count] : _warnings)
        std::cout << "  warning at restarts, " << count << " times: " << line << "\n";
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    std::cout << std::unitbuf; // progress lines show as they come, also into a file
    std::optional<Options> options = ParseOptions(argc, argv);
    if (!options) {
        std::cerr << "usage: crash_harness --game PATH --work DIR [--assets DIR] [--kills N] [--seed N]\n";
        return 2;
    }
    return Harness(std::move(*options)).Run();
}
