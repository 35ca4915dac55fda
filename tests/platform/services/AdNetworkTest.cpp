/*
 * Checks the app-open ads and banner views of the simulated ad network: initialisation, loads
 * under different settings, showing, payment, and teardown by Destroy, by dropping the last handle
 * or by destroying the SDK. A load or show only queues its answer, and a later frame delivers it
 * to a callback or to the listeners that fill the log. The visible side changes sooner in places:
 * a shown ad's placeholder is up as soon as Show returns, and Destroy removes it at once. Ads and
 * views are held by shared handles, so a test must keep one for as long as the ad should live.
 */
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "platform/services/AdPlaceholder.h"
#include "tests/platform/services/AdNetworkFixture.h"

namespace {

using Events = std::vector<std::string>;
using platform::SimSettings;

class AdNetworkTest : public AdNetworkFixture {};

TEST_F(AdNetworkTest, InitialisationReportsEachAdapterAfterAFrameAndLoadsWaitForIt) {
    scene.reset(); // a fresh run with a fresh SDK
    scene = std::make_unique<engine::Scene>();
    // The new instance has not been initialised, so the load below has to answer with an error.
    sdk = platform::AdNetwork::Instance();
    auto early = LoadAppOpen();
    Frames(1);
    ASSERT_TRUE(early->error.has_value()) << "no load before Initialize";

    for (const char* network : {"on", "off"}) {
        SCOPED_TRACE(network);
        SimSettings::Set("network", network);
        std::optional<platform::AdapterStatuses> statuses;
        // The second pass initialises an SDK that is already initialised, and the callback must
        // still report. The partner's readiness follows the network, while the simulated network
        // itself is ready in both passes.
        sdk->Initialize([&](const platform::AdapterStatuses& s) { statuses = s; });
        EXPECT_FALSE(statuses) << "nothing is delivered inside Initialize";
        Frames(1);
        ASSERT_TRUE(statuses);
        ASSERT_EQ(2u, statuses->size());
        EXPECT_TRUE(statuses->at("SimulatedAdNetwork").ready);
        // Converting to std::string compares the text; two const char pointers would compare
        // addresses.
        EXPECT_EQ(network == std::string("on"), statuses->at("SimulatedPartnerNetwork").ready);
    }
    EXPECT_TRUE(sdk->IsInitialized());
}

TEST_F(AdNetworkTest, AppOpenLoadsFollowTheSettingAndTheNetwork) {
    // One row: the app-open setting, the network state, and whether the load should yield an ad.
    struct Case {
        const char* setting;
        const char* network;
        bool loads;
    };
    const Case cases[] = {
        {"fill", "on", true},
        {"nofill", "on", false},
        {"fill", "off", false},
        {"late", "off", false}, // no network fails at once, late or not
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.setting) + ", network " + c.network);
        SimSettings::Set("ads.appopen", c.setting);
        SimSettings::Set("network", c.network);
        auto answer = LoadAppOpen();
        EXPECT_FALSE(answer->answered) << "nothing is delivered inside Load";
        Frames(1);
        ASSERT_TRUE(answer->answered);
        // An answer carries either an ad or an error, never both and never neither.
        EXPECT_EQ(c.loads, answer->ad != nullptr);
        EXPECT_EQ(!c.loads, answer->error.has_value());
        if (c.loads) {
            EXPECT_TRUE(answer->ad->CanShow());
            EXPECT_EQ("app-open-unit", answer->ad->AdUnitId());
            EXPECT_FALSE(answer->ad->Source().name.empty());
            EXPECT_FALSE(answer->ad->Source().id.empty());
        }
    }
    // The last row left the network off and the setting on "late". Both are put back so that the
    // empty unit id is the only reason left for the load to fail.
    SimSettings::Set("network", "on");
    SimSettings::Set("ads.appopen", "fill");
    auto noUnit = LoadAppOpen("");
    Frames(1);
    EXPECT_TRUE(noUnit->error.has_value()) << "an empty unit id is refused";
}

TEST_F(AdNetworkTest, ALateLoadAnswersOnlyOnceTheLoadingScreenHasCompleted) {
    SimSettings::Set("ads.appopen", "late");
    bool loadingScreenDone = false;
    // The query refers to the local flag, so flipping the flag below is all it takes to release
    // the load on the next frame.
    sdk->SetLoadingScreenDoneQuery([&] { return loadingScreenDone; });
    auto answer = LoadAppOpen();
    Run(30);
    EXPECT_FALSE(answer->answered) << "held for as long as the loading screen runs";
    loadingScreenDone = true;
    Frames(1);
    ASSERT_TRUE(answer->answered);
    EXPECT_TRUE(answer->ad) << "a late load still fills";

    // Once the loading screen is done, a late load answers as soon as any other.
    auto reload = LoadAppOpen();
    Frames(1);
    EXPECT_TRUE(reload->ad);
}

TEST_F(AdNetworkTest, WithNoLoadingScreenQueryALateLoadAnswersAfterAFixedWait) {
    SimSettings::Set("ads.appopen", "late");
    // With the time scale at zero, a wait counted on game time would never end.
    engine::Time::SetTimeScale(0); // the wait is the SDK's own, on real time
    auto answer = LoadAppOpen();
    // Stops six frames short of the wait, and the Run(0.1) below supplies exactly those six. The
    // two checks thus pin the answer to the last tenth of a second.
    Run(platform::AdNetwork::LATE_LOAD_SECONDS - 0.1);
    EXPECT_FALSE(answer->answered);
    Run(0.1);
    EXPECT_TRUE(answer->ad);
    engine::Time::SetTimeScale(1);
}

TEST_F(AdNetworkTest, AShownAppOpenAdIsPaidOnceAndClosesAfterItsDuration) {
    auto ad = LoadedAppOpen();
    ad->Show();
    EXPECT_TRUE(Take().empty()) << "nothing is delivered inside Show";
    ASSERT_TRUE(Visible("AdPlaceholder"));
    EXPECT_FALSE(ad->CanShow()) << "an ad shows once";
    Frames(1);
    EXPECT_EQ((Events{"opened", "impression", "paid"}), Take());
    ASSERT_EQ(1u, paid.size());
    // Amounts are in millionths of the currency unit, so 18,500 is 0.0185 USD.
    EXPECT_EQ(18'500, paid[0].micros);
    EXPECT_EQ("USD", paid[0].currencyCode);

    TapName("AdPlaceholder/Title");
    Frames(1);
    EXPECT_EQ((Events{"clicked"}), Take());
    Run(1); // the headless default duration
    EXPECT_FALSE(Visible("AdPlaceholder"));
    EXPECT_EQ((Events{"closed"}), Take());

    // The ad was used up by its first show. A second one reports a failure and adds no payment.
    ad->Show();
    Frames(1);
    EXPECT_EQ((Events{"failed"}), Take());
    EXPECT_EQ(1u, paid.size());
}

TEST_F(AdNetworkTest, TheAppStateIsReportedAndABackgroundedAppHoldsTheCountdown) {
    std::vector<platform::AppState> states;
    sdk->onAppStateChanged.AddListener([&](platform::AppState state) { states.push_back(state); });
    auto ad = LoadedAppOpen();
    ad->Show();
    scene->SendApplicationPause(true);
    // Five times the ad's default duration: had the countdown run in the background, the
    // placeholder would be gone by now.
    Run(5);
    EXPECT_TRUE(Visible("AdPlaceholder")) << "no time passes for the ad in the background";
    scene->SendApplicationPause(false);
    // The ad never ran before the pause, so it still needs its full second here.
    Run(1);
    EXPECT_FALSE(Visible("AdPlaceholder"));
    EXPECT_EQ((std::vector{platform::AppState::Background, platform::AppState::Foreground}), states);
}

TEST_F(AdNetworkTest, OneAppOpenAdOnScreenAtATimeAndADestroyedOneIsGoneForGood) {
    auto first = LoadedAppOpen();
    auto second = LoadedAppOpen();
    first->Show();
    EXPECT_FALSE(second->CanShow());
    second->Show();
    Frames(1);
    // The first three names belong to the first ad, and "failed" is the refusal of the second.
    // Unlike an ad that has been shown, a refused one can be shown later.
    EXPECT_EQ((Events{"opened", "impression", "paid", "failed"}), Take());

    // The placeholder goes within the call, and no "closed" event follows, neither now nor in the
    // two seconds below.
    first->Destroy();
    EXPECT_FALSE(Visible("AdPlaceholder"));
    EXPECT_TRUE(second->CanShow()) << "the refused ad is kept for later";
    Run(2);
    EXPECT_TRUE(Take().empty()) << "a destroyed ad says nothing more";

    second->Show();
    // The listeners that Record adds hold the fixture and not the ad, so they do not keep it
    // alive. The events queued by Show are dropped with it.
    second.reset(); // the last handle dropped while it shows
    EXPECT_FALSE(Visible("AdPlaceholder"));
    Run(2);
    EXPECT_TRUE(Take().empty());
}

TEST_F(AdNetworkTest, ABannerLoadShowsAStripOnItsEdgeAndIsPaidPerLoad) {
    for (auto position : {platform::AdBannerPosition::Bottom, platform::AdBannerPosition::Top}) {
        const bool bottom = position == platform::AdBannerPosition::Bottom;
        SCOPED_TRACE(bottom ? "bottom" : "top");
        // Emptied for each position so that the indexes below count only this pass: 0 is the first
        // load, 1 the second.
        paid.clear();
        auto view = NewBanner(position);
        view->Load({{{"collapsible_request_id", "0d9b6d3e-5c1e-4a3b-9a7e-2b1f3c4d5e6f"}}});
        EXPECT_TRUE(Take().empty()) << "nothing is delivered inside Load";
        EXPECT_FALSE(Visible("BannerView"));
        Frames(1);
        EXPECT_EQ((Events{"loaded", "impression", "paid"}), Take());
        EXPECT_FALSE(view->IsCollapsible()) << "only the collapsible extra asks for the collapsible form";
        const auto rect = ScreenRect("BannerView");
        ASSERT_TRUE(rect);
        // Screen y grows downwards from the top edge. A bottom strip is measured by its lower edge
        // against 1280, a top strip by its upper edge against 0.
        EXPECT_NEAR(bottom ? 1280 : 0, bottom ? rect->y + rect->height : rect->y, 0.5f);
        EXPECT_NEAR(720, rect->width, 0.5f);
        EXPECT_NEAR(100, rect->height, 0.5f);
        EXPECT_FALSE(Visible("BannerView/Collapse"));
        ASSERT_TRUE(view->Source());
        EXPECT_FALSE(view->Source()->name.empty());

        // Loading again on a view that already shows an ad counts as a new ad, with its own
        // impression and payment. 900 millionths is 0.0009 USD.
        view->Load({});
        Frames(1);
        EXPECT_EQ((Events{"loaded", "impression", "paid"}), Take());
        ASSERT_EQ(2u, paid.size());
        EXPECT_EQ(900, paid[1].micros);
        EXPECT_EQ("USD", paid[1].currencyCode);

        view->Destroy();
        EXPECT_FALSE(Visible("BannerView"));
        Frames(1); // the canvas goes at frame end
    }
}

TEST_F(AdNetworkTest, ACollapsibleRequestOpensExpandedAndThePlayerCollapsesIt) {
    auto view = NewBanner(platform::AdBannerPosition::Bottom);
    view->Load({{{"collapsible", "bottom"}}});
    Frames(1);
    Take();
    EXPECT_TRUE(view->IsCollapsible());
    EXPECT_TRUE(view->IsExpanded());
    const auto expanded = ScreenRect("BannerView");
    ASSERT_TRUE(expanded);
    EXPECT_GT(expanded->height, 400) << "the expanded form is a tall panel";
    EXPECT_NEAR(1280, expanded->y + expanded->height, 0.5f);
    const auto control = ScreenRect("BannerView/Collapse");
    ASSERT_TRUE(control);
    // For a banner at the bottom the inner edge is the upper one, so the control must start less
    // than 100 below the panel's top.
    EXPECT_LT(control->y, expanded->y + 100) << "the control sits on the panel's inner edge";

    TapName("BannerView/Collapse");
    Frames(1);
    EXPECT_TRUE(Take().empty()) << "collapsing is no click on the ad";
    EXPECT_FALSE(view->IsExpanded());
    EXPECT_FALSE(Visible("BannerView/Collapse"));
    // Collapsed, the banner has the same height as a plain one.
    EXPECT_NEAR(100, ScreenRect("BannerView")->height, 0.5f);

    view->Load({{{"collapsible", "bottom"}}});
    Frames(1);
    EXPECT_TRUE(view->IsExpanded()) << "each collapsible load opens it again";
    view->Load({{{"collapsible", "sideways"}}});
    Frames(1);
    EXPECT_FALSE(view->IsExpanded()) << "an unknown placement is a plain banner";
    EXPECT_FALSE(view->IsCollapsible());
    // Drops the names logged by the two loads, so that the next Take holds only what the tap
    // caused.
    Take();

    TapName("BannerView");
    Frames(1);
    // A tap on the ad itself logs a click and then an opening and a closing, which the tap on the
    // collapse control did not.
    EXPECT_EQ((Events{"clicked", "opened", "closed"}), Take());
}

TEST_F(AdNetworkTest, AFailedBannerLoadLeavesTheShownAdInPlace) {
    auto view = NewBanner(platform::AdBannerPosition::Bottom);
    SimSettings::Set("ads.banner", "nofill");
    view->Load({});
    Frames(1);
    EXPECT_EQ((Events{"loadFailed"}), Take());
    EXPECT_FALSE(Visible("BannerView"));
    // There is no source to report until a load has filled.
    EXPECT_FALSE(view->Source());

    SimSettings::Set("ads.banner", "fill");
    view->Load({});
    Frames(1);
    Take();
    SimSettings::Set("network", "off");
    view->Load({{{"collapsible", "bottom"}}});
    Frames(1);
    EXPECT_EQ((Events{"loadFailed"}), Take());
    EXPECT_TRUE(Visible("BannerView"));
    // The collapsible form was asked for by the load that failed, so the plain ad on screen must
    // not expand.
    EXPECT_FALSE(view->IsExpanded());
    ASSERT_TRUE(view->LastRequest());
    // The last request is remembered even though its load failed, so it can differ from the one
    // behind the ad on screen.
    EXPECT_EQ("bottom", view->LastRequest()->extras.at("collapsible"));
}

TEST_F(AdNetworkTest, ADestroyedViewOrSdkDeliversNothingMore) {
    auto view = NewBanner(platform::AdBannerPosition::Bottom);
    view->Load({});
    // Destroyed before any frame has run, so the load's answer is still pending at this point.
    view->Destroy();
    Frames(2);
    EXPECT_TRUE(Take().empty()) << "the answer to a load made before Destroy is dropped";
    EXPECT_FALSE(Visible("BannerView"));

    auto ad = LoadedAppOpen();
    ad->Show();
    auto banner = NewBanner(platform::AdBannerPosition::Bottom);
    banner->Load({});
    // The ad is on screen and the banner's load is unanswered when the SDK goes. Both handles
    // outlive it until the end of the test, and sdk must not be used from here on.
    engine::Destroy(&sdk->GetGameObject());
    Run(2);
    EXPECT_TRUE(Take().empty());
    EXPECT_FALSE(Visible("AdPlaceholder"));
}

TEST_F(AdNetworkTest, EventsRaisedByAListenerWaitForTheNextFrame) {
    auto ad = LoadedAppOpen();
    int opened = 0;
    ad->onAdOpened.AddListener([&] { ++opened; });
    // Initialising again serves only to get a callback that runs during a frame's delivery. The
    // Show made inside it raises "opened" too late for that frame, so it comes with the next.
    sdk->Initialize([&](const platform::AdapterStatuses&) { ad->Show(); });
    Frames(1);
    EXPECT_EQ(0, opened);
    Frames(1);
    EXPECT_EQ(1, opened);
}

} // namespace
