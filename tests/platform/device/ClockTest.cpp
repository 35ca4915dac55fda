/*
 * Checks the simulated wall clock: the clock setting gives the start time, AdvanceClock feeds it
 * seconds, and Now and NowSeconds read it back. Text prints a LocalTime in the form ParseLocalTime
 * accepts, so times compare as strings. The setting and the fed time belong to the whole process,
 * so the fixture resets the process after its tests.
 */
#include <gtest/gtest.h>

#include "engine/core/ProcessState.h"
#include "platform/device/Device.h"
#include "platform/device/SimSettings.h"

using namespace platform;
using Device::LocalTime;

namespace {

std::string Text(const LocalTime& t) {
    // Nineteen characters plus the terminator for a four-digit year; snprintf cuts whatever would
    // not fit.
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02dT%02d:%02d:%02d", t.year, t.month, t.day, t.hour,
                  t.minute, t.second);
    return buffer;
}

class ClockTest : public ::testing::Test {
protected:
    void TearDown() override { engine::ProcessState::ResetProcess(); }
    static void AdvanceFrames(int frames) {
        for (int i = 0; i < frames; ++i)
            Device::AdvanceClock(1.0 / 60.0);
    }
};

TEST_F(ClockTest, TheSimulatedClockAdvancesWithFedTime) {
    // One second before midnight in a leap year, so a single second has to carry through to 29
    // February.
    SimSettings::Set("clock", "2024-02-28T23:59:59");
    EXPECT_EQ(Text(Device::Now()), "2024-02-28T23:59:59");
    AdvanceFrames(60); // sixty steps of 1/60 s are one whole second, not 0.999...
    EXPECT_EQ(Text(Device::Now()), "2024-02-29T00:00:00");
    Device::AdvanceClock(86400);
    EXPECT_EQ(Text(Device::Now()), "2024-03-01T00:00:00");
    Device::AdvanceClock(-5); // time does not run backwards
    EXPECT_EQ(Text(Device::Now()), "2024-03-01T00:00:00");

    SimSettings::Set("clock", "2023-12-31T23:59:30");
    Device::AdvanceClock(45.5);
    const LocalTime now = Device::Now();
    EXPECT_EQ(Text(now), "2024-01-01T00:00:15");
    EXPECT_NEAR(now.fraction, 0.5, 1e-9);
    // 1704067200 is 2024-01-01T00:00:00 read as UTC, plus 15.5 s: the local time is counted
    // without a zone shift.
    EXPECT_NEAR(Device::NowSeconds(), 1704067215.5, 1e-6);
}

TEST_F(ClockTest, SettingTheSameTimeAgainRestartsFromIt) {
    SimSettings::Set("clock", "2024-05-01T10:00:00");
    // 90 s lead to 10:01:30, hence minute 1.
    Device::AdvanceClock(90);
    EXPECT_EQ(Device::Now().minute, 1);
    SimSettings::Set("clock", "2024-05-01T10:00:00");
    EXPECT_EQ(Text(Device::Now()), "2024-05-01T10:00:00");
}

TEST_F(ClockTest, WithoutAValidSettingTheRealClockAnswersAndIgnoresFedTime) {
    const auto before = static_cast<double>(std::time(nullptr));
    // The empty entry is never set, so the first pass runs with no setting at all.
    for (const char* setting : {"", "2024-02-30T00:00:00", "yesterday"}) {
        if (*setting) SimSettings::Set("clock", setting);
        // More than the 86405 s tolerated below, and three passes would add up to 300000 s.
        Device::AdvanceClock(100000);
        // Local time shifts the figure by at most a day either way.
        EXPECT_NEAR(Device::NowSeconds(), before, 86400 + 5) << setting;
    }
}

// 1900 divides by 100 but not by 400, so it has no 29 February; 2000 has one.
TEST(ParseLocalTime, AcceptsOnlyTheFullFormWithRealDates) {
    const struct {
        const char* text;
        bool valid;
    } cases[] = {
        {"2024-02-29T12:34:56", true},   {"2023-02-29T12:34:56", false}, {"2000-02-29T00:00:00", true},
        {"1900-02-29T00:00:00", false},  {"2024-12-31T23:59:59", true},  {"2024-13-01T00:00:00", false},
        {"2024-04-31T00:00:00", false},  {"2024-01-01T24:00:00", false}, {"2024-01-01T00:60:00", false},
        {"2024-01-01 00:00:00", false},  {"2024-1-01T00:00:00", false},  {"2024-01-01T00:00:0a", false},
        {"2024-01-01T00:00:00Z", false}, {"+024-01-01T00:00:00", false},
    };
    for (const auto& c : cases) {
        std::optional<LocalTime> parsed = Device::ParseLocalTime(c.text);
        EXPECT_EQ(parsed.has_value(), c.valid) << c.text;
        if (parsed) {
            EXPECT_EQ(Text(*parsed), c.text);
        }
    }
}

} // namespace
