/*
 * Checks what belongs to the ad SDK as a whole and to its banner: refusal before initialisation,
 * banner visibility and position, the frame on which events arrive, and silence after the SDK is
 * destroyed. Tests act on the instance the fixture has initialised, except the first, which builds
 * an uninitialised one.
 */
#include <string>
#include <vector>

#include "tests/platform/services/AdFixture.h"

namespace {

using Events = std::vector<std::string>;
using platform::SimSettings;

class AdMediationTest : public AdFixture {};

TEST_F(AdMediationTest, NothingLoadsBeforeInitAndAnEmptyKeyIsRefused) {
    // SetUp has already initialised its SDK. Dropping the scene first makes Instance return a new
    // one, which has no listeners until Record runs again.
    scene.reset(); // a fresh run with a fresh SDK
    scene = std::make_unique<engine::Scene>();
    sdk = platform::AdMediation::Instance();
    Record();
    sdk->Interstitial().Load();
    sdk->Banner().Load({}, platform::AdBannerPosition::Bottom);
    sdk->Init("");
    Frames(1);
    // The refused Init adds no name of its own; only the two loads answer, each with a failure.
    EXPECT_EQ((Events{"inter.loadFailed", "banner.loadFailed"}), Take());
    EXPECT_FALSE(sdk->IsInitialized());
    EXPECT_FALSE(sdk->Rewarded().IsAvailable());

    sdk->Init("key");
    Frames(1);
    EXPECT_EQ((Events{"init", "rewarded.available"}), Take());
}

TEST_F(AdMediationTest, BannerFillShowsAStripWhileDisplayedAndNofillFailsTheLoad) {
    platform::AdBanner& banner = sdk->Banner();
    SimSettings::Set("ads.banner", "nofill");
    banner.Load({}, platform::AdBannerPosition::Bottom);
    Frames(1);
    EXPECT_EQ((Events{"banner.loadFailed"}), Take());
    EXPECT_FALSE(Visible("Banner"));

    SimSettings::Set("ads.banner", "fill");
    banner.Load({}, platform::AdBannerPosition::Bottom);
    // Hiding does not cancel the pending load: it still reports "banner.loaded", but no strip
    // appears and no impression is logged until Display.
    banner.Hide(); // hidden before it loads, as the game starts it
    Frames(1);
    EXPECT_EQ((Events{"banner.loaded"}), Take());
    EXPECT_FALSE(Visible("Banner"));

    banner.Display();
    ASSERT_TRUE(Visible("Banner"));
    auto rect = engine::GameObject::Find("Banner")->GetComponent<engine::RectTransform>()->ScreenRect();
    ASSERT_TRUE(rect.has_value());
    EXPECT_NEAR(1280, rect->y + rect->height, 0.5f) << "a bottom banner sits on the bottom edge";
    EXPECT_LT(rect->height, 200);
    banner.Hide();
    banner.Display();
    Frames(1);
    // The first Display and the one after Hide both happen before this frame, so it delivers two
    // impressions together.
    EXPECT_EQ((Events{"impression:banner", "impression:banner"}), Take()) << "one per coming into view";

    TapName("Banner");
    EXPECT_TRUE(Take().empty());
    Frames(1);
    EXPECT_EQ((Events{"banner.clicked", "banner.leftApplication"}), Take());
}

TEST_F(AdMediationTest, ABannerLoadedAtTheTopSitsOnTheTopEdge) {
    sdk->Banner().Load({}, platform::AdBannerPosition::Top);
    Frames(1);
    // No Display call is needed, because a loaded banner shows itself unless it was hidden.
    auto rect = engine::GameObject::Find("Banner")->GetComponent<engine::RectTransform>()->ScreenRect();
    ASSERT_TRUE(rect.has_value());
    EXPECT_NEAR(0, rect->y, 0.5f);
}

TEST_F(AdMediationTest, EventsRaisedByAListenerWaitForTheNextFrame) {
    int opened = 0;
    sdk->Interstitial().onAdReady.AddListener(
        [this](const platform::AdInfo&) { sdk->Interstitial().Show(); });
    sdk->Interstitial().onAdOpened.AddListener([&](const platform::AdInfo&) { ++opened; });
    sdk->Interstitial().Load();
    // This frame delivers the ready event, whose listener calls Show. The opened event raised
    // there is held back, so the count rises only with the second frame.
    Frames(1);
    EXPECT_EQ(0, opened);
    Frames(1);
    EXPECT_EQ(1, opened);
}

TEST_F(AdMediationTest, DestroyingTheSdkTakesItsAdsDownAndDeliversNothingMore) {
    sdk->Banner().Load({}, platform::AdBannerPosition::Bottom);
    sdk->Rewarded().Show();
    Frames(1);
    Take();
    // Left unanswered on purpose: the SDK goes before a frame can deliver this load's event, and
    // 120 further frames must not bring it.
    sdk->Interstitial().Load();
    engine::Destroy(&sdk->GetGameObject());
    Run(2);
    EXPECT_TRUE(Take().empty());
    EXPECT_FALSE(Visible("AdPlaceholder"));
    EXPECT_FALSE(Visible("Banner"));
}

} // namespace
