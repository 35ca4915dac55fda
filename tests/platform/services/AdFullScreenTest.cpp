/*
 * Checks interstitial and rewarded ads from load to close: which events each simulated setting
 * produces, in what order, and how the placeholder on screen counts down, takes input and closes.
 * Tests set a SimSettings value, call Load or Show, step frames and compare the log. Rewarded ads
 * are never loaded here, since they become available by themselves, while an interstitial needs
 * Load and a frame first. Many checks depend on exact frame counts, so adding or removing a step
 * can move an event into another Take.
 */
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextPictures.h"
#include "platform/services/AdPlaceholder.h"
#include "tests/platform/services/AdFixture.h"

namespace {

using Events = std::vector<std::string>;
using platform::SimSettings;

class AdFullScreenTest : public AdFixture {};

// One row of the table: the setting, the names expected after the load, after the show and after
// the ad's duration, and whether the ad can still be shown then.
struct InterstitialCase {
    const char* setting;
    Events onLoad, onShow, onEnd;
    bool readyAfterShow;
};

TEST_F(AdFullScreenTest, InterstitialEventsFollowTheSettingAndArriveAfterTheCall) {
    const InterstitialCase cases[] = {
        {"fill",
         {"inter.ready"},
         {"inter.opened", "inter.showSucceeded", "impression:interstitial"},
         {"inter.closed"},
         false},
        {"nofill", {"inter.loadFailed"}, {"inter.showFailed"}, {}, false},
        {"showfail", {"inter.ready"}, {"inter.showFailed"}, {}, true},
    };
    // All rows share one SDK, so what a row leaves behind reaches the next one. That is why each
    // pass ends by restoring "fill" and emptying the log.
    for (const InterstitialCase& c : cases) {
        SCOPED_TRACE(c.setting);
        SimSettings::Set("ads.interstitial", c.setting);
        platform::AdInterstitial& inter = sdk->Interstitial();
        inter.Load();
        EXPECT_TRUE(Take().empty()) << "nothing is delivered inside Load";
        EXPECT_FALSE(inter.IsReady());
        Frames(1);
        EXPECT_EQ(c.onLoad, Take());

        inter.Show();
        EXPECT_TRUE(Take().empty()) << "nothing is delivered inside Show";
        Frames(1);
        EXPECT_EQ(c.onShow, Take());
        // Together with the frame above this makes 61 frames, one more than the 60 of a one-second
        // ad, which leaves room for the close event to arrive.
        Run(1); // the headless default duration
        EXPECT_EQ(c.onEnd, Take());
        EXPECT_FALSE(Visible("AdPlaceholder"));
        EXPECT_EQ(c.readyAfterShow, inter.IsReady()) << "a shown ad is used up; a failed show keeps it";
        SimSettings::Set("ads.interstitial", "fill");
        Frames(1);
        Take();
    }
}

struct RewardedCase {
    const char* setting;
    Events onShow, onEnd;
};

// The "rewarded.available" that ends a filled row is what lets the next row pass its IsAvailable
// check without a load. A failed show never makes the ad unavailable, so that row has no such
// event.
TEST_F(AdFullScreenTest, RewardedEventsFollowTheSettingIncludingCloseBeforeReward) {
    const RewardedCase cases[] = {
        {"fill",
         {"rewarded.opened", "rewarded.unavailable", "impression:rewarded_video"},
         {"rewarded.rewarded", "rewarded.closed", "rewarded.available"}},
        {"close-first",
         {"rewarded.opened", "rewarded.unavailable", "impression:rewarded_video"},
         {"rewarded.closed", "rewarded.rewarded", "rewarded.available"}},
        {"showfail", {"rewarded.showFailed"}, {}},
    };
    for (const RewardedCase& c : cases) {
        // Emptied so that the impression checks below cannot pass on the data of an earlier row.
        lastImpression = {};
        SCOPED_TRACE(c.setting);
        SimSettings::Set("ads.rewarded", c.setting);
        ASSERT_TRUE(sdk->Rewarded().IsAvailable());
        sdk->Rewarded().Show();
        EXPECT_TRUE(Take().empty()) << "nothing is delivered inside Show";
        Frames(1);
        EXPECT_EQ(c.onShow, Take());
        Run(1);
        EXPECT_EQ(c.onEnd, Take());
        // Only a shown ad has an impression: the two filled rows expect three names, the
        // "showfail" row just one.
        if (c.onShow.size() > 1) {
            EXPECT_EQ("rewarded_video", lastImpression.adUnit);
            EXPECT_FALSE(lastImpression.adNetwork.empty());
            EXPECT_FALSE(lastImpression.instanceId.empty());
            EXPECT_GT(lastImpression.revenue, 0);
        }
    }
}

TEST_F(AdFullScreenTest, RewardedAvailabilityFollowsTheSettingAsItChanges) {
    SimSettings::Set("ads.rewarded", "nofill");
    // The answer changes with the setting at once, while the matching event waits for the frame
    // below and arrives there together with the refused show.
    EXPECT_FALSE(sdk->Rewarded().IsAvailable());
    sdk->Rewarded().Show();
    Frames(1);
    EXPECT_EQ((Events{"rewarded.unavailable", "rewarded.showFailed"}), Take());
    // The network goes off before "fill" comes back, so at no point do both conditions hold until
    // it is switched on again.
    SimSettings::Set("network", "off");
    SimSettings::Set("ads.rewarded", "fill");
    Frames(1);
    EXPECT_TRUE(Take().empty()) << "still unavailable without a network";
    SimSettings::Set("network", "on");
    Frames(1);
    EXPECT_EQ((Events{"rewarded.available"}), Take());
}

TEST_F(AdFullScreenTest, ASettingChangedBetweenTwoShowsActsOnTheNextOne) {
    // A listener that reloads on close, as the game's facade does.
    sdk->Interstitial().onAdClosed.AddListener(
        [this](const platform::AdInfo&) { sdk->Interstitial().Load(); });
    sdk->Interstitial().Load();
    Frames(1);
    sdk->Interstitial().Show();
    // The ad on screen still runs to its normal end; only the reload made by the close listener
    // meets the new setting.
    SimSettings::Set("ads.interstitial", "nofill"); // while the first ad is up
    // 66 frames: 60 for the ad, and a few more because the reload starts while the close event is
    // delivered and its failure arrives later still.
    Run(1.1);
    EXPECT_EQ((Events{"inter.ready", "inter.opened", "inter.showSucceeded", "impression:interstitial",
                      "inter.closed", "inter.loadFailed"}),
              Take());

    SimSettings::Set("ads.rewarded", "close-first");
    sdk->Rewarded().Show();
    Run(1.1);
    SimSettings::Set("ads.rewarded", "fill");
    sdk->Rewarded().Show();
    Run(1.1);
    const Events all = Take();
    // Each show logs six names: opened, unavailable, impression, the two closing events,
    // available. Items 3 and 4 are therefore the closing pair of the first show, and the two
    // before the very last item are that of the second.
    const Events firstEnd(all.begin() + 3, all.begin() + 5);
    const Events secondEnd(all.end() - 3, all.end() - 1);
    EXPECT_EQ((Events{"rewarded.closed", "rewarded.rewarded"}), firstEnd);
    EXPECT_EQ((Events{"rewarded.rewarded", "rewarded.closed"}), secondEnd);
}

TEST_F(AdFullScreenTest, PlaceholderCountsDownOnRealTimeAndClosesItselfAfterTheDuration) {
    SimSettings::Set("ads.duration", "2.5");
    engine::Time::SetTimeScale(0); // the game's timers stand still; the ad does not
    sdk->Interstitial().Load();
    Frames(1);
    sdk->Interstitial().Show();
    ASSERT_TRUE(Visible("AdPlaceholder"));
    EXPECT_FALSE(Visible("AdPlaceholder/Close")) << "Close comes only at the end";
    // The ad has run for 1.4 s here, 1.6 s after the Run(0.2) and 2.4 s after the Run(0.8). Close
    // must therefore appear between 1.4 and 1.6 s of a 2.5 s ad, and the five paused seconds must
    // not count.
    Run(1.4);
    EXPECT_FALSE(Visible("AdPlaceholder/Close"));
    sdk->SetPaused(true);
    Run(5);
    EXPECT_TRUE(Visible("AdPlaceholder")) << "a paused app holds the countdown";
    sdk->SetPaused(false);
    Run(0.2);
    EXPECT_TRUE(Visible("AdPlaceholder/Close"));
    Run(0.8);
    EXPECT_TRUE(Visible("AdPlaceholder"));
    Run(0.1); // 2.5 s of running time
    EXPECT_FALSE(Visible("AdPlaceholder"));
    // The placeholder is already gone, but its close event may need one more frame. The log also
    // holds the load and show events, so only the last name is compared.
    Frames(1);
    EXPECT_EQ("inter.closed", Take().back());
}

TEST_F(AdFullScreenTest, PlaceholderTakesEveryPressAndCloseEndsItEarly) {
    // A game button under the whole screen must hear nothing while the ad is up.
    engine::GameObject* game = engine::GameObject::Create("GameCanvas");
    game->AddComponent<engine::RectTransform>();
    game->AddComponent<engine::Canvas>();
    engine::GameObject* button = engine::GameObject::Create("GameButton", &game->GetTransform());
    // Stretched over the whole canvas, the button lies under any point tapped on the ad, so a
    // press that leaked through would be counted.
    button->AddComponent<engine::RectTransform>()->Stretch();
    button->AddComponent<engine::Image>();
    int gameClicks = 0;
    button->AddComponent<engine::Button>()->onClick.AddListener([&] { ++gameClicks; });

    SimSettings::Set("ads.duration", "3");
    sdk->Rewarded().Show();
    Frames(1);
    Take();
    TapName("AdPlaceholder/Title");
    Frames(1);
    EXPECT_EQ((Events{"rewarded.clicked"}), Take());
    EXPECT_EQ(0, gameClicks);

    // With the two single frames above, the ad has run 128 frames, about 2.1 of its 3 seconds:
    // late enough for Close to be there, early enough that the tap is what ends the ad.
    Run(2.1);
    TapName("AdPlaceholder/Close");
    Frames(1);
    EXPECT_EQ((Events{"rewarded.rewarded", "rewarded.closed", "rewarded.available"}), Take());
    EXPECT_FALSE(Visible("AdPlaceholder"));
    // The button's click is raised inside the tap itself, so the count can be checked without
    // stepping a frame.
    TapName("GameButton");
    EXPECT_EQ(1, gameClicks) << "input reaches the game again";
}

TEST_F(AdFullScreenTest, NofillHidesALoadedInterstitialUntilFillReturns) {
    sdk->Interstitial().Load();
    Frames(1);
    SimSettings::Set("ads.interstitial", "nofill");
    // The setting is consulted when readiness is asked for. The loaded ad is hidden, not thrown
    // away, and the refused show below does not use it up.
    EXPECT_FALSE(sdk->Interstitial().IsReady());
    sdk->Interstitial().Show();
    Frames(1);
    EXPECT_EQ((Events{"inter.ready", "inter.showFailed"}), Take());
    SimSettings::Set("ads.interstitial", "fill");
    EXPECT_TRUE(sdk->Interstitial().IsReady()) << "no new load is needed";
}

TEST_F(AdFullScreenTest, OneFullScreenAdAtATime) {
    sdk->Interstitial().Load();
    Frames(1);
    // Shown first, the rewarded video holds the screen, and the interstitial is refused although
    // it is loaded.
    sdk->Rewarded().Show();
    sdk->Interstitial().Show();
    Frames(1);
    EXPECT_EQ("inter.showFailed", Take().back());
    EXPECT_TRUE(sdk->Interstitial().IsReady()) << "the refused interstitial is kept for later";
}

// Every text of the ad on screen asks for a picture made already.
void ExpectItsTextsMadeAhead() {
    engine::GameObject* ad = engine::GameObject::Find("AdPlaceholder");
    ASSERT_TRUE(ad);
    for (engine::Text* text : ad->GetComponentsInChildren<engine::Text>(true)) {
        // Prepare makes a picture when none is kept, so an unchanged count afterwards proves that
        // this text's picture existed before the call.
        const std::size_t kept = engine::TextPictures::Count();
        EXPECT_TRUE(text->Prepare()) << text->GetText();
        EXPECT_EQ(kept, engine::TextPictures::Count()) << text->GetText() << " was not made ahead";
    }
}

// A loaded ad has its texts made before it shows, so the frame that opens it renders none: its labels and
// every number of its countdown. Making them leaves nothing in the scene.
TEST_F(AdFullScreenTest, ALoadedAdHasTheTextsItShowsMadeAhead) {
    SimSettings::Set("ads.duration", "3");
    // The rewarded video, available since the start, comes back at the new length.
    SimSettings::Set("ads.rewarded", "nofill");
    // This frame lets the SDK see the video as gone; without it the switch back to "fill" would
    // not count as a change and the video would keep its old length.
    Frames(1);
    SimSettings::Set("ads.rewarded", "fill");
    sdk->Interstitial().Load();
    Frames(1);
    EXPECT_EQ((Events{"rewarded.unavailable", "rewarded.available", "inter.ready"}), Take());
    EXPECT_TRUE(scene->FindObjectsOfType<platform::AdPlaceholder>(true).empty());

    for (bool interstitial : {true, false}) {
        SCOPED_TRACE(interstitial ? "interstitial" : "rewarded");
        if (interstitial)
            sdk->Interstitial().Show();
        else
            sdk->Rewarded().Show();
        // The texts are checked at 0, 1 and 2 seconds, so each number of the three-second
        // countdown comes up; the third Run(1) reaches the end of the ad.
        for (int second = 0; second < 3; ++second) {
            ExpectItsTextsMadeAhead();
            Run(1);
        }
        EXPECT_FALSE(Visible("AdPlaceholder"));
        Frames(1);
    }
}

} // namespace
