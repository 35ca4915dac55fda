/*
 * Plays one seed in a forked child and judges it from the parent. RunSeed empties the seed's
 * folder and forks; in the child PlaySeed drives the game and leaves its output and report in that
 * folder, and the parent waits, then decides from those files and the wait status. Nothing comes
 * back through memory, so a crash costs the report but not the parent. FailureNotes turns a failed
 * outcome into text with commands to repeat it, and RunProgram starts a separate program and hands
 * back the same kind of wait status, which DescribeStatus puts into words.
 */
#include "tools/monkey/SeedRun.h"

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

#include "app/App.h"
#include "game/home/SaveImageToGallary.h"
#include "tools/monkey/Monkey.h"

namespace fs = std::filesystem;

namespace monkey {
namespace {

// Both lie in the seed's folder: the child writes them, the parent reads them once the child has
// ended.
constexpr const char* REPORT = "report.json";
constexpr const char* GAME_ERR = "game.err";
// The screens a run must reach: a run that never left the home screen tested half the game.
constexpr const char* SCREENS[] = {"home", "dress-up"};
constexpr int TAIL_LINES = 12;
// What a sanitizer's report, or the runtime's, begins with.
constexpr const char* REPORT_MARKS[] = {"ERROR: AddressSanitizer", "ERROR: LeakSanitizer",
                                        "runtime error:", "terminate called"};

bool RedirectOutput(const fs::path& output) {
    // The flag closes only this descriptor on exec; the copies dup2 makes on 1 and 2 do not
    // inherit it, so a program started afterwards still writes to the file.
    const int fd = ::open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    return fd >= 0 && ::dup2(fd, 1) >= 0 && ::dup2(fd, 2) >= 0;
}

// In the child: the seed's run on the game, its report saved; the process's exit status.
int PlaySeed(const SeedSettings& settings, unsigned long long seed) {
    const fs::path folder = SeedFolder(settings, seed);
    // No report is saved on this path, so RunSeed words it as "exit status 127 before the run's
    // end".
    if (!RedirectOutput(folder / GAME_ERR)) return 127;
    ::setenv("SDL_VIDEODRIVER", "dummy", 0);
    ::setenv("SDL_AUDIODRIVER", "dummy", 0);
    MonkeyOptions options;
    options.seed = seed;
    options.events = settings.events;
    options.restartEvery = settings.restartEvery;
    options.width = settings.width;
    options.height = settings.height;
    options.work = folder;
    options.dataDir = folder / "data";
    // The album is a folder inside the gallery, while the game itself is given the gallery folder.
    options.album = folder / "gallery" / SaveImageToGallary::ALBUM;
    Monkey monkey(options);
    int status = App::Main(GameArguments(settings, options.dataDir, folder / "gallery"), &monkey);
    // Saved whatever status the game returned, so the parent can tell a run that came to its end
    // from one that was cut off.
    monkey.GetReport().Save(folder / REPORT);
    // Faults turn a clean exit into 1; a status the game set itself is kept.
    if (status == 0 && !monkey.GetReport().faults.empty()) status = 1;
    return status;
}

// Holds no more than count lines at a time, however long the file is; a file that cannot be opened
// gives none.
std::vector<std::string> Tail(const fs::path& file, int count) {
    std::ifstream in(file);
    std::deque<std::string> lines;
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
        if (static_cast<int>(lines.size()) > count) lines.pop_front();
    }
    return {lines.begin(), lines.end()};
}

// The first line of a sanitizer's report in the game's stderr, or "".
std::string SanitizerLine(const fs::path& file) {
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);)
        for (const char* mark : REPORT_MARKS)
            if (line.find(mark) != std::string::npos) return line;
    return "";
}

int CountLines(const fs::path& file) {
    std::ifstream in(file);
    int count = 0;
    for (std::string line; std::getline(in, line);)
        ++count;
    return count;
}

// Arguments are joined without quoting, which leaves the $(mktemp -d) that FailureNotes passes for
// the shell to expand.
std::string Command(const std::vector<std::string>& args) {
    std::string text;
    for (const std::string& arg : args)
        text += (text.empty() ? "" : " ") + arg;
    return text;
}

} // namespace

fs::path SeedFolder(const SeedSettings& settings, unsigned long long seed) {
    return settings.work / ("seed-" + std::to_string(seed));
}

// The folders are used only as text, so FailureNotes can pass shell expressions in their place.
std::vector<std::string> GameArguments(const SeedSettings& settings, const fs::path& dataDir,
                                       const fs::path& galleryDir) {
    std::vector<std::string> args = {"--headless",
                                     "--data-dir",
                                     dataDir.string(),
                                     "--gallery-dir",
                                     galleryDir.string(),
                                     "--size",
                                     std::to_string(settings.width) + "x" + std::to_string(settings.height)};
    if (!settings.assets.empty()) args.insert(args.end(), {"--assets", settings.assets.string()});
    return args;
}

SeedOutcome RunSeed(const SeedSettings& settings, unsigned long long seed) {
    const fs::path folder = SeedFolder(settings, seed);
    std::error_code error;
    // Clears an earlier run's report as well, which could otherwise be loaded as this run's if the
    // child dies before saving.
    fs::remove_all(folder, error);
    SeedOutcome outcome;
    // The condition tests error, not the returned flag, which is also false when the folder
    // already exists.
    if (fs::create_directories(folder / "data", error); error) {
        outcome.problems.push_back("cannot make " + (folder / "data").string() + ": " + error.message());
        return outcome;
    }
    const auto began = std::chrono::steady_clock::now();
    const pid_t child = ::fork();
    if (child == 0) std::exit(PlaySeed(settings, seed)); // exit, not _exit: the leak check runs at exit
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child) {
        outcome.problems.push_back(std::string("the run could not start: ") + std::strerror(errno));
        return outcome;
    }
    outcome.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();

    // Without a report the outcome keeps its zero figures and has no faults, so the status below
    // has to explain the failure.
    const std::optional<Report> report = Report::Load(folder / REPORT);
    if (report) outcome.report = *report;
    outcome.problems = outcome.report.faults;
    // A run with faults exits with 1 as well, so the status is reported only when no fault
    // explains it. A report together with a bad status means the trouble came from the game's own
    // return value or during exit, as a leak report does.
    if (status != 0 && outcome.problems.empty()) {
        std::string problem = "the game ended with " + DescribeStatus(status);
        if (!report) problem += " before the run's end";
        if (std::string line = SanitizerLine(folder / GAME_ERR); !line.empty()) problem += ": " + line;
        outcome.problems.push_back(problem);
    }
    // Asked only of a run with no other problem: one that was cut short may simply not have got to
    // both screens.
    if (report && outcome.problems.empty())
        for (const char* screen : SCREENS)
            if (!outcome.report.sights.count(screen))
                outcome.problems.push_back(std::string("the run never reached the ") + screen + " screen");
    outcome.passed = outcome.problems.empty();
    return outcome;
}

std::string FailureNotes(const SeedSettings& settings, unsigned long long seed, const SeedOutcome& outcome,
                         const fs::path& game, const std::string& monkeyProgram) {
    const fs::path folder = SeedFolder(settings, seed);
    std::ostringstream notes;
    for (const std::string& problem : outcome.problems)
        notes << "  " << problem << "\n";
    notes << "  the game's last lines on stderr (" << (folder / GAME_ERR).string() << "):\n";
    for (const std::string& line : Tail(folder / GAME_ERR, TAIL_LINES))
        notes << "    " << line << "\n";
    const fs::path log = folder / Monkey::EVENT_LOG;
    // The replay gets new data and gallery folders, made by the shell when the command is pasted;
    // with no game path given, the bare program name stands in.
    std::vector<std::string> replay = {game.empty() ? "vestiary" : game.string()};
    for (const std::string& arg : GameArguments(settings, "$(mktemp -d)", "$(mktemp -d)"))
        replay.push_back(arg);
    replay.insert(replay.end(), {"--script", log.string()});
    notes << "  event log: " << log.string() << " (" << CountLines(log) << " lines; the last one ran last)\n"
          << "  replay it:  " << Command(replay) << "\n"
          << "  run it all again:  " << monkeyProgram << " --work " << settings.work.string() << " --seed "
          << seed << " --events " << settings.events << " --restart-every " << settings.restartEvery
          << " --size " << settings.width << "x" << settings.height
          << (settings.assets.empty() ? "" : " --assets " + settings.assets.string()) << "\n";
    return notes.str();
}

// Returns the raw wait status, not an exit code, or -1 when the fork or the wait failed. args must
// start with the program's path, since execv does not search PATH.
int RunProgram(const std::vector<std::string>& args, const fs::path& output) {
    // execv wants writable, null-ended strings. argv points into this copy, so it must not change
    // or go away before the exec.
    std::vector<std::string> owned = args;
    std::vector<char*> argv;
    for (std::string& arg : owned)
        argv.push_back(arg.data());
    argv.push_back(nullptr);
    const pid_t child = ::fork();
    if (child == 0) {
        // _exit here, unlike in RunSeed: this child is still a copy of the parent, and a plain
        // exit would run the parent's exit handlers and flush its buffered output a second time. A
        // failed redirect and a failed exec both give 127.
        if (!RedirectOutput(output)) ::_exit(127);
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child) return -1;
    return status;
}

// Takes the status as waitpid stores it: on Linux 256 reads "exit status 1", and 11 reads "signal
// 11" with the signal's name. RunProgram's -1 is neither kind and falls through to the last line.
std::string DescribeStatus(int status) {
    if (WIFEXITED(status)) return "exit status " + std::to_string(WEXITSTATUS(status));
    if (WIFSIGNALED(status))
        return "signal " + std::to_string(WTERMSIG(status)) + " (" + ::strsignal(WTERMSIG(status)) + ")";
    return "wait status " + std::to_string(status);
}

} // namespace monkey
