#pragma once
// One seed's monkey run in a child process of its own, and how it ended. The seed's folder holds what
// the run leaves: the event log ("events.play", a play script that repeats the run), the game's data
// directory and gallery, its stderr ("game.err", where a sanitizer writes its report), the check's dumps
// and the report ("report.json", written only when the run got to its end).
#include <filesystem>
#include <string>
#include <vector>

#include "tools/monkey/Report.h"

namespace monkey {

struct SeedSettings {
    std::filesystem::path work;   // the seeds' folders go here
    std::filesystem::path assets; // empty: the game's own search
    int events = 1000;
    int restartEvery = 400;
    int width = 720, height = 1280;
};

struct SeedOutcome {
    bool passed = false;
    std::vector<std::string> problems; // the faults, how the process ended when it was not well
    Report report;                     // empty when the run never wrote one
    double seconds = 0;
};

std::filesystem::path SeedFolder(const SeedSettings& settings, unsigned long long seed);
// The game's options for a headless run of these settings on these folders.
std::vector<std::string> GameArguments(const SeedSettings& settings, const std::filesystem::path& dataDir,
                                       const std::filesystem::path& galleryDir);

// Empties the seed's folder and plays the seed in a child process.
SeedOutcome RunSeed(const SeedSettings& settings, unsigned long long seed);

// For a failed seed: what went wrong, the last lines the game wrote to stderr, and the commands that
// replay its event log with the game program and play the whole run again.
std::string FailureNotes(const SeedSettings& settings, unsigned long long seed, const SeedOutcome& outcome,
                         const std::filesystem::path& game, const std::string& monkeyProgram);

// Runs a program with its stdout and stderr into output; its wait status.
int RunProgram(const std::vector<std::string>& args, const std::filesystem::path& output);
// "exit status 1", "signal 6 (Aborted)", from a wait status.
std::string DescribeStatus(int status);

} // namespace monkey
