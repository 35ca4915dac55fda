/*
 * Exercises two dress-up features: a shuffle button that dresses the doll in the next listed
 * outfit, and a gift that falls after a wait beside a countdown display. The fixtures build the
 * scene objects by hand and store the starting counts in the preferences. Tests then call the
 * button handlers and step whole frames, reading results from the visible items, texts, positions
 * and preferences. The shuffle's advertisement callback is held back, so a test decides when it
 * answers and how. One further test loads the shipped outfit list and expects no log line above
 * debug level.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/AttentionAnimator.h"
#include "engine/ui/Text.h"
#include "game/coordinator/UIManager.h"
#include "game/core/ItemDatabase.h"
#include "game/core/ItemModel.h"
#include "game/core/ModelController.h"
#include "game/dressup/GiftCoolDown.h"
#include "game/dressup/ShuffleManager.h"
#include "game/dressup/ShuffleSO.h"
#include "game/persistence/GameConst.h"
#include "tests/game/dressup/DressUpFixture.h"

namespace dressuptest {
namespace {

// A shuffle button whose rewarded advertisement answers as the test says, once asked.
class ScriptedShuffle : public Vestiary::ShuffleManager {
public:
    // Empty until an advertisement is asked for, so testing it as a bool tells whether a shuffle
    // wanted one.
    std::function<void(bool)> pending;

protected:
    void ShowRewardedAd(std::function<void(bool)> onDone) override { pending = std::move(onDone); }
};

class ShuffleTest : public DressUpTest {
protected:
    ShuffleTest() {
        // Stored before the shuffle component exists, so its start-up finds 3 free shuffles.
        platform::Prefs::SetInt(GameConst::TIME_OF_SHUFFLE, 3);
        // Outfit 0 has no eyes: a shuffle leaves the doll without them. The dressing rules still add what
        // decency needs (the tee leaves the underwear to show).
        outfits.ListItems = {{{Item("Party", S::DRESS, 1), Item("Heels", S::SHOE, 1)}},
                             {{Item("Cat", S::EYES, 2), Item("Tee", S::UPPER, 1)}}};
        engine::GameObject* button = engine::GameObject::Create("OnclickShuffle");
        shuffle = button->AddComponent<ScriptedShuffle>();
        // The component points at the fixture's own list, so a test that edits outfits changes
        // what the next shuffle sees.
        shuffle->_shuffle = &outfits;
        auto* count = engine::GameObject::Create("_countOfShuffle", &button->GetTransform());
        count->AddComponent<engine::RectTransform>();
        shuffle->_countOfShuffle = count->AddComponent<engine::Text>()->AsRef<engine::Text>();
        shuffle->_iconShuffle = Marker("_iconShuffle", *button);
        doll->SetItemDefault();
        Frames(1);
    }
    // The names of the visible items, slot by slot.
    std::string Wearing() const {
        // Each name is followed by a space, so expected strings end in one, and a doll showing
        // nothing gives an empty string.
        std::string names;
        for (const Entry& entry : Worn(*doll))
            if (entry.active) names += entry.item + " ";
        return names;
    }
    // A hidden counter reads as "-", which keeps it distinct from a visible "0".
    std::string Counter() const {
        return shuffle->_countOfShuffle->GetGameObject().ActiveSelf() ? shuffle->_countOfShuffle->GetText()
                                                                      : "-";
    }
    using Entry = WardrobeTest::Entry;
    Vestiary::ShuffleSO outfits;
    ScriptedShuffle* shuffle = nullptr;
};

TEST_F(ShuffleTest, FreeShufflesCountDownThenEachNeedsAnEarnedReward) {
    EXPECT_EQ("3", Counter());
    EXPECT_FALSE(Shows(shuffle->_iconShuffle));
    // With two outfits the index runs 0, 1, 0, so the third free shuffle repeats the first outfit
    // and leaves index 1 as the next.
    const struct {
        const char* counter;
        const char* wearing;
    } steps[] = {{"2", "Party Heels "}, {"1", "Cat Tee Underwear "}, {"-", "Party Heels "}};
    for (const auto& step : steps) {
        shuffle->OnclickShuffle();
        EXPECT_EQ(step.counter, Counter());
        EXPECT_EQ(step.wearing, Wearing());
    }
    // The fallback of -1 tells a stored zero from a missing key.
    EXPECT_EQ(0, platform::Prefs::GetInt(GameConst::TIME_OF_SHUFFLE, -1));
    EXPECT_TRUE(Shows(shuffle->_iconShuffle));
    EXPECT_FALSE(shuffle->pending) << "free shuffles ask for no advertisement";

    // A reward that is not earned changes nothing: doll, counter and the next outfit stay.
    const std::string before = Wearing();
    shuffle->OnclickShuffle();
    // Must stop the test here if nothing was asked for, because calling an empty std::function
    // throws.
    ASSERT_TRUE(shuffle->pending);
    // The exchange empties pending before the callback runs, so the next request can't be mistaken
    // for this one.
    std::exchange(shuffle->pending, nullptr)(false);
    EXPECT_EQ(before, Wearing());
    EXPECT_EQ(1, shuffle->random);

    // An earned one wears the fourth outfit of the run: outfit 1 of two.
    shuffle->OnclickShuffle();
    std::exchange(shuffle->pending, nullptr)(true);
    EXPECT_EQ("Cat Tee Underwear ", Wearing());
    // The index has wrapped: after outfit 1 of two comes 0 again.
    EXPECT_EQ(0, shuffle->random);
    EXPECT_EQ(0, platform::Prefs::GetInt(GameConst::TIME_OF_SHUFFLE, -1)) << "never below zero";
    EXPECT_TRUE(Shows(shuffle->_iconShuffle));
}

// An empty list still costs one free shuffle, 3 to 2, and leaves no item visible, not even the
// underwear that the dressing rules add to an outfit.
TEST_F(ShuffleTest, NoOutfitsUndressesAndSpendsTheShuffleWithoutFailing) {
    outfits.ListItems.clear();
    shuffle->OnclickShuffle();
    EXPECT_EQ("2", Counter());
    EXPECT_EQ("", Wearing());
}

TEST(ShuffleSOTest, ShippedOutfitsNameWardrobeItems) {
    std::vector<std::string> problems;
    engine::Debug::SetSink([&](engine::LogLevel level, std::string_view line) {
        if (level != engine::LogLevel::Debug) problems.emplace_back(line);
    });
    const Vestiary::ShuffleSO shipped = Vestiary::ShuffleSO::Load(Vestiary::ItemDatabase::Shared());
    // The sink captures the local vector by reference, so it is removed before that vector goes
    // away.
    engine::Debug::SetSink(nullptr);
    EXPECT_GE(shipped.ListItems.size(), 2u);
    for (const Vestiary::Shuffle& outfit : shipped.ListItems)
        EXPECT_FALSE(outfit.items.empty());
    // The streamed message is evaluated only on failure, so front() is never called on an empty
    // vector.
    EXPECT_TRUE(problems.empty()) << problems.front();
}

// The gift's points, the gift and its button, and the countdown display, as the screen wires them.
class GiftTest : public DressUpTest {
protected:
    GiftTest() {
        platform::Prefs::SetInt(GameConst::TIME_ONLINE_REWARD, 120);
        gameplay->_listCatalog = {Catalog(S::HAT)};
        folders[Catalog(S::HAT)] = {NoneItem("NoHat", S::HAT)};
        start = engine::GameObject::Create("_startPoint");
        start->GetTransform().SetPosition({0, 10, 0});
        end = engine::GameObject::Create("lastPoint");
        end->GetTransform().SetPosition({0, -5, 0});
        gift = engine::GameObject::Create("_gift");
        // Starts hidden, so ActiveSelf turning true marks the start of a fall.
        gift->SetActive(false);
        button = engine::GameObject::Create("btnGift");
        gameplay->_startPoint = start->AsRef();
        gameplay->lastPoint = end->AsRef();
        gameplay->_gift = gift->AsRef();
        gameplay->btnGift = button->AsRef();

        engine::GameObject* display = engine::GameObject::Create("GiftCoolDown");
        display->AddComponent<engine::RectTransform>();
        animator = display->AddComponent<engine::AttentionAnimator>();
        timer = display->AddComponent<Vestiary::GiftCoolDown>();
        auto* text = engine::GameObject::Create("time", &display->GetTransform());
        text->AddComponent<engine::RectTransform>();
        timer->time = text->AddComponent<engine::Text>()->AsRef<engine::Text>();
        gameplay->_giftCoolDown = timer->AsRef<Vestiary::GiftCoolDown>();
    }
    // Turns seconds into frames at 60 a second, rounded to the nearest: 14.9 gives 894.
    void Seconds(float s) { Frames(static_cast<int>(s * 60 + 0.5f)); }
    float GiftY() const { return gift->GetTransform().Position().y; }

    engine::GameObject* start = nullptr;
    engine::GameObject* end = nullptr;
    engine::GameObject* gift = nullptr;
    engine::GameObject* button = nullptr;
    engine::AttentionAnimator* animator = nullptr;
    Vestiary::GiftCoolDown* timer = nullptr;
};

TEST_F(GiftTest, TheGiftFallsOnceAVisitAfterItsWait) {
    gameplay->StartGameplay();
    EXPECT_FALSE(Shows(gameplay->btnGift));
    Seconds(14.9f);
    EXPECT_FALSE(gift->ActiveSelf());
    Seconds(7.6f);
    EXPECT_TRUE(gift->ActiveSelf());
    // At 22.5 seconds, about 15 have gone on the wait and 7.5 on the fall. Halfway between 10 and
    // -5 is 2.5.
    EXPECT_NEAR(GiftY(), 2.5f, 0.3f) << "halfway down, at an even pace";
    Seconds(8);
    EXPECT_FLOAT_EQ(GiftY(), 10) << "back at the start when the fall ends";
    EXPECT_TRUE(Shows(gameplay->btnGift));
    Seconds(40);
    EXPECT_FLOAT_EQ(GiftY(), 10) << "one fall a visit";
}

TEST_F(GiftTest, KillingTheDropStopsTheFallOrTheWaitForGood) {
    // Mid-fall: the gift stays where it is and the fall's ending never runs.
    gameplay->StartGameplay();
    Seconds(20);
    const float stoppedAt = GiftY();
    gameplay->KillDropGift();
    // Runs to 40 seconds, past the 30 or so at which an unbroken fall would have ended and shown
    // the button.
    Seconds(20);
    EXPECT_FLOAT_EQ(GiftY(), stoppedAt);
    EXPECT_FALSE(Shows(gameplay->btnGift));

    // Leaving during the wait: nothing falls into the next visit before its own full wait.
    gift->SetActive(false);
    // The first wait is cut at 10 seconds. Had it survived, the gift would show 5 seconds into the
    // second visit; instead it is still hidden at 10 and appears by 15.2.
    gameplay->StartGameplay();
    Seconds(10);
    gameplay->KillDropGift();
    gameplay->StartGameplay();
    Seconds(10);
    EXPECT_FALSE(gift->ActiveSelf());
    Seconds(5.2f);
    EXPECT_TRUE(gift->ActiveSelf());
}

TEST_F(GiftTest, TappingTheFallingGiftPutsItBackAndShowsTheGiftButton) {
    UIManager* ui = engine::GameObject::Create("UIManager")->AddComponent<UIManager>();
    gameplay->SetOpenRewardOnline([ui] { ui->OnEnableRewardAds(); });
    gameplay->StartGameplay();
    Seconds(20);
    gameplay->OnclickGiftButton();
    EXPECT_FLOAT_EQ(GiftY(), 10);
    EXPECT_TRUE(Shows(gameplay->btnGift));
    // A fall still running would have carried the gift to about 0 by now, 25 seconds after the
    // start.
    Seconds(5);
    EXPECT_FLOAT_EQ(GiftY(), 10) << "the fall is over";
    EXPECT_TRUE(Shows(gameplay->btnGift));
}

TEST_F(GiftTest, CountdownShowsTheTimeLeftThenStartsTheAnimationOnce) {
    Frames(1);
    EXPECT_NEAR(gameplay->TimeCoolDown, 120, 0.1f) << "loaded from the preferences";
    // One frame leaves about 119.98 seconds, and the display drops the fraction.
    EXPECT_EQ("01:59", timer->time->GetText());
    // Leaves roughly half a second on the countdown, so the next full second crosses zero.
    Seconds(119.5f);
    EXPECT_FALSE(animator->IsPlaying());
    Seconds(1);
    EXPECT_TRUE(animator->IsPlaying());
    EXPECT_LT(gameplay->TimeCoolDown, 0) << "keeps falling";
    EXPECT_FALSE(timer->checkDone);

    // A claim turns the animation off; it comes back only once the countdown runs out again.
    Vestiary::GiftCoolDown::AnimGift(false);
    EXPECT_FALSE(animator->IsPlaying());
    // The new length goes in before the reset, which takes its time from this preference: 300
    // shows as 05:00 at once, without a frame in between.
    platform::Prefs::SetInt(GameConst::TIME_ONLINE_REWARD, 300);
    gameplay->ResetTimeForGift();
    EXPECT_EQ("05:00", timer->time->GetText());
    Seconds(10);
    EXPECT_FALSE(animator->IsPlaying());
    EXPECT_EQ("04:50", timer->time->GetText());
}

} // namespace
} // namespace dressuptest
