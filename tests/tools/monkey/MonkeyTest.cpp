// The monkey's feed on a scene of its own, its commands taken but not run: it starts with the settings
// that make a run repeat, writes every command to its event log before giving it, and ends the run as
// stuck once nothing could be pressed for long, but never while a control is there.
#include <fstream>
#include <unistd.h>

#include "engine/ui/Button.h"
#include "tests/engine/ui/UIFixture.h"
#include "tools/monkey/Monkey.h"

namespace {

namespace fs = std::filesystem;

class MonkeyTest : public UIFixture {
protected:
    void SetUp() override {
        UIFixture::SetUp();
        options.work = fs::temp_directory_path() / ("monkey-feed-" + std::to_string(::getpid()));
        fs::create_directories(options.work);
        options.dataDir = options.work / "data";
        options.album = options.work / "album";
        options.events = 100000;
        options.restartEvery = 1000000; // no restart in these few hundred commands
    }
    void TearDown() override {
        fs::remove_all(options.work);
        UIFixture::TearDown();
    }

    // Takes up to count commands; how many it got before the feed ended.
    static int Take(monkey::Monkey& feed, int count, std::vector<ScriptCommand>* taken = nullptr) {
        for (int i = 0; i < count; ++i) {
            std::optional<ScriptCommand> command = feed.Next();
            if (!command) return i;
            if (taken) taken->push_back(*command);
        }
        return count;
    }

    static std::vector<std::string> Lines(const fs::path& file) {
        std::vector<std::string> lines;
        std::ifstream in(file);
        for (std::string line; std::getline(in, line);)
            lines.push_back(line);
        return lines;
    }

    monkey::MonkeyOptions options;
};

TEST_F(MonkeyTest, EveryCommandIsInTheEventLogBeforeItIsGiven) {
    options.seed = 4;
    monkey::Monkey feed(options);
    std::vector<ScriptCommand> taken;
    ASSERT_EQ(Take(feed, 3, &taken), 3);
    EXPECT_EQ(taken[0].kind, CommandKind::Sim);
    EXPECT_EQ(taken[0].word + " " + taken[0].text, "language Russian");
    EXPECT_EQ(taken[1].word, "clock");
    EXPECT_EQ(taken[2].kind, CommandKind::Frames);
    ASSERT_EQ(Take(feed, 50, &taken), 50);
    const std::vector<std::string> lines = Lines(feed.EventLog());
    for (const ScriptCommand& command : taken) {
        ASSERT_LE(command.line, static_cast<int>(lines.size()));
        EXPECT_EQ(lines[command.line - 1].rfind(command.name, 0), 0u)
            << "line " << command.line << " is " << lines[command.line - 1] << ", given " << command.name;
    }
}

TEST_F(MonkeyTest, NothingToPressForLongIsAStuckGameAndAControlIsNot) {
    monkey::Monkey bare(options);
    const int given = Take(bare, 2000);
    EXPECT_LT(given, 2000) << "the run went on with nothing to press";
    ASSERT_EQ(bare.GetReport().faults.size(), 1u);
    EXPECT_EQ(bare.GetReport().faults.front().rfind("stuck: no control to press for ", 0), 0u)
        << bare.GetReport().faults.front();
    EXPECT_EQ(Lines(bare.EventLog()).back(), "# FAULT: " + bare.GetReport().faults.front());

    Panel("OnClickOK", nullptr, 300, 600, 120, 60)->GetGameObject().AddComponent<engine::Button>();
    monkey::Monkey busy(options);
    EXPECT_EQ(Take(busy, 2000), 2000);
    EXPECT_TRUE(busy.GetReport().faults.empty());
}

} // namespace
