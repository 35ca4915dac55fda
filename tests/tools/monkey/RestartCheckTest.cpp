// The check at a restart on a small data directory: what a clean quit leaves passes and gives the lines
// that expect it all again; a temporary, a cut preview or a torn store file left by a quit is named.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <unistd.h>

#include "engine/core/ProcessState.h"
#include "game/persistence/SaveFormat.h"
#include "platform/storage/PngWriter.h"
#include "platform/storage/Prefs.h"
#include "tools/monkey/RestartCheck.h"

namespace {

namespace fs = std::filesystem;

// Each test gets a fresh directory in the state a clean quit leaves, then either checks it as it
// is or damages some of its files first.
class RestartCheckTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("monkey-check-" + std::to_string(::getpid()));
        // A process that died before TearDown may have left a directory under the same process id,
        // and its files would show up as problems here.
        fs::remove_all(dir);
        // Creating CaptureImage also creates the data directory above it, which the file streams
        // below need, since they do not make directories.
        fs::create_directories(Data() / "CaptureImage");
        fs::create_directories(Album());
        // Sixteen pixels of four bytes each; the 16 passed to EncodePng is the length of one row,
        // 4 pixels times 4 bytes.
        std::vector<std::uint8_t> pixels(4 * 4 * 4, 200);
        png = platform::EncodePng(4, 4, 16, pixels.data());

        // Two dolls, 0 and 1, and a copy of doll 1 placed at home, with the counters that go with them.
        PlayerData dolls;
        for (int id : {0, 1}) {
            UserDataInGame doll;
            doll.Id = id;
            doll.PreviewPath = Preview(id).string();
            dolls.ListData.push_back(doll);
            dolls.SaveIds.push_back(id);
            Write(Preview(id), png.size());
        }
        // The unnamed stream closes at the end of the statement, so the whole file is on disk
        // before a check reads it.
        std::ofstream(Data() / "playerData.json") << WritePlayerData(dolls);
        PlayerDataCreateInhome placed;
        ItemDataInHome copy;
        // The object's id (4) differs from its doll's id (1), so a mix-up of the two would show.
        // The test looks for it as Placed4.
        copy.Id = 4;
        copy.IdDoll = 1;
        copy.IndexInList = 1;
        placed.ListItemData.push_back(copy);
        placed.SaveIds.push_back(4);
        std::ofstream(Data() / "itemCreated.json") << WriteItemsCreated(placed);
        // A fatal failure here makes GoogleTest skip the test body, while TearDown still runs and
        // removes the directory.
        ASSERT_TRUE(platform::Prefs::Open(Data() / "prefs.db"));
        // These must agree with the two files above: two dolls, whose highest id 1 puts the index
        // at 2; one placed copy of a doll and no decoration; and a highest placed id of 4, which
        // puts its counter at 5.
        for (auto [key, value] : {std::pair{"count_save_player", 2},
                                  {"player_data_index", 2},
                                  {"index_doll_inHome", 1},
                                  {"itemCreated", 0},
                                  {"count_save_item_created", 5}})
            platform::Prefs::SetInt(key, value);
        platform::Prefs::Close();
    }
    void TearDown() override {
        engine::ProcessState::ResetProcess();
        fs::remove_all(dir);
    }

    fs::path Data() const { return dir / "data"; }
    fs::path Album() const { return dir / "gallery" / "GalleryTest"; }
    fs::path Preview(int id) const {
        return Data() / "CaptureImage" / ("CameraScreenShot" + std::to_string(id) + ".png");
    }
    // Passing png.size() writes the whole picture and anything less cuts it short. The min keeps a
    // larger count from reading past the end of the buffer.
    void Write(const fs::path& file, std::size_t bytes) const {
        std::ofstream(file, std::ios::binary)
            .write(reinterpret_cast<const char*>(png.data()),
                   static_cast<std::streamsize>(std::min(bytes, png.size())));
    }

    fs::path dir;
    std::vector<std::uint8_t> png;
};

TEST_F(RestartCheckTest, WhatACleanQuitLeavesPassesAndIsExpectedAgain) {
    monkey::RestartCheck check(Data(), Album(), dir);
    std::vector<std::string> lines;
    EXPECT_EQ(check.Begin(lines), std::vector<std::string>{});
    // Two dolls are saved, so tiles 1 and 2 must show and tile 3 must not. The tiles count from 1
    // although the doll ids start at 0.
    for (const char* line : {"tap-name OnClickTapToPlay", "expect-visible DollTile1",
                             "expect-visible DollTile2", "expect-hidden DollTile3", "expect-visible Placed4"})
        EXPECT_NE(std::find(lines.begin(), lines.end(), line), lines.end()) << line;
    const std::string dump = "dump-prefs " + (dir / monkey::RestartCheck::PREFS_DUMP).string();
    EXPECT_NE(std::find(lines.begin(), lines.end(), dump), lines.end());

    // The game started on the files and dumped its preferences: the counters agree with the files.
    std::ofstream(dir / monkey::RestartCheck::PREFS_DUMP)
        << R"({"count_save_player": 2, "player_data_index": 2, "index_doll_inHome": 1, "itemCreated": 0,)"
        << R"( "count_save_item_created": 5})";
    EXPECT_EQ(check.End(), std::vector<std::string>{});
    // Opening the stream again empties the dump, and End on the same check has to read it afresh.
    // Only count_save_player changes, to 3, so exactly one problem may come back.
    std::ofstream(dir / monkey::RestartCheck::PREFS_DUMP)
        << R"({"count_save_player": 3, "player_data_index": 2, "index_doll_inHome": 1, "itemCreated": 0,)"
        << R"( "count_save_item_created": 5})";
    EXPECT_EQ(check.End(), std::vector<std::string>{"count_save_player is 3 with 2 dolls saved"});
}

TEST_F(RestartCheckTest, WhatAQuitLeftHalfDoneIsNamed) {
    // A PNG ends with a 12-byte IEND chunk, so losing 6 bytes leaves the header and pixel data
    // intact. Only a check that follows the file to its end notices.
    Write(Preview(1), png.size() - 6);
    Write(Data() / "playerData.json.tmp-1-0", 10);
    Write(Album() / "Image.png.tmp-1-1", 10);
    // This replaces the good file from SetUp with JSON that stops inside its first record.
    std::ofstream(Data() / "itemCreated.json") << R"({"ListItemData": [{"Id": 4,)";
    monkey::RestartCheck check(Data(), Album(), dir);
    std::vector<std::string> lines;
    const std::vector<std::string> problems = check.Begin(lines);
    // Matching on a part of the text leaves the order of the problems and the rest of their
    // wording free.
    auto named = [&](const std::string& part) {
        return std::any_of(problems.begin(), problems.end(), [&](const std::string& problem) {
            return problem.find(part) != std::string::npos;
        });
    };
    EXPECT_TRUE(named("itemCreated.json")) << "the torn store file";
    EXPECT_TRUE(named("doll 1: preview")) << "the cut preview";
    EXPECT_TRUE(
        named("a temporary is left after the game quit: " + (Data() / "playerData.json.tmp-1-0").string()));
    EXPECT_TRUE(named("a photo's temporary is left after the game quit"));
    // The exact count shows that one fault does not bring others with it: the whole preview of
    // doll 0, for one, must not be reported.
    EXPECT_EQ(problems.size(), 4u);
}

} // namespace
