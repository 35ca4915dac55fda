#include <gtest/gtest.h>

#include <cstdlib>
#include <deque>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "WardrobeFixture.h"
#include "game/core/DollSave.h"
#include "game/core/SaveKeys.h"
#include "platform/storage/Files.h"
#include "platform/storage/Prefs.h"

namespace gamecoretest {
namespace {

using S = SLOT_ID;
using Result = ModelController::SaveResult;
namespace Keys = Vestiary::SaveKeys;

// The doll with a store and analytics of its own: what reaches them is recorded, and the store answers
// as the test says.
class DollSaveTest : public WardrobeTest {
protected:
    DollSaveTest() {
        std::string pattern = (std::filesystem::temp_directory_path() / "vestiary-save-XXXXXX").string();
        dir = ::mkdtemp(pattern.data());
        platform::SetDataDirectory(dir);
        platform::Prefs::Open(dir / "prefs.db");
        platform::Prefs::SetInt(Keys::PLAYER_DATA_CURRENT_EDIT, -1);
        doll = MakeDoll();
        doll->SetSaveHooks({.writeFile =
                                [this](const Vestiary::DollSave& save) {
                                    written.push_back(save);
                                    return storeAnswers;
                                },
                            .editUerData =
                                [this](const Vestiary::DollSave& save) {
                                    edited.push_back(save);
                                    return storeAnswers;
                                },
                            .addTrackingEvent = [this](const std::string& name) { events.push_back(name); }});
    }
    ~DollSaveTest() override {
        platform::Prefs::Close();
        platform::SetDataDirectory({});
        std::error_code ignored;
        std::filesystem::remove_all(dir, ignored);
    }

    static int Pref(std::string_view key) { return platform::Prefs::GetInt(key); }
    std::vector<std::string> ItemNames(const Vestiary::DollSave& save) const {
        std::vector<std::string> names;
        for (const ItemSO* item : save.Items)
            names.push_back(item->Name());
        return names;
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            scene.Loop().RunFrame();
    }

    // An item of a catalog named as the shipped one is, so the save reports it by that name.
    const ItemSO* Named(const char* catalogName, S slot, int id) {
        const CatalogSO* catalog = &_named.emplace_back(
            catalogName, CatalogSO::Definition{.catalogName = catalogName, .layerIndex = 1, .slotID = slot});
        ItemSO::Definition d;
        d.itemID = id;
        d.catalog = catalog;
        d.mainTexture = {std::string("Pictures/") + catalogName + ".svg"};
        return Add(std::string(catalogName) + std::to_string(id), d);
    }

    std::deque<CatalogSO> _named;
    std::filesystem::path dir;
    ModelController* doll = nullptr;
    bool storeAnswers = true;
    std::vector<Vestiary::DollSave> written;
    std::vector<Vestiary::DollSave> edited;
    std::vector<std::string> events;
};

// A new doll: every slot cache entry in cache order, the covered top too; then the id, the counters and
// the reports follow, the dress and the hair named, the top not.
TEST_F(DollSaveTest, ANewDollIsStoredWithEveryItemThenCountedAndReported) {
    platform::Prefs::SetInt(Keys::PLAYER_DATA_INDEX, 4);
    platform::Prefs::SetInt(Keys::COUNT_SAVE_PLAYER, 2);
    Picker().SetRGB("FF8000");
    doll->UpdateItem(Item("Top", S::UPPER, 3));
    doll->UpdateItem(Named("Hair_front", S::HAIR_FRONT, 2));
    ItemSO::Definition dress;
    dress.itemID = 7;
    dress.catalog = &_named.emplace_back(
        "Dress", CatalogSO::Definition{.catalogName = "Dress", .layerIndex = 1, .slotID = S::DRESS});
    dress.mainTexture = {"Pictures/Dress.svg"};
    dress.conflict = {Catalog(S::UPPER)};
    doll->UpdateItem(Add("Party", dress));
    body->SetColor({1, 0.5f, 0, 1});

    EXPECT_EQ(Result::Saved, doll->GetAllItemInModel());

    ASSERT_EQ(1u, written.size());
    const Vestiary::DollSave& save = written.front();
    EXPECT_EQ(4, save.Id);
    EXPECT_EQ((std::vector<std::string>{"Top", "Underwear", "Hair_front2", "Party"}), ItemNames(save));
    EXPECT_FALSE(At(*doll, S::UPPER)->GetGameObject().ActiveSelf()); // covered, and still listed
    EXPECT_EQ("FF8000", save.color);
    EXPECT_EQ("FF8000", save.ColorSkin);
    EXPECT_EQ((dir / "CaptureImage" / "CameraScreenShot4.png").string(), save.PreviewPath);
    EXPECT_TRUE(edited.empty());
    EXPECT_EQ(5, Pref(Keys::PLAYER_DATA_INDEX));
    EXPECT_EQ(3, Pref(Keys::COUNT_SAVE_PLAYER));
    EXPECT_EQ(1, Pref(Keys::TIMES_WIN_LEVEL));
    EXPECT_EQ((std::vector<std::string>{"choose_item_Hair_front_2", "choose_item_Dress_7", "win_level_1"}),
              events);
}

// Editing doll 3 replaces its record under its own id; nothing is counted or reported.
TEST_F(DollSaveTest, AnEditReplacesTheDollWithoutCountingOrReporting) {
    platform::Prefs::SetInt(Keys::PLAYER_DATA_INDEX, 6);
    platform::Prefs::SetInt(Keys::PLAYER_DATA_CURRENT_EDIT, 3);
    doll->UpdateItem(Named("Dress", S::DRESS, 7));

    EXPECT_EQ(Result::Edited, doll->GetAllItemInModel());

    ASSERT_EQ(1u, edited.size());
    EXPECT_EQ(3, edited.front().Id);
    EXPECT_EQ((std::vector<std::string>{"Dress7"}), ItemNames(edited.front()));
    EXPECT_EQ((dir / "CaptureImage" / "CameraScreenShot3.png").string(), edited.front().PreviewPath);
    EXPECT_TRUE(written.empty());
    EXPECT_EQ(6, Pref(Keys::PLAYER_DATA_INDEX));
    EXPECT_EQ(0, Pref(Keys::COUNT_SAVE_PLAYER));
    EXPECT_EQ(0, Pref(Keys::TIMES_WIN_LEVEL));
    EXPECT_TRUE(events.empty());
}

// A store that does not take the doll (or no store at all): no id, counter or report moves.
TEST_F(DollSaveTest, ASaveTheStoreRefusesMovesNothing) {
    platform::Prefs::SetInt(Keys::PLAYER_DATA_INDEX, 2);
    doll->UpdateItem(Item("Party", S::DRESS, 7));
    storeAnswers = false;
    EXPECT_EQ(Result::Failed, doll->GetAllItemInModel());
    platform::Prefs::SetInt(Keys::PLAYER_DATA_CURRENT_EDIT, 1);
    EXPECT_EQ(Result::Failed, doll->GetAllItemInModel());
    doll->SetSaveHooks({});
    platform::Prefs::SetInt(Keys::PLAYER_DATA_CURRENT_EDIT, -1);
    EXPECT_EQ(Result::Failed, doll->GetAllItemInModel());

    EXPECT_EQ(1u, written.size());
    EXPECT_EQ(1u, edited.size());
    EXPECT_EQ(2, Pref(Keys::PLAYER_DATA_INDEX));
    EXPECT_EQ(0, Pref(Keys::COUNT_SAVE_PLAYER));
    EXPECT_EQ(0, Pref(Keys::TIMES_WIN_LEVEL));
    EXPECT_TRUE(events.empty());
}

// "win_level_" numbers new saves up to 100; the counter goes on without it.
TEST_F(DollSaveTest, WinLevelIsReportedUpToTheHundredthSaveOnly) {
    const struct {
        int before;
        std::optional<std::string> event;
    } cases[] = {{0, "win_level_1"}, {99, "win_level_100"}, {100, std::nullopt}, {250, std::nullopt}};
    for (const auto& c : cases) {
        events.clear();
        platform::Prefs::SetInt(Keys::TIMES_WIN_LEVEL, c.before);
        ASSERT_TRUE(doll->SaveModel());
        EXPECT_EQ(c.before + 1, Pref(Keys::TIMES_WIN_LEVEL));
        EXPECT_EQ(c.event ? std::vector<std::string>{*c.event} : std::vector<std::string>{}, events)
            << c.before;
    }
}

// The hair colour is the selected one unless the custom-colour mode is on; (1, 0.5, 0) is FF8000.
TEST_F(DollSaveTest, HairColourFollowsTheCustomColourMode) {
    const struct {
        bool isRGB;
        engine::Color custom;
        const char* stored;
    } cases[] = {{false, {0, 0, 1, 1}, "FF8000"}, {true, {0, 0, 1, 1}, "0000FF"}};
    for (const auto& c : cases) {
        written.clear();
        Picker().SetCustomColor(c.custom);
        Picker().SetGameColor({1, 0.5f, 0, 1});
        Picker().isRGB = c.isRGB;
        ASSERT_TRUE(doll->SaveModel());
        EXPECT_EQ(c.stored, written.front().color) << c.isRGB;
    }
}

// Tearing down destroys every piece at once, attachments with it, and forgets both caches; the routine does
// the same after half a second of game time.
TEST_F(DollSaveTest, DeletingTheDollDestroysEveryPieceNowOrAfterHalfASecond) {
    doll->UpdateItem(Item("Top", S::UPPER, 3));
    doll->UpdateItem(Item("Party", S::DRESS, 7, {S::UPPER}));
    engine::Ref<ItemModel> top = At(*doll, S::UPPER)->AsRef<ItemModel>();
    doll->DeleteDataModel();
    EXPECT_FALSE(top);
    EXPECT_EQ(0u, doll->SlotCache().Count());
    EXPECT_EQ(0u, doll->ConflictCache().Count());

    doll->UpdateItem(Item("Hat", S::HAT, 1));
    engine::Ref<ItemModel> hat = At(*doll, S::HAT)->AsRef<ItemModel>();
    doll->StartRoutine(doll->DeleteDataDoll());
    Frames(29);
    EXPECT_TRUE(hat);
    Frames(2);
    EXPECT_FALSE(hat);
    EXPECT_EQ(0u, doll->SlotCache().Count());
}

} // namespace
} // namespace gamecoretest
