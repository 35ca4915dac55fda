/*
 * Runs the analytics start-up frame by frame and checks what it sends and which remote values it
 * stores. Events added before readiness are held and follow the init event, while later ones go
 * out directly. Fetched values reach the preferences some frames after readiness. Until then,
 * KV_Data answers from the defaults asset. Settings of the simulated service must therefore be in
 * place before the frames that fetch them, and the tests read records and preferences only after
 * stepping far enough.
 */
#include "engine/core/Time.h"
#include "game/sdk/KV_Data.h"
#include "platform/device/SimSettings.h"
#include "platform/storage/Prefs.h"
#include "tests/game/sdk/SdkFixture.h"

using namespace KelvaneSDK;

namespace {

class AnalyticsManagerTest : public sdktest::SdkTest {};

TEST_F(AnalyticsManagerTest, EventsBeforeReadinessFollowTheInitEventInOrder) {
    Launch();
    int raised = 0;
    AnalyticsManager::onAnalyticsInitSuccess.AddListener([&] { ++raised; });
    SDKManager::AddTrackingEvent("Make_doll_1");
    SDKManager::AddTrackingEvent("start_level_1");
    EXPECT_FALSE(AnalyticsManager::IsReady());
    RunFrames(3);
    ASSERT_TRUE(AnalyticsManager::IsReady());
    SDKManager::AddTrackingEvent("win_level_1"); // ready: sent at once
    EXPECT_TRUE(HasDebugLine("====> Kelvane SDK: Log event: win_level_1"));
    // The extra frames give a repeated init event or a second sending of the held events time to
    // appear before the exact comparison.
    RunFrames(10);
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(Lines("analytics.jsonl"),
              (std::vector<std::string>{Event("Init_analytics_successfully"), Event("Make_doll_1"),
                                        Event("start_level_1"), Event("win_level_1")}));
}

// The service offers 45, so reading the default 30 at the end proves that the fetch never took
// place.
TEST_F(AnalyticsManagerTest, UnavailableAnalyticsSendsNothingAndFetchesNothing) {
    platform::SimSettings::Set("analytics", "unavailable");
    platform::SimSettings::Set("remote.ads_interval", "45");
    AnalyticsManager* manager = Launch();
    int raised = 0;
    AnalyticsManager::onAnalyticsInitSuccess.AddListener([&] { ++raised; });
    SDKManager::AddTrackingEvent("Make_doll_1");
    RunFrames(20);
    EXPECT_FALSE(AnalyticsManager::IsReady());
    EXPECT_EQ(manager->app, nullptr);
    EXPECT_EQ(raised, 0);
    // A missing file is stronger than an empty list of events: not even the init event was
    // written.
    EXPECT_FALSE(std::filesystem::exists(dir / "analytics.jsonl"));
    EXPECT_EQ(
        CountProblemLines("====> Kelvane SDK: Could not resolve all analytics dependencies: Unavailable"), 1);
    EXPECT_FALSE(platform::Prefs::HasKey("ads_interval"));
    EXPECT_EQ(KV_Data::GetIntData("ads_interval"), 30);
}

TEST_F(AnalyticsManagerTest, SessionEventsCountScaledMinutesFromReadiness) {
    Launch();
    // Each frame now counts as one second, so minutes of session time can be stepped in a few
    // hundred frames.
    scene->Loop().SetClock(std::make_unique<engine::FixedStepClock>(1.0));
    RunFrames(2);
    ASSERT_TRUE(AnalyticsManager::IsReady());
    engine::Time::SetTimeScale(0); // a paused game holds the timers
    // At normal speed these 300 frames would be five minutes, enough for two session events.
    RunFrames(300);
    engine::Time::SetTimeScale(1);
    // Stops two seconds short of two minutes, with only the init event recorded. The next two
    // frames complete 120 s.
    RunFrames(118);
    EXPECT_EQ(Lines("analytics.jsonl").size(), 1u);
    RunFrames(2);
    EXPECT_EQ(Lines("analytics.jsonl").back(), Event("session_2m"));
    // Brings the total to 1820 s, just past the 30 minute mark at 1800 s. The exact list also
    // shows that each mark is sent once.
    RunFrames(1700);
    EXPECT_EQ(Lines("analytics.jsonl"),
              (std::vector<std::string>{Event("Init_analytics_successfully"), Event("session_2m"),
                                        Event("session_5m"), Event("session_10m"), Event("session_15m"),
                                        Event("session_20m"), Event("session_30m")}));
}

TEST_F(AnalyticsManagerTest, RemoteValuesReadDefaultsThenFetchedValues) {
    AnalyticsManager* manager = Launch();
    // Readers before the first frame get the asset's defaults; the first entry of a name wins.
    EXPECT_EQ(KV_Data::GetIntData("ads_interval"), 30);
    EXPECT_TRUE(KV_Data::GetBoolData("resume_ads"));     // "True"
    EXPECT_TRUE(KV_Data::GetBoolData("rating_popup"));   // "TRUE"
    EXPECT_FALSE(KV_Data::GetBoolData("show_open_ads")); // "1" is no boolean text
    EXPECT_EQ(KV_Data::GetStringData("greeting"), "hello");

    // Set after the launch but before its first frame, which is still early enough for the fetch
    // to pick them up.
    platform::SimSettings::Set("remote.resume_ads", "false");
    platform::SimSettings::Set("remote.show_collap_ad", "true");
    platform::SimSettings::Set("remote.greeting", "hi");
    RunFrames(2);
    EXPECT_FALSE(manager->IsGetRemoteCollap()) << "ready, values not stored yet";
    RunFrames(10);
    EXPECT_TRUE(manager->IsGetRemoteCollap());
    // The default is true, so a stored false must win over it and not be taken for a missing
    // value.
    EXPECT_FALSE(KV_Data::GetBoolData("resume_ads"));
    EXPECT_TRUE(KV_Data::GetBoolData("show_collap_ad"));
    EXPECT_EQ(KV_Data::GetStringData("greeting"), "hi");
    // Every entry is written, served or not.
    EXPECT_EQ(platform::Prefs::GetInt("ads_interval", -1), 30);
    EXPECT_EQ(platform::Prefs::GetInt("rating_popup", -1), 1);
    EXPECT_EQ(platform::Prefs::GetInt("show_open_ads", -1), 1) << "the service reads \"1\" as true";
    EXPECT_TRUE(HasDebugLine(
        "====> Kelvane SDK: Remote Config fetch success! variable: ads_interval, value: 30, type Number"));
    EXPECT_TRUE(HasDebugLine("====> Kelvane SDK: Remote Config fetch success! variable: greeting, value: hi, "
                             "type String"));
}

// Fractions are cut toward zero, so -2.9 gives -2 and not -3. Numbers beyond the int range stop at
// its limits, and text that is no number is stored as 0 and not replaced by the default 30.
TEST_F(AnalyticsManagerTest, FetchedNumbersAreTruncatedToWholeNumbers) {
    struct Case {
        const char* served;
        int stored;
    };
    for (const Case& c : {Case{"2.9", 2}, Case{"-2.9", -2}, Case{"1e12", INT32_MAX}, Case{"-1e12", INT32_MIN},
                          Case{"many", 0}}) {
        platform::SimSettings::Set("remote.ads_interval", c.served);
        Launch();
        RunFrames(12);
        EXPECT_EQ(KV_Data::GetIntData("ads_interval"), c.stored) << c.served;
    }
}

TEST_F(AnalyticsManagerTest, FailedFetchesKeepTheLastStoredValues) {
    struct Case {
        const char* outcome;
        const char* line;
    };
    const std::vector<Case> failures{
        {"fail", "====> Kelvane SDK: Fetch failed for unknown reason"},
        {"throttled", "====> Kelvane SDK: Fetch throttled until 2024-03-05 15:00:00"},
        {"pending", "====> Kelvane SDK: Latest Fetch call still pending."}};
    platform::SimSettings::Set("clock", "2024-03-05T14:00:00");
    platform::SimSettings::Set("remote.ads_interval", "45");
    // A first launch without the service's values stores the defaults.
    platform::SimSettings::Set("remote.fetch", "fail");
    // Nothing is stored yet, so the failed fetch writes the default 30 even though the service has
    // 45.
    Launch();
    RunFrames(12);
    EXPECT_EQ(platform::Prefs::GetInt("ads_interval", -1), 30);

    platform::SimSettings::Set("remote.fetch", "ok");
    Launch();
    RunFrames(12);
    ASSERT_EQ(KV_Data::GetIntData("ads_interval"), 45);

    // Tells the outcomes apart: 99 would mean the failed fetch delivered its value, and 30 that
    // the defaults overwrote the stored 45.
    platform::SimSettings::Set("remote.ads_interval", "99");
    for (const Case& c : failures) {
        platform::SimSettings::Set("remote.fetch", c.outcome);
        // Set again for each launch because the throttle message prints a time one hour after this
        // clock, 15:00:00.
        platform::SimSettings::Set("clock", "2024-03-05T14:00:00");
        // Without this, a line from an earlier launch could satisfy the checks below.
        debugLines.clear();
        Launch();
        RunFrames(12);
        EXPECT_TRUE(HasDebugLine(c.line)) << c.outcome;
        EXPECT_TRUE(HasDebugLine("====> Kelvane SDK: ==========> Get Remote Config")) << c.outcome;
        EXPECT_EQ(KV_Data::GetIntData("ads_interval"), 45) << c.outcome;
    }
}

TEST_F(AnalyticsManagerTest, KeysWithoutAnEntryReadAsNothing) {
    Launch();
    const std::string warning = "====> Kelvane SDK: Fetching Remote Config Data Key nope not found!";
    EXPECT_EQ(KV_Data::GetIntData("nope"), 0);
    EXPECT_FALSE(KV_Data::GetBoolData("nope"));
    EXPECT_EQ(KV_Data::GetStringData("nope"), std::nullopt);
    // One warning for each of the three typed readers; a repeated key is reported again.
    EXPECT_EQ(CountProblemLines(warning), 3);
    EXPECT_EQ(KV_Data::GetIntData("Ads_interval"), 0) << "names match exactly";
}

TEST_F(AnalyticsManagerTest, WithoutTheDefaultsAssetNothingIsStored) {
    // The root must change before the launch, which already looks for the asset and reports it
    // missing.
    engine::Assets::SetRoot(dir / "no-assets");
    platform::SimSettings::Set("remote.ads_interval", "45");
    Launch();
    RunFrames(12);
    EXPECT_EQ(CountProblemLines("====> Kelvane SDK: Remote Config not set"), 2) << "at start and at storing";
    EXPECT_FALSE(platform::Prefs::HasKey("ads_interval"));
    // Without entries there is neither a default 30 nor a stored 45, so the reader falls back to
    // 0.
    EXPECT_EQ(KV_Data::GetIntData("ads_interval"), 0);
    EXPECT_EQ(CountProblemLines("Fetching Remote Config Data Key ads_interval not found!"), 1);
}

TEST_F(AnalyticsManagerTest, FaultyEntriesAreReportedAndReadSafely) {
    // Points at a defaults asset with a different fault in each of four entries. Every message
    // names the entry's index and field, and one faulty entry does not stop the next from being
    // examined.
    engine::Assets::SetRoot(std::filesystem::path(VESTIARY_TEST_DATA) / "sdk_broken");
    Launch();
    RunFrames(12);
    EXPECT_EQ(CountProblemLines("_data[0].DefaultValue: \"thirty\" is not a decimal integer"), 1);
    EXPECT_EQ(CountProblemLines("_data[1].Type: should be NUMBER, BOOLEAN or STRING"), 1);
    EXPECT_EQ(CountProblemLines("_data[2].VariableName: is missing"), 1);
    EXPECT_EQ(CountProblemLines("_data[3].Comment: unknown field"), 1);
    // An unusable default reads as the empty value of its type, while the intact text default is
    // still served.
    EXPECT_EQ(KV_Data::GetIntData("ads_interval"), 0);
    EXPECT_FALSE(KV_Data::GetBoolData("resume_ads"));
    EXPECT_EQ(KV_Data::GetStringData("greeting"), "hello");
}

} // namespace
