// A seed whose game does not end well is a failure that names how it ended and how to play it again.
#include <gtest/gtest.h>

#include <unistd.h>

#include "tools/monkey/SeedRun.h"

namespace {

namespace fs = std::filesystem;

TEST(SeedRunTest, AGameThatEndsBadlyFailsItsSeedWithTheWayToReplayIt) {
    monkey::SeedSettings settings;
    settings.work = fs::temp_directory_path() / ("monkey-seed-" + std::to_string(::getpid()));
    settings.assets = settings.work / "no-assets-here"; // the game refuses to start: exit status 2
    settings.events = 50;
    const monkey::SeedOutcome outcome = monkey::RunSeed(settings, 5);
    EXPECT_FALSE(outcome.passed);
    ASSERT_EQ(outcome.problems.size(), 1u);
    EXPECT_EQ(outcome.problems.front(), "the game ended with exit status 2");

    const std::string notes = monkey::FailureNotes(settings, 5, outcome, "/bin/vestiary", "monkey");
    const fs::path folder = settings.work / "seed-5";
    for (const std::string& part : std::vector<std::string>{
             "the game ended with exit status 2", "vestiary: ", (folder / "events.play").string(),
             "/bin/vestiary --headless --data-dir $(mktemp -d)",
             "--script " + (folder / "events.play").string(),
             "monkey --work " + settings.work.string() + " --seed 5 --events 50"})
        EXPECT_NE(notes.find(part), std::string::npos) << part << " in:\n" << notes;
    fs::remove_all(settings.work);
}

} // namespace
