// monkey --work DIR [--seed N] [--seeds K] [--events N] [--restart-every N] [--size WxH] [--assets DIR]
//        [--game PATH] [--replay]
//
// Plays seeded monkey runs on the game: for each of K seeds from N, thousands of random taps, drags, waits,
// keys and setting changes over both screens and every popup, with the odd restart, each followed by a
// check of the files the game left and of the game started again on them (Monkey.h). Every seed runs in a
// child process of its own, so a crash or a sanitizer report ends that seed's run and not the monkey; its
// folder DIR/seed-N keeps the event log, a play script that repeats the run. --game names the game
// program for the replay command printed on a failure; --replay also plays each passing seed's event log
// with it on fresh folders and fails when the files it leaves differ from the run's. Exit 0 when every
// seed ran to its end with no fault, 1 when one did not, 2 for a bad command line.
#include <chrono>
#include <iostream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "tools/monkey/Glance.h"
#include "tools/monkey/Replay.h"
#include "tools/monkey/Report.h"
#include "tools/monkey/SeedRun.h"

namespace fs = std::filesystem;
using namespace monkey;

namespace {

struct Options {
    SeedSettings run;
    unsigned long long seed = 1;
    int seeds = 1;
    fs::path game;
    bool replay = false;
};

std::optional<Options> ParseOptions(int argc, char** argv) {
    Options options;
    try {
        for (int i = 1; i < argc; ++i) {
            const std::string arg = argv[i];
            if (arg == "--replay") {
                options.replay = true;
                continue;
            }
            if (i + 1 >= argc) return std::nullopt;
            const std::string value = argv[++i];
            if (arg == "--work")
                options.run.work = fs::absolute(value);
            else if (arg == "--seed")
                options.seed = std::stoull(value);
            else if (arg == "--seeds")
                options.seeds = std::stoi(value);
            else if (arg == "--events")
                options.run.events = std::stoi(value);
            else if (arg == "--restart-every")
                options.run.restartEvery = std::stoi(value);
            else if (arg == "--assets")
                options.run.assets = fs::absolute(value);
            else if (arg == "--game")
                options.game = fs::absolute(value);
            else if (arg == "--size") {
                const std::size_t x = value.find('x');
                if (x == std::string::npos) return std::nullopt;
                options.run.width = std::stoi(value.substr(0, x));
                options.run.height = std::stoi(value.substr(x + 1));
            } else
                return std::nullopt;
        }
    } catch (const std::exception&) {
        return std::nullopt;
    }
    if (options.run.work.empty() || options.seeds < 1 || options.run.events < 1 ||
        options.run.restartEvery < 1 || options.run.width < 1 || options.run.height < 1 ||
        (options.replay && options.game.empty()))
        return std::nullopt;
    return options;
}

std::string Joined(const std::vector<std::string>& parts) {
    std::string text;
    for (const std::string& part : parts)
        text += (text.empty() ? "" : ", ") + part;
    return text;
}

// "home 9, dress-up 7, ..." in Sights() order, and the sights that never came up.
std::string Sighted(const std::map<std::string, int>& counts) {
    std::vector<std::string> seen, never;
    for (const std::string& sight : Sights()) {
        auto found = counts.find(sight);
        if (found == counts.end() || found->second == 0)
            never.push_back(sight);
        else
            seen.push_back(sight + " " + std::to_string(found->second));
    }
    return "came up: " + (seen.empty() ? "nothing" : Joined(seen)) +
           (never.empty() ? "" : "; never: " + Joined(never));
}

// How the events fell between the two screens.
std::string Share(const Report& report) {
    auto looks = [&](const char* sight) {
        auto found = report.looks.find(sight);
        return std::to_string(found == report.looks.end() ? 0 : found->second);
    };
    return "events on home " + looks("home") + ", on dress-up " + looks("dress-up");
}

std::string PlayTime(long long frames) {
    std::ostringstream text;
    text.precision(1);
    text << std::fixed << frames / 3600.0 << " min of play";
    return text.str();
}

} // namespace

int main(int argc, char** argv) {
    std::cout << std::unitbuf; // one line a seed as it ends, also into a file
    std::optional<Options> parsed = ParseOptions(argc, argv);
    if (!parsed) {
        std::cerr << "usage: monkey --work DIR [--seed N] [--seeds K] [--events N] [--restart-every N] "
                     "[--size WxH] [--assets DIR] [--game PATH] [--replay]\n";
        return 2;
    }
    const Options& options = *parsed;
    const auto began = std::chrono::steady_clock::now();
    Report total;
    int failed = 0;
    for (unsigned long long seed = options.seed; seed < options.seed + options.seeds; ++seed) {
        SeedOutcome outcome = RunSeed(options.run, seed);
        if (outcome.passed && options.replay) {
            for (const std::string& difference : ReplayDifferences(options.run, seed, options.game))
                outcome.problems.push_back("the replay differs: " + difference);
            outcome.passed = outcome.problems.empty();
        }
        const Report& report = outcome.report;
        std::cout << (outcome.passed ? "" : "FAILED ") << "seed " << seed << ": " << report.events
                  << " events, " << report.restarts << " restarts, " << report.frames << " frames ("
                  << PlayTime(report.frames) << "), " << static_cast<int>(outcome.seconds) << " s; "
                  << Share(report) << "; " << Sighted(report.sights) << "\n";
        total.events += report.events;
        total.restarts += report.restarts;
        total.frames += report.frames;
        for (const auto& [sight, count] : report.sights)
            total.sights[sight] += count;
        for (const auto& [sight, count] : report.looks)
            total.looks[sight] += count;
        for (const auto& [line, count] : report.logged)
            total.logged[line] += count;
        if (!outcome.passed) {
            ++failed;
            std::cout << FailureNotes(options.run, seed, outcome, options.game, argv[0]);
        }
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    std::cout << "monkey: " << options.seeds << " seeds from " << options.seed << ", " << total.events
              << " events, " << total.restarts << " restarts, " << total.frames << " frames ("
              << PlayTime(total.frames) << "), " << static_cast<int>(seconds) << " s; " << Share(total)
              << "; " << (failed ? std::to_string(failed) + " failed" : std::string("no fault")) << "; "
              << Sighted(total.sights) << "\n";
    for (const auto& [line, count] : total.logged)
        std::cout << "  logged " << count << " times: " << line << "\n";
    return failed ? 1 : 0;
}
