/*
 * Compares the exact lines that the simulated analytics and attribution services append to their
 * .jsonl files in the data directory, one JSON object a line. Further tests disturb the file
 * between or during writes: it is seeded, removed, replaced or stopped by a size limit, and the
 * next line must still come out whole. The dependency check is different, as its answer goes
 * through the caller object and needs frames to run.
 */
#include <csignal>
#include <filesystem>
#include <limits>
#include <sys/resource.h>

#include "platform/services/AnalyticsService.h"
#include "platform/services/AttributionService.h"
#include "platform/services/ServiceLog.h"
#include "platform/storage/Files.h"
#include "tests/platform/services/ServicesFixture.h"

using namespace platform;

namespace {

using ServiceLogTest = servicestest::ServicesTest;

// Parameters keep the order they were given in and their JSON types, and a NaN becomes null
// because JSON has no such number. An event logged without parameters has no "params" at all,
// while an explicitly empty list is written as {}.
TEST_F(ServiceLogTest, AnalyticsLinesKeepParameterOrderAndTypes) {
    AnalyticsService::LogEvent("Init_analytics_successfully");
    AnalyticsService::LogEvent("ad_impression", {{"ad_platform", std::string("Mediation")},
                                                 {"ad_format", std::string("Say \"hi\"\n")},
                                                 {"currency", std::string("USD")},
                                                 {"value", 0.0125},
                                                 {"count", std::int64_t{-3}},
                                                 {"nan", std::numeric_limits<double>::quiet_NaN()}});
    AnalyticsService::LogEvent("Куклы", {});
    EXPECT_EQ(
        Lines("analytics.jsonl"),
        (std::vector<std::string>{
            R"({"event": "Init_analytics_successfully"})",
            R"({"event": "ad_impression", "params": {"ad_platform": "Mediation", "ad_format": "Say \"hi\"\n", )"
            R"("currency": "USD", "value": 0.0125, "count": -3, "nan": null}})",
            R"({"event": "Куклы", "params": {}})",
        }));
}

TEST_F(ServiceLogTest, AttributionLinesForEventsAndRevenue) {
    AttributionService::SendEvent("af_inters_displayed", {});
    // Unlike the analytics parameters, these values come out sorted by key: b, a goes in and a, b
    // is written. The empty map of the event before leaves "values" out.
    AttributionService::SendEvent("completed_level_3", {{"b", "2"}, {"a", "1"}});
    AttributionService::LogAdRevenue("network", "mediation", 0.5, "USD", {{"placement", "home"}});
    EXPECT_EQ(Lines("attribution.jsonl"),
              (std::vector<std::string>{
                  R"({"event": "af_inters_displayed"})",
                  R"({"event": "completed_level_3", "values": {"a": "1", "b": "2"}})",
                  R"({"revenue": {"monetization_network": "network", "mediation_network": "mediation", )"
                  R"("revenue": 0.5, "currency": "USD", "extra": {"placement": "home"}}})",
              }));
}

// The inner braces close the seeding stream, so its line is on disk before the service appends.
TEST_F(ServiceLogTest, LinesAreAppendedToWhatEarlierRunsWrote) {
    { std::ofstream(dir / "analytics.jsonl") << "{\"event\": \"earlier\"}\n"; }
    AnalyticsService::LogEvent("later");
    EXPECT_EQ(Lines("analytics.jsonl"),
              (std::vector<std::string>{R"({"event": "earlier"})", R"({"event": "later"})"}));
}

// The file stays open between lines; one taken away or replaced meanwhile gets the next line all the same.
TEST_F(ServiceLogTest, AFileRemovedOrReplacedBetweenLinesTakesTheNext) {
    const auto file = DataDirectory() / "analytics.jsonl";
    AnalyticsService::LogEvent("first");
    // On POSIX an open descriptor outlives the file's name, so a writer that just kept using it
    // would put the next line into a file nobody can find.
    std::filesystem::remove(file);
    AnalyticsService::LogEvent("after removal");
    EXPECT_EQ(Lines("analytics.jsonl"), (std::vector<std::string>{R"({"event": "after removal"})"}));
    { std::ofstream(dir / "replacement") << "{\"event\": \"kept\"}\n"; }
    // The rename puts a different file under the same name; its own line must stay and the new one
    // follow it.
    std::filesystem::rename(dir / "replacement", file);
    AnalyticsService::LogEvent("after replacement");
    EXPECT_EQ(Lines("analytics.jsonl"),
              (std::vector<std::string>{R"({"event": "kept"})", R"({"event": "after replacement"})"}));
}

TEST_F(ServiceLogTest, DependencyAnswerComesThroughTheCallersDelayedCalls) {
    struct Case {
        const char* setting;
        AnalyticsService::DependencyStatus expected;
    };
    for (const Case& c : {Case{"ok", AnalyticsService::DependencyStatus::Available},
                          Case{"unavailable", AnalyticsService::DependencyStatus::Unavailable}}) {
        SimSettings::Set("analytics", c.setting);
        int answers = 0;
        AnalyticsService::CheckAndFixDependencies(*caller, [&](auto status) {
            ++answers;
            EXPECT_EQ(status, c.expected) << c.setting;
        });
        // The answer must not come from inside the call itself, so that callers can count on their
        // own code finishing first.
        EXPECT_EQ(answers, 0) << "answered before the frame loop ran";
        RunFrames(2);
        EXPECT_EQ(answers, 1) << c.setting;
    }
}

TEST_F(ServiceLogTest, NoAnswerReachesADestroyedCaller) {
    bool answered = false;
    AnalyticsService::CheckAndFixDependencies(*caller, [&](auto) { answered = true; });
    // The caller goes after the request and before the first frame, while the answer is still
    // outstanding.
    engine::DestroyImmediate(&caller->GetGameObject());
    RunFrames(2);
    EXPECT_FALSE(answered);
}

} // namespace

namespace {

// A file-size limit stands in for a full disk: the write stops part of the way through the line.
TEST_F(ServiceLogTest, ALineThatDoesNotFitLeavesNoPartOfItBehind) {
    ASSERT_TRUE(ServiceLog::AppendLine("analytics.jsonl", R"({"event": "first"})"));
    const auto size = std::filesystem::file_size(DataDirectory() / "analytics.jsonl");
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    rlimit full = saved;
    // Ten more bytes fit, but the next line has 34 characters, so the write can place just its
    // beginning. Only the soft limit is lowered, which lets the process raise it again below.
    full.rlim_cur = size + 10;
    // By default this signal ends the process when a write passes the limit; ignored, the write
    // reports an error instead.
    auto* previous = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &full), 0);
    const bool appended = ServiceLog::AppendLine("analytics.jsonl", R"({"event": "longer than ten bytes"})");
    // The limit holds for every file the process writes, so it is lifted before any expectation is
    // checked.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previous);
    EXPECT_FALSE(appended);

    // A leftover piece of the failed line would run into this one and spoil both.
    ASSERT_TRUE(ServiceLog::AppendLine("analytics.jsonl", R"({"event": "second"})"));
    EXPECT_EQ(Lines("analytics.jsonl"),
              (std::vector<std::string>{R"({"event": "first"})", R"({"event": "second"})"}));
}

} // namespace
