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

// The states are built in memory, but the previews they name are real PNG files under dir, so a
// test can damage one on disk and leave the state as it was.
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
    // Writing replaces an existing file, and the stream closes at the end of the statement, so a
    // check called next reads it all. A bytes value below png.size() gives a cut file; a larger
    // one is capped.
    void WritePreview(int id, std::size_t bytes) const {
        std::ofstream(Preview(id), std::ios::binary)
            .write(reinterpret_cast<const char*>(png.data()),
                   static_cast<std::streamsize>(std::min(bytes, png.size())));
    }
    // The state with these dolls, a whole preview for each, and "player_data_index" = index.
    DataState State(const std::vector<int>& ids, long long index) const {
        // Building a state also writes a preview for its ids and removes none: after State({0, 1},
        // 2) and then State({1, 2}, 3), the picture of doll 0 is still there. Damage to a preview
        // therefore has to come after the call, or it is overwritten.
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
    // The counter decides whether doll 2 had to survive. It starts at 2, so a 3 says that the save
    // of doll 2 returned and the file must hold it; with the counter still at 2, doll 2 may be
    // held or absent. Doll 0 may be held or gone, as its delete is in the plan, while doll 1 must
    // stay.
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
    // This must follow State(), which wrote preview 2 whole. A PNG ends with a 12-byte IEND chunk
    // of length, name and checksum, so dropping 5 bytes takes the 4 of the checksum and the last
    // letter of the name.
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
    // An IdDoll of -1 marks an object that is no copy of a doll, so the sticker needs no saved
    // doll behind it.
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

    // Two dolls are saved, so 3 is one too many. The second counter must stay above the stored
    // ids: 2 passed with ids 0 and 1, but 1 does not exceed id 1.
    prefs["count_save_player"] = 3;
    prefs["count_save_item_created"] = 1;
    const std::vector<std::string> problems =
        CheckAfterRestart(files, prefs, {dir / "playerData.json.tmp-9-0"});
    ASSERT_EQ(problems.size(), 3u);
    EXPECT_NE(problems[0].find("a temporary is left"), std::string::npos);
    EXPECT_EQ(problems[1], "count_save_player is 3 with 2 dolls saved");
    EXPECT_EQ(problems[2], "count_save_item_created is 1 while placed object 1 is stored");
}

ItemDataInHome PlacedAt(int id, float x, float y) {
    ItemDataInHome item;
    item.Id = id;
    item.IdDoll = -1;
    item.Position = {x, y, 0};
    return item;
}

// Objects 1 and 2 lie under the drag's press, object 3 elsewhere; the drag goes 100 px right and 50 px up,
// a pixel being 0.01 units (y up).
TEST_F(CrashChecksTest, ADragLeavesOneObjectUnderItsPressAtItsOldPlaceOrItsDrop) {
    DataState before = State({}, 0);
    before.placed.ListItemData = {PlacedAt(1, 1, 1), PlacedAt(2, 0, 0), PlacedAt(3, -1, -1)};
    Plan plan;
    plan.drag = {100, -50, {1, 2}};
    plan.unitsPerPixelX = 0.01;
    // Screen y grows downwards and world y upwards, hence the minus: the drag of (100, -50) pixels
    // becomes (1, 0.5) units, which takes object 1 from (1, 1) to (2, 1.5) and object 2 from (0,
    // 0) to (1, 0.5).
    plan.unitsPerPixelY = -0.01;
    struct Case {
        const char* what;
        std::vector<ItemDataInHome> placed;
        bool scaleKnown;
        std::string problem;
    } cases[] = {
        {"killed before the release", {PlacedAt(1, 1, 1), PlacedAt(2, 0, 0)}, true, ""},
        {"the top one dropped", {PlacedAt(1, 2, 1.5f), PlacedAt(2, 0, 0)}, true, ""},
        {"the lower one dropped", {PlacedAt(1, 1, 1), PlacedAt(2, 1, 0.5f)}, true, ""},
        {"dropped, before a pixel's size is known", {PlacedAt(1, 1.3f, 1.2f)}, false, ""},
        {"half moved",
         {PlacedAt(1, 2, 1)},
         true,
         "placed object 1 is at (2.000000, 1.000000), neither where "
         "it was (1.000000, 1.000000) nor where it was dropped "
         "(2.000000, 1.500000)"},
        {"half moved, before a pixel's size is known",
         {PlacedAt(1, 2, 1)},
         false,
         "placed object 1 is at (2.000000, 1.000000), neither where it was (1.000000, 1.000000) nor where it "
         "was dropped"},
        {"both moved",
         {PlacedAt(1, 2, 1.5f), PlacedAt(2, 1, 0.5f)},
         true,
         "one drag moved two placed objects"},
        {"one not under the press moved",
         {PlacedAt(3, 0, 0)},
         true,
         "placed object 3 moved from (-1.000000, -1.000000) to (0.000000, 0.000000) without a drag"},
    };
    for (const Case& c : cases) {
        Plan planned = plan;
        // Zero stands for a scale not yet known, so no drop point can be worked out. A move from
        // (1, 1) to (1.3, 1.2) then passes, but (2, 1) is still a problem, because y didn't change
        // although the drag went along both axes.
        if (!c.scaleKnown) planned.unitsPerPixelX = planned.unitsPerPixelY = 0;
        // A case lists only the objects it is about; those of before that it leaves out, such as
        // object 3, raise no problem.
        DataState after = State({}, 0);
        after.placed.ListItemData = c.placed;
        const std::vector<std::string> problems = CheckAfterKill(before, planned, after, dir);
        if (c.problem.empty()) {
            EXPECT_TRUE(problems.empty()) << c.what << ": " << (problems.empty() ? "" : problems.front());
        } else {
            ASSERT_EQ(problems.size(), 1u) << c.what;
            EXPECT_EQ(problems.front(), c.problem) << c.what;
        }
    }
}

TEST_F(CrashChecksTest, EveryPhotoIsWholeAndNoneTakenBeforeIsLost) {
    const fs::path album = dir / "album";
    fs::create_directories(album);
    auto write = [&](const std::string& name, std::size_t bytes) {
        std::ofstream(album / name, std::ios::binary)
            .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(bytes));
    };
    write("Image.png", png.size());
    write("Other.png", 3); // not a photo of the game's
    auto read = [&] {
        DataState state = State({}, 0);
        state.album = ReadAlbum(album);
        state.albumTemporaries = FindTemporaries(album);
        return state;
    };
    const DataState before = read();
    ASSERT_EQ(before.album.size(), 1u);
    EXPECT_EQ(before.album[0].problem, "");
    const Plan plan;

    // The earlier photo took the next number; the new one, cut short, left its temporary.
    fs::rename(album / "Image.png", album / "Image-1.png");
    // No Image.png exists now: the rename moved the earlier photo, and the new one got only 10
    // bytes into its temporary. The check still finds the earlier photo under its new name, so a
    // changed name alone is no loss.
    write("Image.png.tmp-999999-0", 10);
    EXPECT_TRUE(CheckAfterKill(before, plan, read(), dir).empty());

    // A new photo came whole, but the earlier one is gone and the temporary is still beside it.
    const DataState cut = read();
    fs::remove(album / "Image-1.png");
    std::vector<std::uint8_t> other(4 * 4 * 4, 7);
    // Different pixels make this a different photo, so it can't stand in for the removed
    // Image-1.png.
    const std::vector<std::uint8_t> newer = platform::EncodePng(4, 4, 16, other.data());
    std::ofstream(album / "Image.png", std::ios::binary)
        .write(reinterpret_cast<const char*>(newer.data()), static_cast<std::streamsize>(newer.size()));
    // The last 4 bytes are IEND's checksum, so the chunk's name is still there and the photo must
    // count as cut all the same.
    write("Image-2.png", png.size() - 4);
    std::vector<std::string> problems = CheckAfterKill(cut, plan, read(), dir);
    ASSERT_EQ(problems.size(), 3u);
    EXPECT_EQ(problems[0], "a new photo was saved beside an earlier one's temporary Image.png.tmp-999999-0");
    EXPECT_EQ(problems[1], "photo Image-2.png: cut off before IEND");
    EXPECT_EQ(problems[2], "photo Image-1.png taken before the run is lost");
}

TEST(CrashTreeTest, OnlyPlacedObjectsWithARectangleAreRead) {
    const fs::path file = fs::temp_directory_path() / ("crash-tree-" + std::to_string(::getpid()) + ".json");
    // Just the first entry qualifies: Placed4 has a null rectangle, PlacedX no number after the
    // prefix, DollTile1 another prefix, and Placed5 a string among its four values.
    std::ofstream(file) << R"([{"name": "Placed3", "path": "_parent/Placed3", "rect": [1, 2.5, 30, 40]},
        {"name": "Placed4", "rect": null}, {"name": "PlacedX", "rect": [0, 0, 1, 1]},
        {"name": "DollTile1", "rect": [0, 0, 1, 1]}, {"name": "Placed5", "rect": [0, 0, "1", 1]}])";
    const std::vector<PlacedRect> rects = ReadPlacedRects(file);
    // Removed ahead of the ASSERT, which could leave the test early, and because the last check
    // reads the missing file and expects an empty list.
    fs::remove(file);
    ASSERT_EQ(rects.size(), 1u);
    EXPECT_EQ(rects[0].id, 3);
    EXPECT_EQ(rects[0].y, 2.5);
    EXPECT_EQ(rects[0].h, 40);
    EXPECT_TRUE(ReadPlacedRects(file).empty());
}

} // namespace
