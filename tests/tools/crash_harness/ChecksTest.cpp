// The harness's checks on small data directories: each way a kill could lose or invent data is named,
// and what a kill may rightly leave is not.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "platform/storage/PngWriter.h"
#include "tools/crash_harness/Checks.h"

namespace {

namespace fs = std::filesystem;
using namespace crash;

class CrashChecksTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("crash-checks-" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir / "CaptureImage");
        std::vector<std::uint8_t> pixels(4 * 4 * 4, 128);
        png = platform::EncodePng(4, 4, 16, pixels.data());
    }
    void TearDown() override { fs::remove_all(dir); }

    fs::path Preview(int id) const {
        return dir / "CaptureImage" / ("CameraScreenShot" + std::to_string(id) + ".png");
    }
    void WritePreview(int id, std::size_t bytes) const {
        std::ofstream(Preview(id), std::ios::binary)
            .write(reinterpret_cast<const char*>(png.data()),
                   static_cast<std::streamsize>(std::min(bytes, png.size())));
    }
    // The state with these dolls, a whole preview for each, and "player_data_index" = index.
    DataState State(const std::vector<int>& ids, long long index) const {
        DataState state;
        state.dollsFileExists = state.placedFileExists = true;
        for (int id : ids) {
            UserDataInGame doll;
            doll.Id = id;
            doll.PreviewPath = Preview(id).string();
            state.dolls.ListData.push_back(doll);
            state.dolls.SaveIds.push_back(id);
            WritePreview(id, png.size());
        }
        state.prefs = std::map<std::string, long long>{{"player_data_index", index}};
        return state;
    }

    fs::path dir;
    std::vector<std::uint8_t> png;
};

// The run started with dolls 0 and 1 (next id 2) and its script deletes doll 0.
TEST_F(CrashChecksTest, AKillMayCutAStepShortButNeverLoseOrInventADoll) {
    const DataState before = State({0, 1}, 2);
    Plan plan;
    plan.deleted = {0};
    struct Case {
        const char* what;
        std::vector<int> held;
        long long index;
        std::string problem; // "" when the state is one a kill may leave
    } cases[] = {
        {"the run went on past its save", {1, 2}, 3, ""},
        {"killed before the delete's file", {0, 1}, 2, ""},
        {"killed between a save's file and its counter", {1, 2}, 2, ""},
        {"a save that returned is missing", {1}, 3, "doll 2 was saved but is lost"},
        {"a doll the run kept is missing", {2}, 3, "doll 1 was saved but is lost"},
        {"a doll nobody saved", {1, 2, 5}, 3, "doll 5 is held but was never saved"},
    };
    for (const Case& c : cases) {
        const std::vector<std::string> problems = CheckAfterKill(before, plan, State(c.held, c.index), dir);
        if (c.problem.empty()) {
            EXPECT_TRUE(problems.empty()) << c.what << ": " << (problems.empty() ? "" : problems.front());
        } else {
            ASSERT_EQ(problems.size(), 1u) << c.what;
            EXPECT_EQ(problems.front(), c.problem) << c.what;
        }
    }
}

TEST_F(CrashChecksTest, ACutPreviewAndACopyOfAGoneDollAreNamed) {
    const DataState before = State({0, 1}, 2);
    Plan plan;
    plan.deleted = {0};
    DataState after = State({1, 2}, 3);
    WritePreview(2, png.size() - 5);
    ItemDataInHome copy;
    copy.Id = 4;
    copy.IdDoll = 0;
    after.placed.ListItemData.push_back(copy);
    const std::vector<std::string> problems = CheckAfterKill(before, plan, after, dir);
    ASSERT_EQ(problems.size(), 2u);
    EXPECT_EQ(problems[0], "doll 2: preview cut off before IEND");
    EXPECT_EQ(problems[1], "placed object 4 is a copy of doll 0, which is not saved");
}

TEST_F(CrashChecksTest, AfterAStartTheCountsMatchTheFilesAndNoTemporaryIsLeft) {
    DataState files = State({3, 4}, 5);
    ItemDataInHome doll, sticker;
    doll.Id = 0;
    doll.IdDoll = 3;
    sticker.Id = 1;
    sticker.IdDoll = -1;
    files.placed.ListItemData = {doll, sticker};
    std::map<std::string, long long> prefs = {{"count_save_player", 2},
                                              {"index_doll_inHome", 1},
                                              {"itemCreated", 1},
                                              {"player_data_index", 5},
                                              {"count_save_item_created", 2}};
    EXPECT_TRUE(CheckAfterRestart(files, prefs, {}).empty());

    prefs["count_save_player"] = 3;
    prefs["count_save_item_created"] = 1;
    const std::vector<std::string> problems =
        CheckAfterRestart(files, prefs, {dir / "playerData.json.tmp-9-0"});
    ASSERT_EQ(problems.size(), 3u);
    EXPECT_NE(problems[0].find("a temporary is left"), std::string::npos);
    EXPECT_EQ(problems[1], "count_save_player is 3 with 2 dolls saved");
    EXPECT_EQ(problems[2], "count_save_item_created is 1 while placed object 1 is stored");
}

} // namespace
