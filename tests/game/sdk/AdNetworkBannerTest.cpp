/*
 * Checks which of two banners a launch shows, and how the network banner moves from plain to
 * collapsible requests and reloads. Remote values are set before the launch, then game seconds are
 * stepped and the loading screen is finished at a chosen moment. The outcome is read from the
 * banner's state, the extras of its last request, and the recorded log, analytics and attribution
 * lines. The timing checks stop just before and just after each countdown ends, so the order and
 * length of the steps matter.
 */
#include "game/sdk/AdNetworkBanner.h"

#include <set>
#include <string>
#include <vector>

#include "game/persistence/UserData.h"
#include "platform/storage/Prefs.h"
#include "tests/game/sdk/AppOpenFixture.h"

using Vestiary::UserData;

namespace {

class AdNetworkBannerTest : public sdktest::AppOpenTest {
protected:
    // Writes the number to the store and to the simulated service, so it reads the same before and
    // after the launch fetches its values.
    static void RemoteNumber(const std::string& key, int value) {
        platform::Prefs::SetInt(key, value);
        platform::SimSettings::Set("remote." + key, std::to_string(value));
    }
    static void RemoteFlag(const std::string& key, bool value) {
        platform::Prefs::SetInt(key, value ? 1 : 0);
        platform::SimSettings::Set("remote." + key, value ? "true" : "false");
    }
    // Counts requests through the debug log, so a reload that leaves the banner looking the same
    // is still seen.
    int Loads() const { return CountDebug(" Banner: loading a"); }
};

// The four cases cross the remote choice with the order in which loading and network start-up
// finish. Neither order may show a banner before both are done, and the order must not change
// which banner is picked.
TEST_F(AdNetworkBannerTest, ExactlyOneOfTheTwoBannersOnceNetworkRemoteValueAndLoadingAreKnown) {
    struct Case {
        bool showCollap;
        bool loadingFirst; // the loading screen completes before the network is up
    };
    appOpenFill = "nofill"; // its close would complete the loading screen early
    for (const Case& c : {Case{true, false}, Case{false, false}, Case{true, true}, Case{false, true}}) {
        SCOPED_TRACE(std::string(c.showCollap ? "network banner" : "mediation banner") +
                     (c.loadingFirst ? ", loading done first" : ""));
        RemoteFlag("show_collap_ad", c.showCollap);
        // The record files can already hold lines from earlier cases, so each case is measured
        // against its own starting counts.
        const int impressionsBefore = CountLines("analytics.jsonl", "\"Collapsible\"");
        const int revenueBefore = CountLines("attribution.jsonl", "\"mediation_network\": \"1\"");
        LaunchAppOpen();
        if (c.loadingFirst) {
            FinishLoading();
            // Short enough that the network is still starting, which the next check confirms.
            Seconds(0.05f);
            EXPECT_FALSE(appOpen->IsInitDone());
        } else {
            Seconds(2);
            EXPECT_TRUE(appOpen->IsInitDone());
        }
        EXPECT_FALSE(NetworkBannerLoaded()) << "the decision waits";
        EXPECT_FALSE(MediationBannerVisible()) << "the decision waits";
        // Supplies the missing condition when the network came up first. In the other order, the
        // second that follows gives the network time to start.
        if (!c.loadingFirst) FinishLoading();
        Seconds(1);
        EXPECT_EQ(NetworkBannerLoaded(), c.showCollap);
        EXPECT_EQ(MediationBannerVisible(), !c.showCollap);
        EXPECT_EQ(versionShown.back(), c.showCollap) << "the version label goes with the network banner";

        appOpen->ShowBannerAfterTransition(); // a screen change
        Seconds(1);
        EXPECT_EQ(NetworkBannerLoaded(), c.showCollap);
        EXPECT_EQ(MediationBannerVisible(), !c.showCollap);
        // Growth must equal the remote choice, so this also proves that a launch with the
        // mediation banner adds no network impression.
        EXPECT_EQ(CountLines("analytics.jsonl", "\"Collapsible\"") > impressionsBefore, c.showCollap);
        EXPECT_EQ(CountLines("attribution.jsonl", "\"mediation_network\": \"1\"") > revenueBefore,
                  c.showCollap);
    }
}

TEST_F(AdNetworkBannerTest, PlainFirstThenCollapsibleReloadingOnItsCountdown) {
    RemoteFlag("show_collap_ad", true);
    RemoteNumber("first_open_collap_ads", 3);
    RemoteNumber("collapsible_reload_time", 7);
    LaunchAppOpen();
    Seconds(1);
    FinishLoading();
    Seconds(0.1f);

    // Before the first-show countdown: plain requests and no reloading.
    ASSERT_EQ(Loads(), 1);
    EXPECT_EQ(LastExtras().count("collapsible"), 0u);
    EXPECT_EQ(LastExtras()["collapsible_request_id"].size(), 36u);
    EXPECT_FALSE(banner->IsReloadPending());
    appOpen->ShowBannerAfterTransition(); // a collapsible request this early still asks for no form
    EXPECT_TRUE(LastExtras().empty());
    EXPECT_FALSE(banner->IsReloadPending());

    // About 0.1 s has passed since loading finished, so this reaches 2.9 s of the 3 s countdown.
    // The next 0.2 s step crosses it at 3.1 s.
    Seconds(2.8f);
    EXPECT_EQ(UserData::IsFirstShowCollap(), 0);
    Seconds(0.2f);
    EXPECT_EQ(UserData::IsFirstShowCollap(), 1);
    EXPECT_EQ(LastExtras(), (std::map<std::string, std::string>{{"collapsible", "bottom"}}));
    EXPECT_TRUE(banner->IsReloadPending());
    Seconds(0.1f);
    EXPECT_TRUE(banner->BannerView()->IsExpanded());

    const int loads = Loads();
    // The collapsible request went out at about 3.0 s, so its 7 s reload is due near 10.0 s. This
    // step stops at about 9.9 s and the next one reaches 10.1 s.
    Seconds(6.7f);
    EXPECT_EQ(Loads(), loads);
    Seconds(0.2f);
    EXPECT_EQ(Loads(), loads + 1);
    EXPECT_EQ(LastExtras(), (std::map<std::string, std::string>{{"collapsible", "bottom"}}));

    // In the game with "enable_collap_ingame" off, each reload is plain with a fresh request id.
    appOpen->IsInGame = true;
    std::set<std::string> ids;
    // Each 7 s step contains one reload, near 17, 24 and 31 s. With the reload already counted,
    // that makes four above the saved number.
    for (int reload = 0; reload < 3; ++reload) {
        Seconds(7);
        EXPECT_EQ(LastExtras().count("collapsible"), 0u);
        // A set drops duplicates, so a size of three proves that no request id was reused.
        ids.insert(LastExtras()["collapsible_request_id"]);
    }
    EXPECT_EQ(ids.size(), 3u);
    EXPECT_EQ(Loads(), loads + 4);

    banner->DestroyBannerView();
    EXPECT_FALSE(banner->IsReloadPending());
    // Longer than the 7 s reload time, so a countdown that survived the teardown would show up as
    // another load.
    Seconds(8);
    EXPECT_EQ(Loads(), loads + 4) << "a banner taken down stays down";
    EXPECT_FALSE(banner->BannerView());

    // A later launch asks for the collapsible form from the start.
    appOpen->IsInGame = false;
    LaunchAppOpen();
    Seconds(1);
    FinishLoading();
    Seconds(0.1f);
    EXPECT_EQ(LastExtras(), (std::map<std::string, std::string>{{"collapsible", "bottom"}}));
    EXPECT_TRUE(banner->IsReloadPending());
}

} // namespace
