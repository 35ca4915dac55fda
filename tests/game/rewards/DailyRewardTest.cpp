/*
 * Drives the daily reward popup through claims, changes of the clock, restarts and bad data.
 * Progress lives in three preferences: the day index, the claim flag and the minute last seen.
 * Opening the popup compares the clock's minute with the stored one; a different minute is stored,
 * and if the flag is set the index also moves on and the flag is cleared. The cells sit in a
 * static list and are made once a run, so a test sets clock, preferences and reward list before
 * Open, and uses Restart to get new cells.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <fstream>
#include <string>

#include "engine/assets/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/core/ItemDatabase.h"
#include "game/layout/DailyRewardLayout.h"
#include "game/localization/LanguageEvent.h"
#include "game/persistence/GameConst.h"
#include "game/persistence/LocalDataInGame.h"
#include "game/persistence/UserData.h"
#include "game/rewards/DailyRewardSO.h"
#include "game/rewards/ItemDailyReward.h"
#include "game/rewards/ManagerDailyReward.h"
#include "platform/device/SimSettings.h"
#include "platform/storage/Prefs.h"
#include "tests/support/GameDataTest.h"

using Vestiary::CatalogSO;
using Vestiary::ItemSO;

namespace {

// The shipped popup in a scene, with three rewards from two catalogs, on a first run at 10:05.
class DailyRewardTest : public testsupport::GameDataTest {
protected:
    void SetUp() override {
        GameDataTest::SetUp();
        // The clock comes first because the defaults store its minute, here 5. The first opening
        // at 10:05 then sees an unchanged minute and stays on day 1.
        At("10:05:00");
        LocalDataInGame::WriteMissingDefaults();
        MakePopup();
    }

    // A new run of the game on the same preferences.
    void Restart() {
        // Replacing the scene leaves the preferences untouched. The old popup and cells belong to
        // the old scene, so pointers to them must not be used after this call.
        NewScene();
        MakePopup();
    }
    void MakePopup() {
        // The labels register for language changes, as in the game.
        engine::GameObject::Create("LanguageEvent")->AddComponent<LanguageEvent>();
        engine::GameObject* canvas = engine::GameObject::Create("Canvas");
        canvas->AddComponent<engine::RectTransform>();
        canvas->AddComponent<engine::Canvas>();
        // The template is given the address of rewards, so a test can still shorten the list after
        // SetUp, as long as it does so before the first opening makes the cells.
        popup = DailyRewardLayout::PopupTemplate(&rewards).Instantiate<ManagerDailyReward>(
            &canvas->GetTransform());
        // A failed ASSERT returns from this function alone; here it keeps the next line from using
        // a null popup.
        ASSERT_NE(popup, nullptr);
        popup->GetGameObject().SetActive(false);
    }
    static void At(const std::string& hourMinuteSecond) {
        platform::SimSettings::Set("clock", "2026-12-23T" + hourMinuteSecond);
    }
    // As the coordinator opens it, then until the pop has settled.
    void Open() {
        // On the first opening of a run ResetReward comes before the cells exist: they are made in
        // the frames that follow and take their look from the preferences it has just updated.
        // Later openings have to refresh the existing cells.
        popup->GetGameObject().SetActive(true);
        popup->OnShow();
        popup->ResetReward();
        Run(0.45);
    }
    void Close() {
        // The popup is not hidden at once; it becomes inactive during the 21 frames run here.
        popup->OnclickBack();
        Run(0.35);
    }
    void Run(double seconds) {
        // Sixty frames stand for one second, so 0.45 gives 27. Rounding keeps a product that falls
        // just below a whole number from losing a frame.
        for (long i = std::lround(seconds * 60); i > 0; --i)
            scene->Loop().RunFrame();
    }
    // Raises the button's event directly, with no pointer input. A cell that has not been made yet
    // makes at() throw.
    void Claim(int cell) { Cell(cell)->_btn->onClick.Invoke(); }

    ItemDailyReward* Cell(int i) { return ManagerDailyReward::_listItemDailyReward.at(i).Get(); }
    // One letter a cell: 'o' claimable, 'v' claimed, 'x' locked; upper case when its button is enabled.
    std::string Cells() {
        std::string looks;
        // Needs three cells, so it cannot be used with a shorter reward list. For example "vOx"
        // means day 1 claimed, day 2 ready to claim and day 3 locked.
        for (int i = 0; i < 3; ++i) {
            ItemDailyReward* cell = Cell(i);
            // The locked mark is looked at first, so a cell showing both marks reads as locked.
            char look = cell->_markLocked->ActiveSelf() ? 'x' : cell->_markClaimed->ActiveSelf() ? 'v' : 'o';
            if (cell->_btn->Interactable()) look = static_cast<char>(std::toupper(look));
            looks += look;
        }
        return looks;
    }
    // The tests expect no value of -100, so a missing key shows up as a failure.
    static int Pref(std::string_view key) { return platform::Prefs::GetInt(key, -100); }
    static std::string Record(const char* catalog) {
        return platform::Prefs::GetString(std::string("Unlock_") + catalog, "");
    }

    // Items point at their catalogs and rewards points at the items, so they are declared in that
    // order: members are destroyed in reverse, and what is pointed at goes last.
    CatalogSO wings{"Wings", {.catalogName = "Wings"}};
    CatalogSO hat{"Hat", {.catalogName = "Hat"}};
    // The three items cover the picture choices: a preview only, a main picture only, and none at
    // all. The first and third share a catalog, so their ids must end up in one record.
    ItemSO stars{"Wings_07_stars",
                 {.itemID = 7, .catalog = &wings, .previewTexture = "Pictures/UI/DailyLock.svg"}};
    ItemSO crown{"Hat_04_crown",
                 {.itemID = 4, .catalog = &hat, .mainTexture = {"Pictures/UI/DailyClose.svg"}}};
    ItemSO fairy{"Wings_02_fairy", {.itemID = 2, .catalog = &wings}};
    DailyRewardSO rewards{{&stars, &crown, &fairy}};
    ManagerDailyReward* popup = nullptr;
};

} // namespace

TEST_F(DailyRewardTest, CellsAreMadeOnTheFirstFrameWithTheirDayAndPicture) {
    Open();
    ASSERT_EQ(3u, ManagerDailyReward::_listItemDailyReward.size());
    for (int i = 0; i < 3; ++i) {
        ItemDailyReward* cell = Cell(i);
        EXPECT_EQ("DailyCell" + std::to_string(i), cell->GetGameObject().Name());
        EXPECT_EQ(popup->_scroll->Content()->GetTransform().GetChild(i), &cell->GetTransform());
        EXPECT_EQ(i, cell->_id);
        EXPECT_EQ(i + 1, cell->day);
        EXPECT_EQ(rewards.itemsSO[i], cell->_itemSO);
        EXPECT_EQ("DAY " + std::to_string(i + 1), cell->_txtDay->GetText());
    }
    EXPECT_TRUE(Cell(0)->_imgItem->GetSprite()) << "the thumbnail picture";
    EXPECT_TRUE(Cell(1)->_imgItem->GetSprite()) << "no thumbnail: the first picture";
    EXPECT_FALSE(Cell(2)->_imgItem->GetSprite()) << "an item without pictures shows none, and does not fail";
    EXPECT_EQ("Oxx", Cells());

    Close();
    EXPECT_FALSE(popup->GetGameObject().ActiveSelf());
    Open();
    EXPECT_EQ(3u, ManagerDailyReward::_listItemDailyReward.size()) << "cells are made once a run";
}

// Three days over the minutes of the clock, each step on the state the previous ones left.
TEST_F(DailyRewardTest, ThreeDaysAdvanceByTheMinuteOnlyAfterAClaim) {
    struct Step {
        const char* what;
        const char* at; // reopen at this time; nullptr: claim the claimable cell instead
        // The preferences expected after the step: day index, claim flag and last minute seen.
        int index, claim, days;
        const char* cells;
    };
    // Going from 10:05 to 10:06 after a claim, 6 differs from 5, so the index goes from 0 to 1,
    // the flag returns to 0 and days becomes 6. At 10:09 the flag is 0, so days alone changes. The
    // test is for a different minute, not a later one, which is why 10:01 also advances.
    const Step steps[] = {
        {"first opening", "10:05:00", 0, 0, 5, "Oxx"},
        {"claim day 1", nullptr, 0, 1, 5, "vxx"},
        {"same minute: day 1 stays claimed, day 2 not yet", "10:05:59", 0, 1, 5, "vxx"},
        {"same minute of another hour and day", "23:05:00", 0, 1, 5, "vxx"},
        {"another minute: day 2", "10:06:00", 1, 0, 6, "vOx"},
        {"another minute without a claim: only the minute moves", "10:09:00", 1, 0, 9, "vOx"},
        {"claim day 2", nullptr, 1, 1, 9, "vvx"},
        {"back to an earlier minute still counts as another", "10:01:00", 2, 0, 1, "vvO"},
        {"claim day 3", nullptr, 2, 1, 1, "vvv"},
        {"another minute: past the last day", "10:02:00", 3, 0, 2, "vvv"},
        {"and nothing moves any more", "10:03:00", 3, 0, 3, "vvv"},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        if (step.at) {
            if (popup->GetGameObject().ActiveSelf()) Close();
            At(step.at);
            Open();
        } else {
            // The stored index is the claimable cell's position, valid while it is below 3.
            Claim(Pref(GameConst::INDEX_DAILY_REWARD));
        }
        EXPECT_EQ(step.index, Pref(GameConst::INDEX_DAILY_REWARD));
        EXPECT_EQ(step.claim, Pref(GameConst::IS_CLAIM));
        EXPECT_EQ(step.days, Pref(GameConst::DAYS));
        EXPECT_EQ(step.cells, Cells());
    }
    // Days 1 and 3 both come from Wings, so their ids stand in claim order, with Hat's claim
    // between them kept in its own record.
    EXPECT_EQ(R"({"Data":[7,2]})", Record("Wings"));
    EXPECT_EQ(R"({"Data":[4]})", Record("Hat"));
    EXPECT_TRUE(Vestiary::UserData::Instance()->CheckUnlockData(crown));
    // Both lines come from the last step, which opens at minute 3 with 2 stored. The searched text
    // has to match the logged spelling exactly.
    EXPECT_EQ(1, CountProblemLines("this minute 3"));
    EXPECT_EQ(1, CountProblemLines("prevous minute 2"));
}

TEST_F(DailyRewardTest, ADayIndexAtItsLimitStaysThere) {
    At("10:05:00");
    platform::Prefs::SetInt(GameConst::INDEX_DAILY_REWARD, INT_MAX);
    platform::Prefs::SetInt(GameConst::IS_CLAIM, 1);
    // Minute 4 against the clock's 5, with the claim flag set, makes an advance due. Adding one to
    // INT_MAX would overflow, so the index stays put while the flag is still cleared.
    platform::Prefs::SetInt(GameConst::DAYS, 4);
    Open();
    EXPECT_EQ(INT_MAX, Pref(GameConst::INDEX_DAILY_REWARD));
    EXPECT_EQ(0, Pref(GameConst::IS_CLAIM));
    EXPECT_EQ("vvv", Cells());
}

TEST_F(DailyRewardTest, ARestartWithinTheClaimedMinuteOffersTheSameDayAgain) {
    Open();
    Claim(0);
    Restart();
    Open();
    // The index is still 0 and the flag is 1, yet the new cell is enabled, because it is made from
    // the index alone.
    EXPECT_EQ("Oxx", Cells()) << "the claim flag is not what enables a button";
    Claim(0);
    EXPECT_EQ(R"({"Data":[7,7]})", Record("Wings")) << "the same item unlocked again";

    // A restart in another minute advances before the cells exist; they show it as they are made.
    Restart();
    At("10:06:00");
    Open();
    EXPECT_EQ(1, Pref(GameConst::INDEX_DAILY_REWARD));
    EXPECT_EQ("vOx", Cells());
}

TEST_F(DailyRewardTest, AShortRewardListMakesOnlyTheCellsItCanFill) {
    rewards.itemsSO.pop_back();
    Open();
    EXPECT_EQ(2u, ManagerDailyReward::_listItemDailyReward.size());
    EXPECT_EQ(1, CountProblemLines("2 reward items, 3 needed"));
    Claim(0);
    // The popup is still open here. Running its opening calls again is enough to move on to day 2.
    At("10:06:00");
    Open();
    EXPECT_TRUE(Cell(1)->_btn->Interactable());
}

TEST_F(DailyRewardTest, TheShippedListNamesThreeBonusItemsOfTheWardrobe) {
    const DailyRewardSO shipped = DailyRewardSO::Load(Vestiary::ItemDatabase::Shared());
    ASSERT_EQ(3u, shipped.itemsSO.size());
    for (const ItemSO* item : shipped.itemsSO) {
        EXPECT_EQ(Vestiary::LOCK_TYPE::BONUS, item->LockType()) << item->Name();
        EXPECT_FALSE(item->MainTexture().empty()) << item->Name();
    }
    // The message after << is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(problemLines.empty()) << problemLines.front();

    // A name that is no item is left out and reported with its place.
    const std::filesystem::path root = dir / "assets";
    std::filesystem::create_directories(root / "Data/Reward");
    // The temporary stream closes the file at the end of this statement, so the text is on disk
    // before Load reads it.
    std::ofstream(root / "Data/Reward/DailyReward.json") << R"({"itemsSO": ["Wings_07_stars", "Nothing"]})";
    const std::filesystem::path shippedRoot = engine::Assets::Root();
    engine::Assets::SetRoot(root);
    const DailyRewardSO authored = DailyRewardSO::Load(Vestiary::ItemDatabase::Shared());
    // The root is put back before the ASSERT below; an early return there would otherwise leave
    // later tests reading from the temporary folder.
    engine::Assets::SetRoot(shippedRoot);
    ASSERT_EQ(1u, authored.itemsSO.size());
    EXPECT_EQ("Wings_07_stars", authored.itemsSO[0]->Name());
    EXPECT_EQ(1, CountProblemLines("itemsSO[1]: no item named Nothing"));
}
