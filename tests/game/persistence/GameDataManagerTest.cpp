/*
 * Drives the store through real files in the test's data directory and checks three things side by
 * side: the lists in memory, the bytes on disk and the counters in Prefs. A typical test writes
 * records, calls StartStore again to read them as a new run would, and compares. Pointers and
 * references into the earlier store are not used after such a restart. Failed writes are staged
 * with a hook that runs before the rename, and damaged files are put in place before the store
 * starts. The last fixture adds a small wardrobe for opening a doll.
 */
#include "game/persistence/GameDataManager.h"

#include <algorithm>
#include <climits>
#include <gtest/gtest.h>
#include <random>
#include <set>
#include <string>
#include <unistd.h>
#include <vector>

#include "PersistenceFixture.h"
#include "engine/assets/Assets.h"
#include "game/core/ColorPicker.h"
#include "game/core/InstanceID.h"
#include "game/core/ItemDatabase.h"
#include "game/persistence/GameConst.h"
#include "game/persistence/SaveFormat.h"
#include "platform/storage/PngWriter.h"

namespace {

using namespace persistencetest;
using platform::Prefs;

// Adds helpers that reduce the store to its ids in stored order, so one comparison covers which
// records remain and how they are arranged.
class GameDataManagerTest : public PersistenceTest {
protected:
    std::vector<int> DollIds(const GameDataManager& store) const {
        std::vector<int> ids;
        for (const UserDataInGame& doll : store.listPlayerData)
            ids.push_back(doll.Id);
        return ids;
    }
    std::vector<int> PlacedIds(const GameDataManager& store) const {
        std::vector<int> ids;
        for (const ItemDataInHome& item : store.itemsDataInHome)
            ids.push_back(item.Id);
        return ids;
    }
    // The file read back as a new run would, with its SaveIds checked against the records.
    std::vector<int> PlacedIdsOnDisk() const {
        // Reads through the format's own reader and not through the store, so a list in memory
        // that was never written cannot pass for a saved one.
        ReadReport report;
        PlayerDataCreateInhome data = ReadItemsCreated(FileText("itemCreated.json"), report);
        EXPECT_TRUE(report.Clean()) << report.Summary("itemCreated.json");
        return data.SaveIds;
    }
};

// Starting the store writes nothing: the dolls file appears with the first doll, and the placed
// objects' file is still absent then. The full text is compared, so a change in field order or
// spacing fails here.
TEST_F(GameDataManagerTest, FirstSaveCreatesTheDollsFile) {
    GameDataManager* store = StartStore();
    EXPECT_EQ(store->saveFile, (dir / "playerData.json").string());
    EXPECT_TRUE(store->listPlayerData.empty());
    EXPECT_TRUE(store->itemsDataInHome.empty());
    EXPECT_FALSE(fs::exists(DataFile("playerData.json")));

    ASSERT_TRUE(store->WriteFile(NewDoll()));
    const std::string picture = (dir / "CaptureImage" / "CameraScreenShot0.png").string();
    EXPECT_EQ(
        FileText("playerData.json"),
        R"({"ListData":[{"PreviewPath":")" + picture +
            R"(","Items":[{"instanceID":11},{"instanceID":22}],"Id":0,"color":"FF8000","ColorSkin":"F2D0B8"}],"SaveIds":[0]})");
    EXPECT_FALSE(fs::exists(DataFile("itemCreated.json"))) << "each file exists only after its first write";
    EXPECT_EQ(FilesStartingWith("playerData.json."), std::vector<std::string>{})
        << "no temporary left behind";
}

TEST_F(GameDataManagerTest, DollIdsAreNeverReusedAfterADelete) {
    GameDataManager* store = StartStore();
    // Set by hand so that the delete has something to lower: writing one doll and deleting it has
    // to take the count from 1 to 0.
    Prefs::SetInt(GameConst::COUNT_SAVE_PLAYER, 1);
    EXPECT_TRUE(store->WriteFile(NewDoll()));
    ASSERT_TRUE(store->DeleteModel(0));
    EXPECT_EQ(Prefs::GetInt(GameConst::COUNT_SAVE_PLAYER), 0);
    EXPECT_EQ(FileText("playerData.json"), R"({"ListData":[],"SaveIds":[]})");

    // The id comes from the raised counter and not from the list, which is empty by now. A reused
    // 0 would also point the new doll at the deleted doll's picture name.
    UserDataInGame next = NewDoll();
    EXPECT_EQ(next.Id, 1);
    EXPECT_TRUE(next.PreviewPath.ends_with("/CameraScreenShot1.png"));
    EXPECT_TRUE(store->WriteFile(next));

    // The restart counts the one stored doll, which lifts the count from 0 to 1. The stale delete
    // below must then leave it at 1.
    store = StartStore();
    EXPECT_EQ(DollIds(*store), std::vector<int>{1});
    EXPECT_EQ(store->listSaveIdsDoll, std::vector<int>{1});
    // A stale id changes nothing, the count included (set from the file's one doll at the start).
    EXPECT_TRUE(store->DeleteModel(0));
    EXPECT_EQ(DollIds(*store), std::vector<int>{1});
    EXPECT_EQ(Prefs::GetInt(GameConst::COUNT_SAVE_PLAYER), 1);
}

TEST_F(GameDataManagerTest, EditReplacesTheDollInPlace) {
    GameDataManager* store = StartStore();
    // Each doll holds its own number as its only item, so doll 3 can be edited and doll 2 checked
    // for the value 2 to show that its neighbour was not touched.
    for (int i = 0; i < 5; ++i)
        EXPECT_TRUE(store->WriteFile(NewDoll({i})));
    UserDataInGame edited = store->listPlayerData[3];
    edited.Items = {70, 71, 72};
    edited.color = "112233";
    edited.ColorSkin = "445566";
    ASSERT_TRUE(store->EditUerData(edited));

    store = StartStore();
    EXPECT_EQ(DollIds(*store), (std::vector<int>{0, 1, 2, 3, 4}));
    const UserDataInGame& doll = store->listPlayerData[3];
    EXPECT_EQ(doll.Items, (std::vector<std::int32_t>{70, 71, 72}));
    EXPECT_EQ(doll.color, "112233");
    EXPECT_EQ(doll.ColorSkin, "445566");
    EXPECT_EQ(store->listPlayerData[2].Items, std::vector<std::int32_t>{2});

    const std::string before = FileText("playerData.json");
    // No doll has id 9, so the edit is refused and the file keeps its bytes; an edit never adds a
    // record.
    edited.Id = 9;
    EXPECT_FALSE(store->EditUerData(edited));
    EXPECT_EQ(FileText("playerData.json"), before);
}

// Runs 300 random steps from a fixed seed, so a failure repeats at the same step. Of ten actions,
// 0 to 4 place an object, 5 to 7 delete one, 8 deletes the copies of a doll, and 9 clears the home
// on steps divisible by five. An empty home is always placed into, whatever the action.
TEST_F(GameDataManagerTest, PlacedIdsStayUniqueAcrossPlacingAndClearing) {
    GameDataManager* store = StartStore();
    std::mt19937 random(5);
    std::set<int> everIssued;
    bool cleared = false;
    for (int step = 0; step < 300; ++step) {
        const int action = static_cast<int>(random() % 10);
        if (action < 5 || store->itemsDataInHome.empty()) {
            // Odd actions place a doll from 0 to 3, even ones an object that belongs to no doll,
            // so both kinds are mixed when copies of a doll are deleted.
            ItemDataInHome item = action % 2 ? NewPlaced(static_cast<int>(random() % 4)) : NewPlaced(-1, 1);
            // The set keeps ids of deleted objects too, so handing out the id of an object deleted
            // earlier fails here, not just a clash with one still placed.
            EXPECT_TRUE(everIssued.insert(item.Id).second) << "id " << item.Id << " handed out twice";
            // Clearing leaves the home empty, so the very next step is sure to place an object and
            // meet this check before the flag is lowered.
            if (cleared) {
                EXPECT_EQ(item.Id, 0) << "a cleared home starts again at 0";
            }
            cleared = false;
            EXPECT_TRUE(store->WriteFileItemCreated(item));
        } else if (action < 8) {
            EXPECT_TRUE(store->DeleteItemCreated(
                store->itemsDataInHome[random() % store->itemsDataInHome.size()].Id));
        } else if (action == 8) {
            // The doll drawn may have no copies in the home; that still counts as success.
            EXPECT_TRUE(store->DeleteAllDoll(static_cast<int>(random() % 4)));
        } else if (step % 5 == 0) {
            EXPECT_TRUE(store->DeleteAllItemCreated());
            EXPECT_EQ(FileText("itemCreated.json"), R"({"ListItemData":[],"SaveIds":[]})");
            // Only a full clear restarts the numbering, so the ids seen before it may now come
            // again and are forgotten.
            everIssued.clear();
            cleared = true;
        }
        // Checked after every step: no id appears twice, and the separate id list matches the
        // records in content and order. The file itself is compared once, after the last step.
        std::vector<int> ids = PlacedIds(*store);
        ASSERT_EQ(std::set<int>(ids.begin(), ids.end()).size(), ids.size()) << "at step " << step;
        ASSERT_EQ(store->listSaveIdsOfItemCreated, ids);
    }
    EXPECT_EQ(PlacedIdsOnDisk(), PlacedIds(*store));
}

TEST_F(GameDataManagerTest, DeletingEveryCopyOfADollLeavesTheRest) {
    GameDataManager* store = StartStore();
    // The seven objects get ids 0 to 6 in this order. Doll 5 sits at 0, 3 and 5, so deleting its
    // copies has to leave 1, 2, 4 and 6, with the object of id 4 and text "hi" moved to index 2.
    for (ItemDataInHome item : {NewPlaced(5), NewPlaced(-1, 1), NewPlaced(2), NewPlaced(5),
                                NewPlaced(-1, 2, "hi"), NewPlaced(5), NewPlaced(0)})
        EXPECT_TRUE(store->WriteFileItemCreated(item));
    ASSERT_TRUE(store->DeleteAllDoll(5));
    EXPECT_EQ(PlacedIds(*store), (std::vector<int>{1, 2, 4, 6}));
    EXPECT_EQ(PlacedIdsOnDisk(), (std::vector<int>{1, 2, 4, 6}));
    EXPECT_EQ(store->itemsDataInHome[2].Text, "hi");

    const std::string before = FileText("itemCreated.json");
    // Deleting what is not there reports success, since the wanted state already holds, and the
    // file's bytes stay the same.
    EXPECT_TRUE(store->DeleteAllDoll(9));
    EXPECT_TRUE(store->DeleteItemCreated(77));
    EXPECT_EQ(FileText("itemCreated.json"), before);
}

TEST_F(GameDataManagerTest, MovingAPlacedObjectRewritesOnlyAKnownRecord) {
    GameDataManager* store = StartStore();
    EXPECT_TRUE(store->WriteFileItemCreated(NewPlaced(-1, 2, "a")));
    EXPECT_TRUE(store->WriteFileItemCreated(NewPlaced(1)));
    ItemDataInHome moved = store->itemsDataInHome[1];
    // These coordinates have exact binary forms, so the values read back from text can be compared
    // for equality.
    moved.Position = {1.25f, -3.5f, 2};
    ASSERT_TRUE(store->EditPositionItem(moved));

    const std::string before = FileText("itemCreated.json");
    ItemDataInHome missing = moved;
    missing.Id = 40;
    // Unlike a delete, moving an unknown object is a failure: there is no record to rewrite, and
    // none is added.
    EXPECT_FALSE(store->EditPositionItem(missing));
    EXPECT_EQ(FileText("itemCreated.json"), before);

    store = StartStore();
    ASSERT_EQ(store->itemsDataInHome.size(), 2u);
    EXPECT_EQ(store->itemsDataInHome[1].Position.x, 1.25f);
    EXPECT_EQ(store->itemsDataInHome[1].Position.y, -3.5f);
    EXPECT_EQ(store->itemsDataInHome[0].Text, "a");
}

// An empty object is a readable file without records, not a damaged one. The first write may
// therefore replace it without keeping a copy.
TEST_F(GameDataManagerTest, AnEmptyObjectAsTheDollsFileStillLoadsThePlacedObjects) {
    WriteText(DataFile("playerData.json"), "{}");
    WriteText(DataFile("itemCreated.json"), Golden("itemCreated.json"));
    GameDataManager* store = StartStore();
    EXPECT_TRUE(store->listPlayerData.empty());
    EXPECT_EQ(PlacedIds(*store), (std::vector<int>{0, 2}));
    EXPECT_TRUE(store->WriteFile(NewDoll()));
    EXPECT_EQ(FilesStartingWith("playerData.json.corrupt-"), std::vector<std::string>{})
        << "{} holds nothing to keep";
}

TEST_F(GameDataManagerTest, AnUnreadableFileIsKeptAsideBeforeItsFirstRewrite) {
    // The text stops inside the first record, so it does not parse at all, and even the Id already
    // given is not used.
    const std::string garbage = R"({"ListData":[{"Id":0,"Items":[{"instanceID":1)";
    WriteText(DataFile("playerData.json"), garbage);
    WriteText(DataFile("itemCreated.json"), Golden("itemCreated.json"));
    GameDataManager* store = StartStore();
    EXPECT_TRUE(store->listPlayerData.empty());
    EXPECT_EQ(PlacedIds(*store), (std::vector<int>{0, 2})) << "the other file still loads";
    EXPECT_EQ(CountProblemLines("playerData.json"), 1) << "one clear line";
    EXPECT_EQ(CountProblemLines("itemCreated.json"), 0);

    // With nothing loaded the counter was not raised, so this doll gets id 0 and the next one 1,
    // as the restart below confirms.
    EXPECT_TRUE(store->WriteFile(NewDoll()));
    std::vector<std::string> aside = FilesStartingWith("playerData.json.corrupt-");
    ASSERT_EQ(aside.size(), 1u);
    // The copy has to hold the damaged bytes exactly, since they are all that is left of the
    // player's dolls.
    EXPECT_EQ(FileText(aside[0]), garbage);
    EXPECT_TRUE(store->WriteFile(NewDoll()));
    EXPECT_EQ(FilesStartingWith("playerData.json.corrupt-").size(), 1u) << "kept once, not on every write";

    store = StartStore();
    EXPECT_EQ(DollIds(*store), (std::vector<int>{0, 1}));
}

// The text here is good but cannot be opened. The store starts without dolls, and the first write
// must not take that for an empty file. A file without read permission can still be renamed or
// linked, because that depends on its directory.
TEST_F(GameDataManagerTest, AFileThatCannotBeOpenedIsKeptBeforeItIsReplaced) {
    if (::geteuid() == 0) GTEST_SKIP() << "file permissions do not bind the superuser";
    WriteText(DataFile("playerData.json"), Golden("playerData.json"));
    fs::permissions(DataFile("playerData.json"), fs::perms::none);
    GameDataManager* store = StartStore();
    EXPECT_TRUE(store->listPlayerData.empty());

    EXPECT_TRUE(store->WriteFile(NewDoll()));
    const std::vector<std::string> aside = FilesStartingWith("playerData.json.corrupt-");
    ASSERT_EQ(aside.size(), 1u) << "the dolls it could not open are not simply overwritten";
    // Read permission is granted to the kept file first, as it may still carry the denied mode;
    // only then can its text be compared.
    fs::permissions(DataFile(aside[0]), fs::perms::owner_read);
    EXPECT_EQ(FileText(aside[0]), Golden("playerData.json"));
}

TEST_F(GameDataManagerTest, APartlyReadableFileKeepsItsGoodRecordsAndItsOriginal) {
    // Four entries: doll 2 is good, "junk" is no object, the third has a text for an Id, and doll
    // 4 has only a bad colour. The first and last survive, and the id list, stored as 4, 2, is put
    // in the records' order.
    const std::string text =
        R"({"ListData":[{"Items":[{"instanceID":5},{"instanceID":999999}],"Id":2,"color":"FF0000"},"junk",)"
        R"({"Id":"x"},{"Id":4,"color":false}],"SaveIds":[4,2]})";
    WriteText(DataFile("playerData.json"), text);
    GameDataManager* store = StartStore();
    EXPECT_EQ(DollIds(*store), (std::vector<int>{2, 4}));
    EXPECT_EQ(store->listSaveIdsDoll, (std::vector<int>{2, 4})) << "ids mended from the records";
    EXPECT_EQ(CountProblemLines("playerData.json"), 1);

    // A crash during the first rewrite, after the original was kept aside: the file must still be there,
    // so the next run loads the good records again.
    platform::Files::SetBeforeRenameHook([](const fs::path&) { return false; });
    // The hook answers false just before the rename, so the delete fails. The original must still
    // stand under its own name, which means keeping it aside may not move it away before the new
    // file is ready.
    EXPECT_FALSE(store->DeleteModel(4));
    platform::Files::SetBeforeRenameHook(nullptr);
    EXPECT_EQ(FileText("playerData.json"), text);
    store = StartStore();
    EXPECT_EQ(DollIds(*store), (std::vector<int>{2, 4}));

    EXPECT_TRUE(store->DeleteModel(4));
    // Each run that found the file damaged keeps its own copy.
    const std::vector<std::string> aside = FilesStartingWith("playerData.json.corrupt-");
    // One copy comes from the run whose rewrite failed and one from the run that followed, as both
    // found the same damaged file. Their names have to differ, or the second would replace the
    // first.
    ASSERT_EQ(aside.size(), 2u);
    for (const std::string& copy : aside)
        EXPECT_EQ(FileText(copy), text);
    // An item number the wardrobe may no longer know is kept through an unrelated rewrite.
    store = StartStore();
    // Doll 2 is now the only record. The store keeps item numbers without asking whether the
    // wardrobe has them; unknown ones are skipped only when the doll is opened.
    EXPECT_EQ(store->listPlayerData[0].Items, (std::vector<std::int32_t>{5, 999999}));
}

// A counter that follows the file must not move when the file did not change, and a stored count at the
// end of its range must not overflow.
TEST_F(GameDataManagerTest, CountersMoveOnlyWithTheFileAndSaturate) {
    GameDataManager* store = StartStore();
    ASSERT_TRUE(store->WriteFile(NewDoll()));
    ASSERT_TRUE(store->WriteFileItemCreated(NewPlaced(0)));
    // Both counters get known values while one doll and one object are stored. With the rename
    // refused, the delete must not lower the first to 0, nor the clear restart the second from 0.
    Prefs::SetInt(GameConst::COUNT_SAVE_PLAYER, 1);
    Prefs::SetInt(GameConst::COUNT_SAVE_ITEM_CREATED, 5);
    platform::Files::SetBeforeRenameHook([](const fs::path&) { return false; });
    EXPECT_FALSE(store->DeleteModel(0));
    EXPECT_FALSE(store->DeleteAllItemCreated());
    platform::Files::SetBeforeRenameHook(nullptr);
    EXPECT_EQ(Prefs::GetInt(GameConst::COUNT_SAVE_PLAYER), 1);
    EXPECT_EQ(Prefs::GetInt(GameConst::COUNT_SAVE_ITEM_CREATED), 5);

    ASSERT_TRUE(store->WriteFile(NewDoll()));
    // The delete would take one from the smallest int, and signed overflow is undefined in C++.
    // The count has to stay at its limit while the doll is still deleted.
    Prefs::SetInt(GameConst::COUNT_SAVE_PLAYER, INT_MIN);
    EXPECT_TRUE(store->DeleteModel(store->listSaveIdsDoll.front()));
    EXPECT_EQ(Prefs::GetInt(GameConst::COUNT_SAVE_PLAYER), INT_MIN);
}

// A counter has to be above the highest stored id, or the next record would share an id with an
// old one. The highest doll is 3, so 1 becomes 4. The placed objects end at id 2, so 9 already
// suffices and is not lowered.
TEST_F(GameDataManagerTest, StoredIdsRaiseCountersThatFellBehind) {
    WriteText(DataFile("playerData.json"), Golden("playerData.json"));
    WriteText(DataFile("itemCreated.json"), Golden("itemCreated.json"));
    Prefs::SetInt(GameConst::PLAYER_DATA_INDEX, 1);
    Prefs::SetInt(GameConst::COUNT_SAVE_ITEM_CREATED, 9);
    StartStore();
    EXPECT_EQ(Prefs::GetInt(GameConst::PLAYER_DATA_INDEX), 4)
        << "doll 3 is stored, so 1 would be handed out again";
    EXPECT_EQ(Prefs::GetInt(GameConst::COUNT_SAVE_ITEM_CREATED), 9) << "already past every stored id";
}

// A kill between a file's write and its count's leaves them one apart; the next start counts the files.
TEST_F(GameDataManagerTest, CountsOfWhatTheFilesHoldAreSetFromThemAtTheStart) {
    WriteText(DataFile("playerData.json"), Golden("playerData.json"));
    WriteText(DataFile("itemCreated.json"), Golden("itemCreated.json"));
    // All three values are wrong on purpose, some too high and one too low, so the start has to
    // set them outright and not just raise them.
    Prefs::SetInt(GameConst::COUNT_SAVE_PLAYER, 7);
    Prefs::SetInt(GameConst::INDEX_DOLL_IN_HOME, 0);
    Prefs::SetInt(GameConst::ItemCreated, 9);
    GameDataManager* store = StartStore();
    // An object with IdDoll of 0 or more is a copy of a doll; the rest, marked -1, are counted
    // apart under ItemCreated.
    const auto dolls = std::count_if(store->itemsDataInHome.begin(), store->itemsDataInHome.end(),
                                     [](const ItemDataInHome& placed) { return placed.IdDoll >= 0; });
    // Both kinds must be present, or a store that mixed up the two counts could still pass.
    ASSERT_GT(dolls, 0);
    ASSERT_LT(static_cast<size_t>(dolls), store->itemsDataInHome.size()) << "the fixture holds both kinds";
    EXPECT_EQ(Prefs::GetInt(GameConst::COUNT_SAVE_PLAYER), static_cast<int>(store->listPlayerData.size()));
    EXPECT_EQ(Prefs::GetInt(GameConst::INDEX_DOLL_IN_HOME), dolls);
    EXPECT_EQ(Prefs::GetInt(GameConst::ItemCreated), static_cast<int>(store->itemsDataInHome.size() - dolls));

    // Without the files there is nothing to count by: the counts stay as they are.
    fs::remove(DataFile("playerData.json"));
    fs::remove(DataFile("itemCreated.json"));
    Prefs::SetInt(GameConst::COUNT_SAVE_PLAYER, 7);
    Prefs::SetInt(GameConst::ItemCreated, 9);
    // An absent file is not read as one with zero records, so the counts are not reset to 0.
    StartStore();
    EXPECT_EQ(Prefs::GetInt(GameConst::COUNT_SAVE_PLAYER), 7);
    EXPECT_EQ(Prefs::GetInt(GameConst::ItemCreated), 9);
}

TEST_F(GameDataManagerTest, LoadSpriteMakesAScreenSizedPictureOrNone) {
    // Entries of the data directory are counted before and after, because a lookup that fails must
    // not create a file or folder there.
    const size_t filesBefore = std::distance(fs::directory_iterator(dir), fs::directory_iterator());
    EXPECT_EQ(GameDataManager::LoadSprite(""), nullptr);
    EXPECT_EQ(GameDataManager::LoadSprite((dir / "CaptureImage" / "CameraScreenShot7.png").string()),
              nullptr);
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), filesBefore)
        << "writes nothing";

    // 72 x 128 pixels of four bytes each, hence a row length of 72 * 4 = 288 bytes for the
    // encoder.
    std::vector<std::uint8_t> pixels(4 * 72 * 128, 200);
    std::vector<std::uint8_t> png = platform::EncodePng(72, 128, 72 * 4, pixels.data());
    const std::string_view bytes{reinterpret_cast<const char*>(png.data()), png.size()};
    ASSERT_TRUE(platform::Files::WriteAtomic(dir / "CaptureImage" / "pic.png", bytes));
    engine::SpritePtr sprite = GameDataManager::LoadSprite((dir / "CaptureImage" / "pic.png").string());
    ASSERT_NE(sprite, nullptr);
    // Without a screen the reference 720 x 1280 is taken: 128 pixels per unit.
    EXPECT_FLOAT_EQ(sprite->PixelsPerUnit(), 128);
    // 128 pixels of height at 128 pixels per unit make one unit, and the pivot below is the middle
    // of the picture.
    EXPECT_FLOAT_EQ(sprite->WorldSize().y, 1);
    EXPECT_FLOAT_EQ(sprite->Pivot().x, 0.5f);
    EXPECT_FLOAT_EQ(sprite->Pivot().y, 0.5f);

    WriteText(dir / "CaptureImage" / "bad.png", "not a picture");
    // Bytes that do not decode give null, the same answer as for an empty path or an absent file,
    // so callers have one case to handle.
    EXPECT_EQ(GameDataManager::LoadSprite((dir / "CaptureImage" / "bad.png").string()), nullptr);
}

// A path in a store file is outside input: the same good picture is not opened from anywhere but the
// preview folder.
TEST_F(GameDataManagerTest, LoadSpriteOpensOnlyPicturesInThePreviewFolder) {
    std::vector<std::uint8_t> pixels(4 * 8 * 8, 200);
    std::vector<std::uint8_t> png = platform::EncodePng(8, 8, 8 * 4, pixels.data());
    const std::string_view bytes{reinterpret_cast<const char*>(png.data()), png.size()};
    // The same valid bytes are stored in every place, so a refusal below can only come from the
    // path and not from the picture.
    ASSERT_TRUE(platform::Files::WriteAtomic(dir / "pic.png", bytes));
    ASSERT_TRUE(platform::Files::WriteAtomic(dir / "CaptureImage" / "Sub" / "pic.png", bytes));
    ASSERT_TRUE(platform::Files::WriteAtomic(dir / "CaptureImage" / "pic.png", bytes));
    fs::create_symlink(dir / "pic.png", dir / "CaptureImage" / "link.png");

    // Checked first: without one path that opens, the refusals below would also pass if no picture
    // opened at all.
    ASSERT_NE(GameDataManager::LoadSprite((dir / "CaptureImage" / "pic.png").string()), nullptr);
    // In turn: outside the folder, out of it through "..", in a subfolder, a link inside it that
    // leads outside, and a relative path. Comparing the start of the path alone would let the
    // second, third and fourth through.
    for (const fs::path& refused :
         {dir / "pic.png", dir / "CaptureImage" / ".." / "pic.png", dir / "CaptureImage" / "Sub" / "pic.png",
          dir / "CaptureImage" / "link.png", fs::path("CaptureImage/pic.png")})
        EXPECT_EQ(GameDataManager::LoadSprite(refused.string()), nullptr) << refused;
}

} // namespace

namespace {

// A wardrobe of one catalog and one item, so the test does not depend on the shipped art.
class OnClickTest : public GameDataManagerTest {
protected:
    void SetUp() override {
        // The base comes first because the directory the wardrobe is written into belongs to it.
        // The old root is saved before it is replaced, and the database is loaded last, once the
        // files exist and the root points at them.
        GameDataManagerTest::SetUp();
        originalRoot = engine::Assets::Root();
        const fs::path assets = dir / "assets";
        fs::create_directories(assets / "Data/Catalog");
        fs::create_directories(assets / "Data/ItemData/Dress");
        WriteText(assets / "Data/Catalog/Dress.json",
                  R"({"_catalogID":8,"_catalogName":"Dress","_layerIndex":26,"_slotID":"DRESS"})");
        WriteText(assets / "Data/ItemData/Dress/Dress_01.json", R"({"_itemID":1,"_catalog":"Dress"})");
        engine::Assets::SetRoot(assets);
        Vestiary::ItemDatabase::Shared().Load();
    }
    void TearDown() override {
        // The database is shared by the whole process, so putting the root back is not enough: it
        // has to be loaded again, or later tests would find only this one dress.
        engine::Assets::SetRoot(originalRoot);
        Vestiary::ItemDatabase::Shared().Load();
        GameDataManagerTest::TearDown();
    }
    fs::path originalRoot;
};

TEST_F(OnClickTest, OpensTheDollWithItsColoursAndTheItemsThatStillExist) {
    GameDataManager* store = StartStore();
    const Vestiary::ItemSO* dress = Vestiary::ItemDatabase::Shared().FindItem("Dress_01");
    ASSERT_NE(dress, nullptr);
    EXPECT_TRUE(store->WriteFile(NewDoll()));
    // This doll gets id 1. Its first item number matches nothing in the wardrobe; the second is
    // computed from the dress, so the test does not rely on a fixed number.
    EXPECT_TRUE(store->WriteFile(NewDoll({424242, Vestiary::InstanceID(*dress)}, "FF8000")));
    store->listPlayerData.clear(); // opening reads the file again

    std::vector<const Vestiary::ItemSO*> handed;
    int calls = 0;
    // The callback stands in for the screen that dresses the doll. It holds references to the two
    // locals above, so it must not be called once the test has ended.
    store->ReloadItemWhenEdit = [&](const std::vector<const Vestiary::ItemSO*>& items) {
        handed = items;
        ++calls;
    };
    store->OnClick(1);
    EXPECT_EQ(Prefs::GetInt(GameConst::PLAYER_DATA_CURRENT_EDIT), 1);
    EXPECT_EQ(handed, std::vector<const Vestiary::ItemSO*>{dress}) << "the unknown number is skipped";
    const engine::Color hair = Vestiary::ColorPicker::Instance()->SelectedColor();
    // FF8000 splits into FF, 80 and 00, which is 255, 128 and 0 out of 255. The skin tone F2D0B8
    // starts with F2 and comes from its own field.
    EXPECT_FLOAT_EQ(hair.r, 1);
    EXPECT_FLOAT_EQ(hair.g, 128 / 255.0f);
    EXPECT_FLOAT_EQ(hair.b, 0);
    EXPECT_FLOAT_EQ(Vestiary::ColorPicker::Instance()->ColorSkin().r, 0xF2 / 255.0f);

    Prefs::SetInt(GameConst::PLAYER_DATA_CURRENT_EDIT, -1);
    // No doll has id 5: the callback is not called again, and the id of the doll being edited
    // stays at the -1 set above.
    store->OnClick(5);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(Prefs::GetInt(GameConst::PLAYER_DATA_CURRENT_EDIT), -1);
}

} // namespace
