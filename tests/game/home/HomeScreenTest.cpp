// The home screen as the layout builds it, over the shipped picture sets, a real store and preferences:
// placing, the placement steps, the doll tiles, the backgrounds, the return from an edit and the reload
// of what was placed.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "HomeScreenFixture.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/render/AttentionAnimator.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/CatalogSO.h"
#include "game/dressup/TabItem.h"
#include "game/home/DragAndDrop.h"
#include "game/home/Home.h"
#include "game/home/ItemModelInHome.h"
#include "game/home/ItemPreviewInHome.h"
#include "game/home/LoadDataInResources.h"
#include "game/layout/HomeLayout.h"
#include "game/localization/LanguageEvent.h"
#include "game/localization/Localization.h"
#include "game/localization/TextIds.h"
#include "game/persistence/GameConst.h"
#include "game/persistence/GameDataManager.h"
#include "game/persistence/LocalDataInGame.h"
#include "game/persistence/SaveFormat.h"
#include "platform/storage/Files.h"
#include "platform/storage/PngWriter.h"

namespace {

using hometest::BACKGROUNDS_TAB;
using hometest::CHAT_BOXES_TAB;
using hometest::DOLLS_TAB;
using hometest::HomeScreenTest;
using hometest::STICKERS_TAB;
using platform::Prefs;

// Doll, sticker, doll: ids 0, 1, 2 along the diagonal and one depth step back each; clearing gives the
// next sticker id 0 again.
TEST_F(HomeScreenTest, PlacedObjectsTakeIdsAndPlacementStepsInTurn) {
    const int doll = SaveDoll(16);
    home->CreateModelInHome(doll);
    SelectTab(STICKERS_TAB);
    PictureTile(0)->OnClickItem();
    home->CreateModelInHome(doll);

    ASSERT_EQ(Records().size(), 3u);
    const float steps[] = {0.03f, 0.06f, 0.09f};
    const float depths[] = {-0.1f, -0.2f, -0.3f};
    for (int i = 0; i < 3; ++i) {
        const ItemDataInHome& record = Records()[static_cast<std::size_t>(i)];
        EXPECT_EQ(record.Id, i);
        EXPECT_FLOAT_EQ(record.Position.x, steps[i]);
        EXPECT_FLOAT_EQ(record.Position.y, steps[i]);
        EXPECT_FLOAT_EQ(record.Position.z, depths[i]);
        ASSERT_NE(Placed(i), nullptr);
        EXPECT_EQ(Placed(i)->GetTransform().LocalPosition().z, record.Position.z);
        EXPECT_EQ(Placed(i)->_spriteRenderer->SortingOrder(), i) << "a newer object draws over an older one";
    }
    EXPECT_EQ(Records()[1].IdDoll, -1);
    EXPECT_EQ(Records()[1].CatalogID, 1);
    EXPECT_EQ(Records()[2].PathImage, Home::PreviewPath(doll));
    EXPECT_EQ(Prefs::GetInt(GameConst::INDEX_DOLL_IN_HOME), 2);
    EXPECT_EQ(Prefs::GetInt(GameConst::ItemCreated), 1);
    EXPECT_FLOAT_EQ(Placed(1)->GetTransform().LocalScale().x, Home::DECORATION_SCALE);
    EXPECT_FLOAT_EQ(Placed(0)->GetTransform().LocalScale().x, 1);

    home->OnClickDelete();
    Frames(1);
    EXPECT_EQ(placedRoot->GetTransform().ChildCount(), 0);
    EXPECT_EQ(Prefs::GetInt(GameConst::INDEX_DOLL_IN_HOME), 0);
    PictureTile(0)->OnClickItem();
    ASSERT_EQ(Records().size(), 1u);
    EXPECT_EQ(Records()[0].Id, 0);
}

// The steps in single precision: the 90th depth step leaves about -9, the 91st wraps to 0; the 11th
// diagonal step wraps to 0.
TEST_F(HomeScreenTest, PlacementStepsWrap) {
    for (int step = 1; step <= 91; ++step) {
        home->SetPosZ();
        if (step == 90) {
            EXPECT_NEAR(home->_posZ, -9.0f, 1e-4f);
        }
    }
    EXPECT_EQ(home->_posZ, 0.0f);
    for (int step = 1; step <= 11; ++step)
        home->SetPos();
    EXPECT_EQ(home->_pos, 0.0f);
}

TEST_F(HomeScreenTest, TheFourthDollAndTheNineteenthDecorationAreRefused) {
    const int doll = SaveDoll(16);
    for (int i = 0; i < Home::Max_Doll + 1; ++i)
        home->CreateModelInHome(doll);
    EXPECT_EQ(Prefs::GetInt(GameConst::INDEX_DOLL_IN_HOME), Home::Max_Doll);
    EXPECT_EQ(toasts, std::vector<std::string>{Text(TextId::HOME_FULL_OF_DOLLS)});

    SelectTab(STICKERS_TAB);
    for (int i = 0; i < Home::Max_Item + 1; ++i)
        PictureTile(0)->OnClickItem();
    EXPECT_EQ(Prefs::GetInt(GameConst::ItemCreated), Home::Max_Item);
    EXPECT_EQ(Records().size(), static_cast<std::size_t>(Home::Max_Doll + Home::Max_Item));
    EXPECT_EQ(toasts.back(), Text(TextId::HOME_FULL_OF_ITEMS));
    // After one is taken away (as a drop on the delete bar does) there is room for one more.
    home->SetDataDeleteItem();
    PictureTile(0)->OnClickItem();
    EXPECT_EQ(Prefs::GetInt(GameConst::ItemCreated), Home::Max_Item);
}

// The label follows the doll's id, not the tile's place; the add tile comes first and starts a new doll.
TEST_F(HomeScreenTest, DollTilesFollowTheSavedDolls) {
    for (int id : {0, 2, 5}) {
        Prefs::SetInt(GameConst::PLAYER_DATA_INDEX, id);
        SaveDoll(16);
    }
    ASSERT_TRUE(GameDataManager::Instance()->DeleteModel(
        0));                                  // one tile less than dolls ever saved, also after a restart
    SaveDoll(16);                             // id 6
    Prefs::SetInt(GameConst::TUTORIDAL_3, 1); // step 3 would hide the add tile
    Restart();
    ASSERT_EQ(home->ListItemModel().size(), 4u);
    EXPECT_EQ(DollTile(0)->Id(), -1);
    EXPECT_EQ(scene->Find("DollTile0"), &DollTile(0)->GetGameObject());
    std::vector<std::string> labels;
    for (std::size_t i = 1; i < home->ListItemModel().size(); ++i)
        labels.push_back(DollTile(static_cast<int>(i))->_txtCharater->GetText());
    const std::string doll = Text(TextId::DOLL_TILE_CAPTION) + " ";
    EXPECT_EQ(labels, (std::vector<std::string>{doll + "3", doll + "6", doll + "7"}))
        << "dolls 2, 5 and 6; the count says 3";

    DollTile(0)->OnClickItemModel();
    EXPECT_EQ(dressUpVisits, 1);
    EXPECT_EQ(Prefs::GetInt(GameConst::PLAYER_DATA_CURRENT_EDIT), -1);
}

// Background 4 is shown and kept for the next run; the bonus background (6) shows its lock and a tap on
// it changes nothing.
TEST_F(HomeScreenTest, TheChosenBackgroundIsKeptAndALockedOneDoesNothing) {
    const LoadDataInResources::SpriteSet& backgrounds = LoadDataInResources::Instance()->SpritesBG;
    ASSERT_GT(backgrounds.size(), 6u);
    EXPECT_EQ(home->_bg->GetSprite(), backgrounds[1]) << "the first-run default";
    SelectTab(BACKGROUNDS_TAB);
    PictureTile(4)->OnClickItem();
    EXPECT_EQ(Prefs::GetInt(GameConst::INDEX_BACKGOUND_SELECED), 4);
    EXPECT_EQ(home->_bg->GetSprite(), backgrounds[4]);

    ASSERT_EQ(PictureTile(6)->LockType(), Vestiary::LOCK_TYPE::BONUS);
    EXPECT_TRUE(PictureTile(6)->_lock->ActiveSelf());
    PictureTile(6)->OnClickItem();
    EXPECT_EQ(Prefs::GetInt(GameConst::INDEX_BACKGOUND_SELECED), 4);
    EXPECT_EQ(home->_bg->GetSprite(), backgrounds[4]);
    EXPECT_TRUE(Records().empty());

    Restart();
    EXPECT_EQ(home->_bg->GetSprite(), LoadDataInResources::Instance()->SpritesBG[4]);
}

// Back from editing a doll that is placed twice: its tile and both copies show the new picture.
TEST_F(HomeScreenTest, AnEditedDollShowsItsNewPictureEverywhere) {
    const int doll = SaveDoll(16);
    const int other = SaveDoll(16);
    Restart();
    home->CreateModelInHome(doll);
    home->CreateModelInHome(doll);
    home->CreateModelInHome(other);

    Prefs::SetInt(GameConst::PLAYER_DATA_CURRENT_EDIT, doll);
    WritePreview(doll, 32);
    home->ResetDataInFile();
    home->UpdateDollWhenEdit();

    const float newHeight = 32.0f / 128;
    EXPECT_FLOAT_EQ(PictureHeight(Placed(0)), newHeight);
    EXPECT_FLOAT_EQ(PictureHeight(Placed(1)), newHeight);
    EXPECT_FLOAT_EQ(PictureHeight(Placed(2)), 16.0f / 128) << "another doll keeps its picture";
    EXPECT_FLOAT_EQ(DollTile(1)->Preview()->WorldSize().y, newHeight);
    EXPECT_EQ(DollTile(1)->Id(), doll);
    EXPECT_EQ(Prefs::GetInt(GameConst::PLAYER_DATA_CURRENT_EDIT), -1);
}

int g_deletedDoll = -1;
int g_copiesOnDiskAtDollsWrite =
    -1; // copies of g_deletedDoll in the placed file when the dolls file is replaced

bool CountCopiesAtDollsWrite(const std::filesystem::path& temporary) {
    if (!temporary.filename().string().starts_with(GameDataManager::PLAYER_DATA_FILE)) return true;
    const auto text = platform::Files::ReadAll(temporary.parent_path() / GameDataManager::ITEM_CREATED_FILE);
    ReadReport report;
    const PlayerDataCreateInhome placed = ReadItemsCreated(text.value_or(""), report);
    g_copiesOnDiskAtDollsWrite = static_cast<int>(
        std::count_if(placed.ListItemData.begin(), placed.ListItemData.end(),
                      [](const ItemDataInHome& record) { return record.IdDoll == g_deletedDoll; }));
    return true;
}

// Deleting a saved doll placed twice takes its tile, its record and both copies; its picture stays. The
// copies leave the placed file before the doll leaves its own, so a kill between the two writes cannot
// leave copies of a doll that is gone.
TEST_F(HomeScreenTest, DeletingASavedDollRemovesItsPlacedCopies) {
    const int doll = SaveDoll(16);
    const int other = SaveDoll(16);
    Restart();
    home->CreateModelInHome(doll);
    home->CreateModelInHome(other);
    home->CreateModelInHome(doll);
    g_deletedDoll = doll;
    g_copiesOnDiskAtDollsWrite = -1;
    platform::Files::SetBeforeRenameHook(CountCopiesAtDollsWrite);
    DollTile(1)->OnclickDelete();
    platform::Files::SetBeforeRenameHook(nullptr);
    Frames(1);
    EXPECT_EQ(g_copiesOnDiskAtDollsWrite, 0);

    EXPECT_EQ(Placed(0), nullptr);
    EXPECT_EQ(Placed(2), nullptr);
    EXPECT_NE(Placed(1), nullptr);
    ASSERT_EQ(Records().size(), 1u);
    EXPECT_EQ(Records()[0].IdDoll, other);
    EXPECT_EQ(home->ListItemCreatedInHome.size(), 1u);
    EXPECT_EQ(Prefs::GetInt(GameConst::INDEX_DOLL_IN_HOME), 1);
    EXPECT_EQ(home->ListItemModel().size(), 2u);
    EXPECT_TRUE(std::filesystem::exists(Home::PreviewPath(doll)));
}

// The edit button's curtain takes a moment to cover the screen, and the tile's delete button stays live
// until it does: a doll deleted meanwhile is not opened for editing, which no save could then keep.
TEST_F(HomeScreenTest, ADollDeletedWhileItsEditCurtainClosesIsNotOpened) {
    const int doll = SaveDoll(16);
    Prefs::SetInt(GameConst::TUTORIDAL_3, 1);
    Restart();
    std::function<void()> covered;
    home->SetScreenHooks(
        {.toast = [](const std::string&) {},
         .displayTransition = [&](std::function<void()> action) { covered = std::move(action); },
         .changeToGamePlay = [this] { ++dressUpVisits; },
         .displayDelete = [](bool) {}});
    DollTile(1)->OnClickItemEdit();
    DollTile(1)->OnclickDelete();
    Frames(1);
    ASSERT_TRUE(covered);
    covered();
    EXPECT_EQ(dressUpVisits, 0);
    EXPECT_NE(Prefs::GetInt(GameConst::PLAYER_DATA_CURRENT_EDIT, -1), doll);
    EXPECT_TRUE(GameDataManager::Instance()->listSaveIdsDoll.empty());
}

// A tile is named after its place: those after a deleted one move up a name, and the next doll saved
// takes the name after the last.
TEST_F(HomeScreenTest, TileNamesFollowTheirPlacesAfterADeletion) {
    for (int i = 0; i < 3; ++i)
        SaveDoll(16);
    Prefs::SetInt(GameConst::TUTORIDAL_3, 1);
    Restart();
    DollTile(1)->OnclickDelete();
    Frames(1);
    auto tileNamed = [this](const std::string& name) -> const ItemModelInHome* {
        engine::GameObject* found = scene->Find(name);
        return found ? found->GetComponent<ItemModelInHome>() : nullptr;
    };
    ASSERT_NE(tileNamed("DollTile1"), nullptr);
    ASSERT_NE(tileNamed("DollTile2"), nullptr);
    EXPECT_EQ(tileNamed("DollTile1")->Id(), 1);
    EXPECT_EQ(tileNamed("DollTile2")->Id(), 2);
    EXPECT_EQ(tileNamed("DollTile3"), nullptr);

    const int next = SaveDoll(16);
    home->ResetDataInFile();
    ASSERT_NE(tileNamed("DollTile3"), nullptr);
    EXPECT_EQ(tileNamed("DollTile3")->Id(), next);
    EXPECT_EQ(tileNamed("DollTile2")->Id(), 2);
}

// A restart shows every placed object where it was, at its scale, a chat box with its text; a doll whose
// stored path leads out of the preview folder shows the default picture without that file being opened.
TEST_F(HomeScreenTest, PlacedObjectsComeBackAfterARestart) {
    const int doll = SaveDoll(16);
    home->CreateModelInHome(doll);
    SelectTab(CHAT_BOXES_TAB);
    PictureTile(1)->OnClickItem();
    ItemDataInHome chat = Records()[1];
    chat.Position = {1.5f, -2.25f, chat.Position.z};
    chat.Text = "hello";
    ASSERT_TRUE(GameDataManager::Instance()->EditPositionItem(chat));
    const std::filesystem::path outside = dir / "outside.png";
    WritePng(outside, 64);
    ASSERT_TRUE(GameDataManager::Instance()->WriteFileItemCreated({.Id = 7,
                                                                   .PathImage = outside.string(),
                                                                   .Position = {-1, 1, 0},
                                                                   .Text = "",
                                                                   .IndexInList = doll,
                                                                   .CatalogID = 0,
                                                                   .IdDoll = doll}));
    problemLines.clear();

    Restart();
    ASSERT_NE(Placed(0), nullptr);
    ASSERT_NE(Placed(1), nullptr);
    ASSERT_NE(Placed(7), nullptr);
    EXPECT_FLOAT_EQ(PictureHeight(Placed(0)), 16.0f / 128);
    EXPECT_FLOAT_EQ(Placed(0)->GetTransform().LocalScale().x, 1);
    EXPECT_EQ(Placed(1)->GetTransform().LocalPosition().x, 1.5f);
    EXPECT_EQ(Placed(1)->GetTransform().LocalPosition().y, -2.25f);
    EXPECT_FLOAT_EQ(Placed(1)->GetTransform().LocalScale().x, Home::DECORATION_SCALE);
    EXPECT_EQ(Placed(1)->GetSprite(), LoadDataInResources::Instance()->SpritesBoxChat[1]);
    EXPECT_TRUE(Placed(1)->_canvas->GetGameObject().ActiveSelf());
    EXPECT_EQ(Placed(1)->_inputField->GetText(), "hello");
    EXPECT_EQ(Placed(7)->GetSprite(), home->defaultImage);
    EXPECT_EQ(CountProblemLines(outside.string()), 1);
    EXPECT_EQ(Prefs::GetInt(GameConst::ItemCreated), 1);
    EXPECT_EQ(home->ListItemCreatedInHome.size(), 2u);
}

} // namespace

// Step 3 waits for a saved doll, then leads to it alone; placing her retires it for good and starts step
// 4: the photo button's attention for 7 s, then the magic button's for 7 s.
TEST_F(HomeScreenTest, StepThreeLeadsToTheFirstSavedDollAndStepFourFollows) {
    auto shown = [](const auto& ref) { return ref.Get() && ref->GetGameObject().ActiveSelf(); };
    auto stepThreeShown = [&] {
        return home->_maskVertical->ActiveSelf() && home->_text->ActiveSelf() &&
               home->_particalStar->ActiveSelf();
    };
    ASSERT_EQ(0, Prefs::GetInt(GameConst::TUTORIDAL_3));
    EXPECT_FALSE(home->_maskVertical->ActiveSelf()) << "no saved doll yet";

    const int id = SaveDoll(120);
    home->ResetDataInFile();
    Frames(1);
    EXPECT_FALSE(DollTile(0)->GetGameObject().ActiveSelf()) << "the add tile steps aside";
    EXPECT_TRUE(DollTile(1)->_hand->ActiveSelf());
    EXPECT_FALSE(DollTile(1)->_edit->ActiveSelf());
    EXPECT_FALSE(DollTile(1)->_delete->ActiveSelf());
    EXPECT_TRUE(stepThreeShown());
    EXPECT_FALSE(home->_btnCapture->Enabled());

    DollTile(1)->OnClickItemModel();
    ASSERT_NE(nullptr, Placed(0)) << "the doll is placed";
    EXPECT_EQ(1, Prefs::GetInt(GameConst::TUTORIDAL_3));
    EXPECT_TRUE(DollTile(0)->GetGameObject().ActiveSelf());
    EXPECT_FALSE(DollTile(1)->_hand->ActiveSelf());
    EXPECT_TRUE(DollTile(1)->_edit->ActiveSelf());
    EXPECT_TRUE(DollTile(1)->_delete->ActiveSelf());
    EXPECT_FALSE(home->_maskVertical->ActiveSelf() || home->_text->ActiveSelf() ||
                 home->_particalStar->ActiveSelf());

    EXPECT_TRUE(home->_btnCapture->Enabled());
    EXPECT_FALSE(home->_btnMagic->Enabled());
    Frames(7 * 60 + 2);
    EXPECT_FALSE(home->_btnCapture->Enabled());
    EXPECT_EQ(engine::Vector3::One(), home->_btnCapture->GetTransform().LocalScale());
    EXPECT_TRUE(home->_btnMagic->Enabled());
    Frames(7 * 60 + 2);
    EXPECT_FALSE(home->_btnMagic->Enabled());

    // Never again: not for the next saved doll, not on a later run.
    SaveDoll(120);
    home->ResetDataInFile();
    Frames(1);
    EXPECT_TRUE(shown(DollTile(0)->AsRef<ItemModelInHome>()));
    EXPECT_FALSE(stepThreeShown());
    Restart();
    EXPECT_TRUE(shown(DollTile(0)->AsRef<ItemModelInHome>()));
    EXPECT_FALSE(DollTile(1)->_hand->ActiveSelf());
    EXPECT_FALSE(home->_maskVertical->ActiveSelf());
    EXPECT_EQ(id, DollTile(1)->Id());
}
