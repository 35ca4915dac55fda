/*
 * Drives the mediation manager through simulated launches and checks who gets an answer, when an
 * ad may show, and what reaches the attribution and analytics logs. A test writes its settings,
 * launches, asks for ads and lets simulated time pass so that the ad can open and close. Answers
 * collect in heard, while the static showing flag and its change event tell whether an ad holds
 * the screen. The logs and preferences are checked as well, since pacing, milestones and the queue
 * of impressions leave their traces there.
 */
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "game/sdk/AnalyticsManager.h"
#include "game/sdk/KV_Data.h"
#include "platform/storage/Prefs.h"
#include "tests/game/sdk/AdsFixture.h"

using namespace KelvaneSDK;

namespace {

class MediationManagerTest : public sdktest::AdsTest {
protected:
    // A callback that records what it hears.
    std::function<void(bool)> Recorder() {
        return [this](bool success) { heard.push_back(success); };
    }
    // Answers in order of arrival. A dropped request adds nothing, so an empty list means no
    // answer at all, which is not the same as a false one.
    std::vector<bool> heard;
};

TEST_F(MediationManagerTest, RequestsBeforeConsentAreDroppedUnanswered) {
    // The form is up (and refused headless after a second): nothing may be initialised or shown.
    LaunchAds("required-deny");
    // Requests come in two rounds: after 5 frames, with the form still up, and again 4 s later,
    // once it has been refused. The final wait would bring out a request that had been queued
    // instead of dropped.
    RunFrames(5);
    manager->ShowInterstitials(true, Recorder());
    manager->ShowRewarded(Recorder());
    manager->ShowBanner(true);
    Seconds(4);
    manager->ShowInterstitials(true, Recorder());
    manager->ShowRewarded(Recorder());
    Seconds(4);
    EXPECT_TRUE(heard.empty());
    EXPECT_FALSE(inter->IsInit() || reward->IsInit() || banner->IsInit());
    EXPECT_FALSE(AdOnScreen());
    EXPECT_EQ(CountLines("attribution.jsonl", "af_"), 0);
}

TEST_F(MediationManagerTest, PacingRestartsOnCloseButNotOnShowFailure) {
    platform::SimSettings::Set("remote.ads_interval", "5");
    LaunchReady();
    manager->ShowInterstitials(false, Recorder());
    EXPECT_TRUE(heard.empty()) << "dropped: the interval has not passed since initialisation";
    EXPECT_EQ(CountDebug("Interstitial threshold not reacherd"), 1);
    // Eligibility is logged only after pacing lets a request through; a request that then finds no
    // ad ready still counts as eligible.
    EXPECT_EQ(CountLines("attribution.jsonl", "af_inters_ad_eligible"), 0);

    // A resume ad ignores pacing; its close restarts the clock.
    manager->ShowInterstitials(true, Recorder());
    EXPECT_TRUE(MediationManager::IsShowingAds());
    Seconds(2);
    EXPECT_EQ(heard, std::vector<bool>{true});
    EXPECT_FALSE(MediationManager::IsShowingAds());
    Seconds(4);
    manager->ShowInterstitials(false, Recorder());
    EXPECT_EQ(heard.size(), 1u) << "4 s after a close is still inside the interval";
    Seconds(1.5f);

    // The ad closed within the 2 s wait, so at least 5.5 s have passed since then, more than the
    // interval of 5. Pacing lets the next request through and it is the show itself that fails.
    platform::SimSettings::Set("ads.interstitial", "showfail");
    manager->ShowInterstitials(false, Recorder());
    RunFrames(3);
    EXPECT_EQ(heard, (std::vector<bool>{true, false}));
    EXPECT_FALSE(MediationManager::IsShowingAds());
    // No ad was seen: the next screen request is not held back.
    manager->ShowInterstitials(false, Recorder());
    RunFrames(3);
    // The third entry is the proof: had the failure restarted the clock, this request would have
    // been dropped and the list would stop at two.
    EXPECT_EQ(heard, (std::vector<bool>{true, false, false}));
}

TEST_F(MediationManagerTest, ASecondInterstitialWhileOneIsOnItsWayIsDropped) {
    LaunchReady();
    // The later requests record into a list of their own, so an answer to them can't be mistaken
    // for the first ad's. One comes in the same frame as the first request, the other ten frames
    // later with the ad up.
    std::vector<bool> second;
    manager->ShowInterstitials(true, Recorder());
    manager->ShowInterstitials(true, [&](bool success) { second.push_back(success); });
    RunFrames(10);
    EXPECT_TRUE(MediationManager::IsShowingAds()) << "the first ad is still up";
    manager->ShowInterstitials(true, [&](bool success) { second.push_back(success); });
    Seconds(2);
    EXPECT_EQ(heard, std::vector<bool>{true});
    EXPECT_TRUE(second.empty());
    EXPECT_EQ(KV_Data::AFInterDisplayedTime(), 1);
}

TEST_F(MediationManagerTest, NoInterstitialReadyAnswersFalseAtOnce) {
    platform::SimSettings::Set("ads.interstitial", "nofill");
    LaunchReady();
    manager->ShowInterstitials(true, Recorder());
    // No frame has run since the request, so the answer must come from inside the call itself.
    EXPECT_EQ(heard, std::vector<bool>{false});
    EXPECT_EQ(CountDebug("Interstitial Ad not ready"), 1);
    EXPECT_EQ(CountLines("attribution.jsonl", "af_inters_ad_eligible"), 1);
    EXPECT_FALSE(MediationManager::IsShowingAds());
}

TEST_F(MediationManagerTest, RewardedAnswersByTheWayTheAdEnds) {
    // handedToSdk means the show was attempted, which raises the showing state and lowers it
    // again. opened means the ad really came up, which is what the displayed event counts.
    struct Case {
        const char* fill;
        std::vector<bool> heard;
        bool handedToSdk;
        bool opened;
    };
    // A close-first ad answers twice, false and then true, so a caller must accept a true after a
    // false. The showfail case separates the two flags: the state goes up and down, yet no
    // displayed event is logged.
    const std::vector<Case> cases = {
        {"fill", {true}, true, true},
        {"close-first", {false, true}, true, true},
        {"showfail", {false}, true, false},
        {"nofill", {false}, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fill);
        // Both lists belong to the fixture and would carry the previous case's entries into this
        // one.
        heard.clear();
        toasts.clear();
        platform::SimSettings::Set("ads.rewarded", c.fill);
        LaunchReady();
        // The log may already hold lines from earlier cases, so only the increase is compared.
        const int displayedBefore = CountLines("attribution.jsonl", "af_rewarded_ad_displayed");
        std::vector<bool> states;
        MediationManager::onAdsStateChange.AddListener([&](bool showing) { states.push_back(showing); });
        manager->ShowRewarded(Recorder());
        Seconds(2);
        EXPECT_EQ(heard, c.heard);
        EXPECT_FALSE(MediationManager::IsShowingAds());
        EXPECT_EQ(states, (c.handedToSdk ? std::vector<bool>{true, false} : std::vector<bool>{}));
        // Only the case with no ad ready raises a toast; an ad that fails while being shown
        // answers false without one.
        EXPECT_EQ(toasts, (c.handedToSdk ? std::vector<std::string>{} : std::vector<std::string>{""}))
            << "no text table here";
        EXPECT_EQ(CountLines("attribution.jsonl", "af_rewarded_ad_displayed") - displayedBefore,
                  c.opened ? 1 : 0);
    }
}

TEST_F(MediationManagerTest, ToggleWithTheCurrentValueRaisesNothing) {
    LaunchAds();
    std::vector<bool> states;
    MediationManager::onAdsStateChange.AddListener([&](bool showing) { states.push_back(showing); });
    // The state starts at false, so of the five calls only the second (to true) and the fourth
    // (back to false) change it and raise the event.
    for (bool value : {false, true, true, false, false})
        manager->ToggleIsShowingAds(value);
    EXPECT_EQ(states, (std::vector<bool>{true, false}));
}

TEST_F(MediationManagerTest, ResumeAdOnlyOnARealReturn) {
    struct Case {
        const char* name;
        std::function<void()> before; // just before the player leaves
        int framesAway;
        bool shown;
    };
    // At 60 frames a second, 30 frames away make 0.5 s and suppress the ad, while 28 make about
    // 0.47 s and still allow it.
    const std::vector<Case> cases = {
        {"a plain return", [] {}, 2, true},
        {"sent out by the game (store, keyboard, ad click)", [] { MediationManager::IsSkipResumeAds = true; },
         2, false},
        {"remote switch off", [] { platform::Prefs::SetInt("resume_ads", 0); }, 2, false},
        {"an ad is on screen", [this] { manager->ToggleIsShowingAds(true); }, 2, false},
        {"frames ran half a second while away", [] {}, 30, false},
        {"frames ran just under half a second", [] {}, 28, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The switched-off case stores 0 in the preferences, which would outlast its launch;
        // deleting the key puts the next case back on the default.
        platform::Prefs::DeleteKey("resume_ads");
        LaunchReady();
        // This first return is used up before the case begins. Without it the case's own return
        // would be the first, and nothing would show whatever the case sets.
        LeaveAndReturn();
        Seconds(1);
        EXPECT_FALSE(AdOnScreen()) << "the first return after launch shows nothing";
        EXPECT_FALSE(MediationManager::IsSkipResumeAds) << "the check clears the one-shot flag";

        c.before();
        LeaveAndReturn(c.framesAway);
        // The wait has to be long enough for a resume ad to come up and short enough that it has
        // not closed again.
        Seconds(1.1f);
        EXPECT_EQ(AdOnScreen(), c.shown);
        EXPECT_EQ(CountDebug("da vao ads resume"), c.shown ? 1 : 0);
        // Debug lines pile up across launches, and the next case counts only its own.
        debugLines.clear();
    }
}

TEST_F(MediationManagerTest, MilestonesAtTheFifthTenthAndFifteenthOpening) {
    LaunchReady();
    // Each turn waits 1.2 s so that the ad has closed before the next request; a request made
    // while one is up would be dropped and the count would fall short. The sixteenth opening shows
    // that nothing is sent right after the last milestone.
    for (int i = 0; i < 16; ++i) {
        manager->ShowInterstitials(true, nullptr);
        Seconds(1.2f);
    }
    EXPECT_EQ(KV_Data::AFInterDisplayedTime(), 16);
    // The quotes are part of the search text: without them the milestone names, which begin the
    // same way, would be counted too.
    EXPECT_EQ(CountLines("attribution.jsonl", "\"af_inters_displayed\""), 16);
    const std::vector<std::string> all = Lines("attribution.jsonl");
    std::vector<std::string> milestones;
    for (const std::string& line : all)
        if (line.find("_times") != std::string::npos) milestones.push_back(line);
    EXPECT_EQ(milestones, (std::vector<std::string>{Event("af_inters_displayed_5_times"),
                                                    Event("af_inters_displayed_10_times"),
                                                    Event("af_inters_displayed_15_times")}));
}

TEST_F(MediationManagerTest, FailedLoadsBackOffAndASuccessResetsTheCount) {
    platform::SimSettings::Set("ads.interstitial", "nofill");
    platform::SimSettings::Set("ads.banner", "nofill");
    LaunchAds();
    std::vector<double> interFailures, bannerFailures;
    int seenInter = 0, seenBanner = 0;
    // The expected gaps add up to 2+4+8+16+32+64+64 = 190 s, so 200 s of frames hold them all. A
    // failure is timed by the frame in which the retry count changes.
    for (int frame = 0; frame < 200 * 60; ++frame) {
        RunFrames(1);
        if (inter->RetryAttempt() != seenInter) interFailures.push_back(engine::Time::TimeSinceStart());
        if (banner->RetryAttempt() != seenBanner) bannerFailures.push_back(engine::Time::TimeSinceStart());
        seenInter = inter->RetryAttempt();
        seenBanner = banner->RetryAttempt();
    }
    // The wait doubles with each failure and stays at 64 s from the sixth on.
    const std::vector<double> expected = {2, 4, 8, 16, 32, 64, 64};
    for (auto* failures : {&interFailures, &bannerFailures}) {
        // Seven gaps need eight failures, since each gap lies between two of them.
        ASSERT_GE(failures->size(), expected.size() + 1);
        for (std::size_t i = 0; i < expected.size(); ++i)
            EXPECT_NEAR((*failures)[i + 1] - (*failures)[i], expected[i], 0.05) << "gap " << i;
    }
    platform::SimSettings::Set("ads.interstitial", "fill");
    platform::SimSettings::Set("ads.banner", "fill");
    // 65 s is longer than the longest wait of 64 s, so whatever retry is pending has run by then,
    // succeeded and set the count back to 0.
    Seconds(65);
    EXPECT_EQ(inter->RetryAttempt(), 0);
    EXPECT_EQ(banner->RetryAttempt(), 0);
}

TEST_F(MediationManagerTest, ImpressionsWaitForAnalyticsButRevenueDoesNot) {
    // Set before the launch so that analytics is not ready when the ads are seen; their
    // impressions then wait in PendingImpressions, while the revenue lines are written straight
    // away.
    platform::SimSettings::Set("analytics", "unavailable");
    LaunchReady();
    manager->ShowInterstitials(true, nullptr);
    Seconds(1.2f);
    manager->ShowRewarded(nullptr);
    Seconds(1.2f);
    EXPECT_EQ(CountLines("attribution.jsonl", "\"revenue\""), 2);
    EXPECT_EQ(CountLines("analytics.jsonl", "ad_impression"), 0);
    EXPECT_EQ(manager->PendingImpressions().size(), 2u);

    // Raising the event by hand stands in for analytics becoming ready. No frame runs before the
    // file is read, so the queue must be sent from within the event, oldest first: the
    // interstitial, then the rewarded ad.
    AnalyticsManager::onAnalyticsInitSuccess.Invoke();
    const std::vector<std::string> lines = Lines("analytics.jsonl");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], R"({"event": "ad_impression", "params": {"ad_platform": "Kelvane Mediation", )"
                        R"("ad_source": "SimulatedNetwork", "ad_unit_name": "Simulated Interstitial", )"
                        R"("ad_format": "interstitial", )"
                        R"("currency": "USD", "value": 0.0125}})");
    EXPECT_NE(lines[1].find("\"ad_format\": \"rewarded_video\""), std::string::npos);
    EXPECT_TRUE(manager->PendingImpressions().empty());
}

} // namespace
