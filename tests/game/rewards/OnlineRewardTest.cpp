/*
 * Covers the online reward from the countdown text to the doll that tries a card on. The
 * preferences hold the progress: INDEX_REWARD_ONLINE is the current card, INDEX_COOLDOWN the
 * number of items claimed on it, and TIME_ONLINE_REWARD the wait set by the last claim. The
 * running countdown is Gameplay::TimeCoolDown; once it has run out, a frame turns the current card
 * from watch video to receive, and a claim sets the next wait. The popup builds its cards once a
 * run, so tests prepare the preferences before Open or go through Restart.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <fstream>
#include <limits>
#include <string>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/core/CatalogSO.h"
#include "game/core/Commons.h"
#include "game/core/DollBuilder.h"
#include "game/core/ItemDatabase.h"
#include "game/core/ItemPictures.h"
#include "game/core/ItemSO.h"
#include "game/core/ModelController.h"
#include "game/dressup/Gameplay.h"
#include "game/layout/OnlineRewardLayout.h"
#include "game/localization/LanguageEvent.h"
#include "game/persistence/GameConst.h"
#include "game/persistence/LocalDataInGame.h"
#include "game/persistence/UserData.h"
#include "game/rewards/CoolDownRewardOnline.h"
#include "game/rewards/ItemInShopReward.h"
#include "game/rewards/OnlineRewardAds.h"
#include "game/rewards/RewardOnlineData.h"
#include "game/rewards/RewardOnlineSO.h"
#include "platform/storage/Prefs.h"
#include "tests/support/GameDataTest.h"

using Vestiary::CatalogSO;
using Vestiary::ItemSO;

TEST(CommonsTest, CountdownTextKeepsOneLeadingZeroOnTheMinutes) {
    // The seconds are cut to a whole number, then split by 60. The minutes get a "0" in front
    // whatever their size, the seconds only below 10: 725 gives 12 and 5, so "012:05". Division
    // rounds toward zero, so -61.5 becomes -61, then -1 and -1, each with its zero. NaN counts as
    // 0, and the largest float is held at 2147483647 seconds, which is 35791394 minutes and 7
    // seconds.
    const struct {
        float seconds;
        const char* text;
    } cases[] = {{120, "02:00"},  {65.7f, "01:05"},    {59.9f, "00:59"},
                 {600, "010:00"}, {725, "012:05"},     {0.4f, "00:00"},
                 {-1, "00:0-1"},  {-61.5f, "0-1:0-1"}, {std::nanf(""), "00:00"}};
    for (const auto& c : cases)
        EXPECT_EQ(c.text, Commons::ChangeFloatToCoolDown(c.seconds)) << c.seconds;
    // Far beyond any countdown: a readable text rather than an undefined conversion.
    EXPECT_EQ("035791394:07", Commons::ChangeFloatToCoolDown(std::numeric_limits<float>::max()));
}

namespace {

// The shipped popup over two cards of six items each, with the dress-up screen's countdown at hand.
class OnlineRewardTest : public testsupport::GameDataTest {
protected:
    void SetUp() override {
        GameDataTest::SetUp();
        LocalDataInGame::WriteMissingDefaults();
        for (int card = 0; card < 2; ++card) {
            OnlineRewardData entry{.Model = "Pictures/Doll/body.svg", .item = {}};
            // Card 0 takes items 0 to 5 and card 1 items 6 to 11. The entries point into the items
            // vector, so it must not grow or be reassigned afterwards.
            for (int i = 0; i < RewardOnlineData::MAX_ITEM; ++i)
                entry.item.push_back(&items[static_cast<std::size_t>(card * RewardOnlineData::MAX_ITEM + i)]);
            rewards.RewardAds.push_back(entry);
        }
        MakeScene();
    }
    void MakeScene() {
        engine::GameObject::Create("LanguageEvent")->AddComponent<LanguageEvent>();
        gameplay = engine::GameObject::Create("Gameplay")->AddComponent<Vestiary::Gameplay>();
        // Set by hand, so a restarted run also begins at 120, whatever wait the preferences hold.
        gameplay->TimeCoolDown = 120;
        engine::GameObject* canvas = engine::GameObject::Create("Canvas");
        canvas->AddComponent<engine::RectTransform>();
        canvas->AddComponent<engine::Canvas>();
        popup =
            OnlineRewardLayout::PopupTemplate(&rewards).Instantiate<OnlineRewardAds>(&canvas->GetTransform());
        ASSERT_NE(popup, nullptr);
        popup->GetGameObject().SetActive(false);
    }
    void Restart() {
        // The preferences survive while popup, gameplay and the cards are replaced. Fetch cards
        // again through Card() after this call.
        NewScene();
        MakeScene();
    }
    void Open() {
        popup->GetGameObject().SetActive(true);
        popup->OnShow();
        // SetData fills the cards from the preferences, so values a test wants shown must be
        // stored before Open.
        popup->SetData();
        Frames(30);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            scene->Loop().RunFrame();
    }
    // Lets the countdown run out, then claims the current card's next item.
    void ClaimCurrent() {
        // Below zero the countdown is over, but the card changes only when a frame runs.
        gameplay->TimeCoolDown = -0.5f;
        Frames(1);
        // The card is looked up before the claim, because claiming a sixth item moves the stored
        // index on to the next card.
        RewardOnlineData* card = Card(platform::Prefs::GetInt(GameConst::INDEX_REWARD_ONLINE, 0));
        // On failure this leaves ClaimCurrent alone; the calling test goes on without the claim.
        ASSERT_TRUE(card->_recieve->ActiveSelf());
        card->OnClickRecieve();
        Frames(1);
    }

    RewardOnlineData* Card(int i) { return popup->_listReward.at(static_cast<std::size_t>(i)).Get(); }
    // One letter a card: 'l' locked, 'w' watch video, 'r' receive, 't' try it; then its claimed cells.
    std::string Looks(int i) {
        // The first active object in this order decides the letter, and '?' means that none is
        // showing. "w:vvv..." is a card waiting for its countdown with three of six items claimed.
        RewardOnlineData* card = Card(i);
        std::string look = card->_lock->ActiveSelf()         ? "l"
                           : card->_watchVideo->ActiveSelf() ? "w"
                           : card->_recieve->ActiveSelf()    ? "r"
                           : card->_tryit->ActiveSelf()      ? "t"
                                                             : "?";
        look += ':';
        for (const auto& cell : card->_listItems)
            look += cell->IsDone() ? 'v' : '.';
        return look;
    }
    static int Pref(std::string_view key) { return platform::Prefs::GetInt(key, -100); }

    // Declared before items, whose initialiser takes its address.
    CatalogSO hat{"Hat", {.catalogName = "Hat"}};
    // Twelve items, enough for two full cards, with ids 1 to 12. Position and id differ by one:
    // items[7] has id 8.
    std::vector<ItemSO> items = [this] {
        std::vector<ItemSO> list;
        for (int i = 0; i < 2 * RewardOnlineData::MAX_ITEM; ++i)
            list.emplace_back("Hat_" + std::to_string(i),
                              ItemSO::Definition{
                                  .itemID = i + 1, .catalog = &hat, .mainTexture = {"Pictures/UI/Gift.svg"}});
        return list;
    }();
    RewardOnlineSO rewards;
    Vestiary::Gameplay* gameplay = nullptr;
    OnlineRewardAds* popup = nullptr;
};

} // namespace

TEST_F(OnlineRewardTest, FirstOpeningShowsTheFirstCardCurrentAndTheRestLocked) {
    Open();
    ASSERT_EQ(2u, popup->_listReward.size());
    EXPECT_EQ("RewardCard1", Card(1)->GetGameObject().Name());
    EXPECT_EQ("w:......", Looks(0));
    EXPECT_EQ("l:......", Looks(1));
    EXPECT_TRUE(Card(0)->_model->GetSprite());
    // Card 1 starts at item 6, so its second cell shows items[7].
    EXPECT_EQ(&items[7], Card(1)->_listItems[1]->Item());
    EXPECT_EQ(
        "02:00",
        Card(0)->GetGameObject().GetComponentInChildren<CoolDownRewardOnline>()->_textCoolDown->GetText());

    popup->Disable();
    Frames(30);
    Open();
    EXPECT_EQ(2u, popup->_listReward.size()) << "cards are built once a run";
}

TEST_F(OnlineRewardTest, ClaimsSetTheNextCountdownAndCompleteTheCard) {
    Open();
    // The wait after a claim depends on how many items the card has given: 120 seconds after the
    // first two, 300 after the third to fifth.
    const int expectedSeconds[] = {120, 120, 300, 300, 300};
    for (int k = 0; k < 5; ++k) {
        ClaimCurrent();
        EXPECT_EQ(expectedSeconds[k], gameplay->TimeCoolDown) << "after claim " << k;
        EXPECT_EQ(expectedSeconds[k], Pref(GameConst::TIME_ONLINE_REWARD));
        EXPECT_EQ(k + 1, Pref(GameConst::INDEX_COOLDOWN));
        EXPECT_TRUE(Vestiary::UserData::Instance()->CheckUnlockData(items[static_cast<std::size_t>(k)]));
    }
    // The claim set a new wait, so the card is back to watch video with one cell open.
    EXPECT_EQ("w:vvvvv.", Looks(0));
    EXPECT_FALSE(Vestiary::UserData::Instance()->CheckUnlockData(items[5]));

    // The sixth claim completes the card: the card index goes from 0 to 1, the item count starts
    // again at 0 and the wait returns to 120.
    ClaimCurrent();
    EXPECT_EQ(120, gameplay->TimeCoolDown);
    EXPECT_EQ(1, Pref(GameConst::INDEX_REWARD_ONLINE));
    EXPECT_EQ(0, Pref(GameConst::INDEX_COOLDOWN));
    EXPECT_EQ(6, Pref(GameConst::TIMES_CLAIM));
    EXPECT_EQ("t:vvvvvv", Looks(0));
    EXPECT_EQ("w:......", Looks(1));

    // A second tap on a claim that has already been made gives nothing more.
    Card(1)->_recieve->SetActive(true);
    // Card 0 is complete and shows try it. A receive button active on another card does not make
    // its claim count again.
    Card(0)->OnClickRecieve();
    EXPECT_EQ(6, Pref(GameConst::TIMES_CLAIM));
}

TEST_F(OnlineRewardTest, ProgressComesBackFromThePreferencesInALaterRun) {
    Open();
    for (int k = 0; k < 3; ++k)
        ClaimCurrent();
    Restart();
    Open();
    EXPECT_EQ("w:vvv...", Looks(0));
    EXPECT_EQ(3, Card(0)->index);

    // A damaged count cannot reach past the cells.
    platform::Prefs::SetInt(GameConst::INDEX_COOLDOWN, 40);
    // The stored 40 is held to the card's six cells. The card index is untouched, so card 0 still
    // counts as current and shows watch video, not try it.
    Restart();
    Open();
    EXPECT_EQ("w:vvvvvv", Looks(0));
}

TEST_F(OnlineRewardTest, AfterTheLastCardEveryCardOffersTryIt) {
    Open();
    for (int k = 0; k < 2 * RewardOnlineData::MAX_ITEM; ++k)
        ClaimCurrent();
    // An index equal to the number of cards means that none is current and none is locked.
    EXPECT_EQ(2, Pref(GameConst::INDEX_REWARD_ONLINE));
    EXPECT_EQ("t:vvvvvv", Looks(0));
    EXPECT_EQ("t:vvvvvv", Looks(1));
    for (const ItemSO& item : items)
        EXPECT_TRUE(Vestiary::UserData::Instance()->CheckUnlockData(item)) << item.Name();
}

// Stored counters are outside data: at the top of their range they stay there instead of wrapping.
TEST_F(OnlineRewardTest, CountersAtTheirLimitStayThere) {
    platform::Prefs::SetInt(GameConst::INDEX_ONLINE_REWARD, INT_MAX);
    platform::Prefs::SetInt(GameConst::TIMES_CLAIM, INT_MAX);
    platform::Prefs::SetInt(GameConst::INDEX_REWARD_ONLINE, 1); // card 0 finished: counted when shown
    // With five items already counted, a single claim completes card 1.
    platform::Prefs::SetInt(GameConst::INDEX_COOLDOWN, RewardOnlineData::MAX_ITEM - 1);
    Open();
    EXPECT_EQ(INT_MAX, Pref(GameConst::INDEX_ONLINE_REWARD));
    ClaimCurrent();
    EXPECT_EQ(INT_MAX, Pref(GameConst::TIMES_CLAIM));
    EXPECT_EQ(2, Pref(GameConst::INDEX_REWARD_ONLINE));

    // ClaimCurrent cannot be used with this index, since no such card exists and Card() would
    // throw. The card is set to six claimed items and told to change directly, which would
    // otherwise add one to INT_MAX.
    platform::Prefs::SetInt(GameConst::INDEX_REWARD_ONLINE, INT_MAX);
    platform::Prefs::SetInt(GameConst::INDEX_COOLDOWN, 0);
    Card(1)->index = RewardOnlineData::MAX_ITEM;
    Card(1)->ChangeToReceive(true);
    EXPECT_EQ(INT_MAX, Pref(GameConst::INDEX_REWARD_ONLINE));
}

TEST_F(OnlineRewardTest, ShippedCardsNameSixWardrobeItemsWithPictures) {
    const RewardOnlineSO shipped = RewardOnlineSO::Load(Vestiary::ItemDatabase::Shared());
    ASSERT_FALSE(shipped.RewardAds.empty());
    for (const OnlineRewardData& card : shipped.RewardAds) {
        EXPECT_GE(card.item.size(), 6u);
        for (const ItemSO* item : card.item)
            EXPECT_FALSE(item->MainTexture().empty()) << item->Name();
    }
    EXPECT_TRUE(problemLines.empty()) << problemLines.front();

    // Unknown names are reported and left out; a card left short of six items is dropped.
    const std::filesystem::path root = dir / "assets";
    std::filesystem::create_directories(root / "Data/Reward");
    // The first card has seven known items. The second has five and one unknown name, so it falls
    // below six once that name is dropped.
    std::ofstream(root / "Data/Reward/RewardOnline.json") << R"({"RewardAds": [
        {"Model": "M", "item": ["Hat_01_beret", "Hat_02_sun_hat", "Hat_03_beanie", "Hat_04_witch_hat",
                                "Hat_05_crown", "Hat_06_cap", "Hat_07_bonnet"]},
        {"Model": "M", "item": ["Hat_01_beret", "Hat_02_sun_hat", "Hat_03_beanie", "Hat_04_witch_hat",
                                "Hat_05_crown", "Nothing"]}]})";
    const std::filesystem::path shippedRoot = engine::Assets::Root();
    engine::Assets::SetRoot(root);
    const RewardOnlineSO authored = RewardOnlineSO::Load(Vestiary::ItemDatabase::Shared());
    // Restored before the ASSERT that follows, so that a failure cannot leave the temporary root
    // in place for later tests.
    engine::Assets::SetRoot(shippedRoot);
    ASSERT_EQ(1u, authored.RewardAds.size());
    EXPECT_EQ(7u, authored.RewardAds[0].item.size()) << "items past the sixth are kept for try-it";
    // The second card causes both messages: one for the unknown name, one for dropping the card.
    EXPECT_EQ(1, CountProblemLines("no item named Nothing"));
    EXPECT_EQ(1, CountProblemLines("the card is left out"));
}

// Try it on undresses the doll first, so a card's own items must make a whole doll, face and hair
// included; and its picture, the doll dressed so, must be there to show.
TEST_F(OnlineRewardTest, EveryShippedCardTriesOnAWholeDollAndHasItsPicture) {
    using Slot = CatalogSO::SLOT_ID;
    const RewardOnlineSO shipped = RewardOnlineSO::Load(Vestiary::ItemDatabase::Shared());
    ASSERT_FALSE(shipped.RewardAds.empty());
    Vestiary::ModelController* doll = Vestiary::DollBuilder::Build(Vestiary::ItemDatabase::Shared(), nullptr);
    Frames(1);
    // One doll serves for every card in turn. The check relies on each try-on clearing the
    // previous card's items; otherwise a bare slot could pass on what the card before left there.
    for (std::size_t c = 0; c < shipped.RewardAds.size(); ++c) {
        const OnlineRewardData& card = shipped.RewardAds[c];
        EXPECT_NE(nullptr, Vestiary::LoadItemPicture(card.Model)) << "card " << c << ": " << card.Model;
        doll->SetItemsInRewardOnline(&card.item);
        for (Slot slot : {Slot::EYES, Slot::EYE_BROW, Slot::LIP, Slot::HAIR_FRONT, Slot::HAIR_BACK})
            EXPECT_NE(nullptr, doll->GetActiveItemAtSlot(slot))
                << "card " << c << " leaves slot " << static_cast<int>(slot) << " bare";
    }
}
