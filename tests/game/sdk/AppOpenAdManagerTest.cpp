/*
 * Checks when an app-open ad may cover the loading screen: after consent, as the remote values and
 * launch count allow, and only while loading is still running. Each test sets the stored launch
 * count and the ad's fill, launches, and steps game seconds. The ad on screen, the forced
 * completion of loading and the recorded lines show the result. An ad that arrives too late or in
 * the background is kept without being shown, and its age decides whether it can still be used.
 */
#include "game/sdk/AppOpenAdManager.h"

#include <string>
#include <vector>

#include "game/persistence/UserData.h"
#include "platform/services/AppOpenAd.h"
#include "platform/storage/Prefs.h"
#include "tests/game/sdk/AppOpenFixture.h"

using KelvaneSDK::MediationManager;
using Vestiary::UserData;

namespace {

class AppOpenAdManagerTest : public sdktest::AppOpenTest {
protected:
    // A remote value as both the store and the service have it, so the fetch of this launch keeps it.
    static void Remote(const std::string& key, bool value) {
        platform::Prefs::SetInt(key, value ? 1 : 0);
        platform::SimSettings::Set("remote." + key, value ? "true" : "false");
    }
};

TEST_F(AppOpenAdManagerTest, EachLaunchPastConsentIsCountedAndADenialStartsNothing) {
    struct Case {
        const char* consent;
        bool counted;
    };
    for (const Case& c : {Case{"not-required", true}, Case{"error", true}, Case{"required-accept", true},
                          Case{"required-deny", false}}) {
        SCOPED_TRACE(c.consent);
        // Restarts the stored count, so the loop's launch number is also the count expected for a
        // consented launch.
        platform::Prefs::DeleteKey("currentAOA");
        Remote("show_collap_ad", true);
        const int revenueBefore = CountLines("attribution.jsonl", "revenue");
        for (int launch = 1; launch <= 2; ++launch) {
            LaunchAppOpen(c.consent);
            Seconds(4);
            FinishLoading();
            // A screen change also asks for a banner, so after a denial this request must come to
            // nothing too.
            appOpen->ShowBannerAfterTransition();
            Seconds(1);
            EXPECT_EQ(UserData::_currentAOA(), c.counted ? launch : 0);
            EXPECT_EQ(appOpen->IsInitDone(), c.counted);
            EXPECT_EQ(NetworkBannerLoaded(), c.counted) << "the network banner, as the remote value says";
            if (!c.counted) {
                EXPECT_FALSE(appOpen->LoadedAd()) << "no app-open ad is asked for";
                EXPECT_FALSE(banner->BannerView()) << "no banner is asked for";
                EXPECT_FALSE(MediationBannerVisible());
                EXPECT_TRUE(versionShown.empty());
                EXPECT_EQ(CountLines("attribution.jsonl", "revenue"), revenueBefore);
            }
        }
    }
}

TEST_F(AppOpenAdManagerTest, TheFirstLaunchShowsOneOnlyWhenTheRemoteValuesAllowIt) {
    struct Case {
        const char* name;
        bool showOpenAds;
        bool firstOpen;
        // Index 0 is the first launch. The stored count carries on through the list, so with
        // {false, true, true} only the launch counted as 1 is held back.
        std::vector<bool> shownAtLaunch;
    };
    const std::vector<Case> cases = {
        {"not on the first launch", true, false, {false, true, true}},
        {"on the first launch too", true, true, {true, true, true}},
        {"app-open ads off", false, true, {false, false, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        platform::Prefs::DeleteKey("currentAOA");
        Remote("show_open_ads", c.showOpenAds);
        Remote("show_open_ads_first_open", c.firstOpen);
        for (std::size_t launch = 0; launch < c.shownAtLaunch.size(); ++launch) {
            SCOPED_TRACE("launch " + std::to_string(launch + 1));
            LaunchAppOpen();
            Seconds(0.5f);
            EXPECT_EQ(AppOpenOnScreen(), c.shownAtLaunch[launch]);
            EXPECT_EQ(appOpen->IsDisplayed(), c.shownAtLaunch[launch]);
            // Long enough for the ad to close by itself, so the forced completion can be counted:
            // one if an ad was shown, none otherwise.
            Seconds(2);
            EXPECT_FALSE(AdOnScreen());
            EXPECT_EQ(forcedDone, c.shownAtLaunch[launch] ? 1 : 0)
                << "the loading bar completes as it closes";
        }
    }
}

TEST_F(AppOpenAdManagerTest, TheAdOverTheLoadingScreenIsReportedSkipsTheResumeAdAndComesOnce) {
    // Makes this the second launch, so the rule for first launches does not hold the ad back.
    UserData::_currentAOA(1);
    LaunchAppOpen();
    Seconds(0.5f);
    ASSERT_TRUE(AppOpenOnScreen());
    // Cleared while the ad is still up, so the true value found afterwards was set after this
    // point and is not left over from showing the ad.
    MediationManager::IsSkipResumeAds = false;
    Seconds(1.5f);
    EXPECT_FALSE(AdOnScreen());
    EXPECT_EQ(forcedDone, 1);
    EXPECT_TRUE(MediationManager::IsSkipResumeAds) << "coming back from the ad is no reason for another";

    const auto impressions = Lines("analytics.jsonl");
    std::vector<std::string> openAds;
    for (const std::string& line : impressions)
        if (line.find("\"Open Ads\"") != std::string::npos) openAds.push_back(line);
    ASSERT_EQ(openAds.size(), 1u);
    std::size_t at = 0;
    // Each name is searched from the start of the line and must lie beyond the one before it, so
    // the check covers order as well as presence. Starting from 0 works because a JSON line opens
    // with a brace.
    for (const char* name : {"ad_platform", "ad_source", "ad_unit_name", "ad_format", "value", "currency"}) {
        const std::size_t found = openAds[0].find(std::string("\"") + name + "\"");
        ASSERT_NE(found, std::string::npos) << name;
        EXPECT_GT(found, at) << name << " in its place";
        at = found;
    }
    EXPECT_NE(openAds[0].find("\"value\": 0.0185"), std::string::npos) << openAds[0];
    EXPECT_EQ(CountLines("attribution.jsonl", "\"mediation_network\": \"1\""), 1);

    // However long the launch runs, and whatever loads, no second one shows.
    appOpen->LoadAppOpenAd();
    Seconds(10);
    EXPECT_FALSE(AdOnScreen());
}

// Covers both ways to miss the loading screen: the ad loads slowly, or loading is over before any
// frame has run. In both, the ad must load, be held back once, and leave the loading bar alone.
TEST_F(AppOpenAdManagerTest, AnAdReadyOnlyAfterTheLoadingScreenIsNeverShown) {
    struct Case {
        const char* name;
        const char* fill;
        float loadingSeconds; // when the bar completes, from the launch
    };
    for (const Case& c : {Case{"late", "late", 3}, Case{"loading done first", "fill", 0}}) {
        SCOPED_TRACE(c.name);
        UserData::_currentAOA(5);
        appOpenFill = c.fill;
        LaunchAppOpen();
        if (c.loadingSeconds == 0) FinishLoading();
        // For the second case this is zero seconds and runs no frames, so the ad has had no time
        // to load.
        Seconds(c.loadingSeconds);
        EXPECT_FALSE(AdOnScreen());
        if (!loadingDone) FinishLoading();
        // Cleared before the long wait, so the single cancel line counted below was written during
        // it.
        debugLines.clear();
        Seconds(15);
        EXPECT_FALSE(AdOnScreen());
        EXPECT_FALSE(appOpen->IsDisplayed());
        EXPECT_EQ(forcedDone, 0);
        EXPECT_EQ(CountDebug(" AOA: Loading done, cancel AOA"), 1) << "it loaded and was held back";
    }
}

TEST_F(AppOpenAdManagerTest, AnAdLoadedInTheBackgroundIsNotShownOnTheReturn) {
    UserData::_currentAOA(5);
    LaunchAppOpen();
    // Paused before the first frame, so the whole load happens in the background.
    scene->SendApplicationPause(true);
    Seconds(2);
    ASSERT_TRUE(appOpen->LoadedAd());
    EXPECT_FALSE(AdOnScreen());
    scene->SendApplicationPause(false);
    Seconds(3);
    EXPECT_FALSE(AdOnScreen());
    EXPECT_TRUE(appOpen->IsAdAvailable()) << "kept, not shown";
}

TEST_F(AppOpenAdManagerTest, AnAdOlderThanFourHoursIsNotShownButLoadedAgain) {
    UserData::_currentAOA(5);
    platform::SimSettings::Set("clock", "2026-01-01T10:00:00");
    LaunchAppOpen();
    // Loading while paused leaves an unused ad in hand, which the test needs in order to let it
    // grow old.
    scene->SendApplicationPause(true);
    Seconds(2);
    scene->SendApplicationPause(false);
    Seconds(0.5f);
    ASSERT_TRUE(appOpen->IsAdAvailable());
    EXPECT_EQ(CountDebug(" AOA: Loading the app open ad."), 1);

    // One second past four hours after the launch's clock time. The ad is still held, but its age
    // alone makes it unavailable.
    platform::SimSettings::Set("clock", "2026-01-01T14:00:01");
    EXPECT_FALSE(appOpen->IsAdTimeValid());
    EXPECT_FALSE(appOpen->IsAdAvailable());
    scene->SendApplicationPause(true); // the fresh ad must not show either: this asks only for the reload
    Seconds(0.5f);
    // Asking to show an expired ad starts a new load instead, which raises the count from 1 to 2.
    appOpen->ShowAppOpenAd();
    EXPECT_EQ(CountDebug(" AOA: Loading the app open ad."), 2);
    Seconds(1);
    EXPECT_FALSE(AdOnScreen());
    EXPECT_TRUE(appOpen->IsAdTimeValid()) << "the new ad is good for four hours from now";
}

} // namespace
