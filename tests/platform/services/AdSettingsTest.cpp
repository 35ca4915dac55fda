/*
 * Checks how the simulated ad settings are read: each test writes raw texts into SimSettings and
 * compares what the AdSettings readers make of them. Duration also depends on whether the run is
 * headless, while the per-format outcomes depend on their own key. The settings and the headless
 * flag belong to the process, so the fixture resets them around each test.
 */
#include "platform/services/AdSettings.h"

#include <gtest/gtest.h>

#include <optional>

#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "platform/device/Device.h"
#include "platform/device/SimSettings.h"

namespace {

using platform::SimSettings;
namespace AdSettings = platform::AdSettings;

class AdSettingsTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Debug::SetStderrEnabled(false);
        engine::ProcessState::ResetProcess();
    }
    void TearDown() override {
        engine::ProcessState::ResetProcess();
        // The duration cases flip this flag, so it is put back for whatever test runs next in the
        // process.
        platform::Device::SetHeadless(true);
        engine::Debug::SetStderrEnabled(true);
    }
};

TEST_F(AdSettingsTest, DurationDefaultsByRunKindAndRefusesWhatIsNotSeconds) {
    struct Case {
        std::optional<const char*> value;
        bool headless;
        float seconds;
    };
    // Unset gives 1 second headless and 3 otherwise. "0" is a valid duration, while a word, a
    // negative, a trailing unit or infinity falls back to the run's default: "-1" with a window
    // gives 3.
    const Case cases[] = {
        {std::nullopt, true, 1}, {std::nullopt, false, 3}, {"2.5", true, 2.5f}, {"0", false, 0},
        {"abc", true, 1},        {"-1", false, 3},         {"2s", true, 1},     {"inf", true, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value.value_or("(unset)"));
        SimSettings::Clear();
        if (c.value) SimSettings::Set("ads.duration", *c.value);
        platform::Device::SetHeadless(c.headless);
        EXPECT_FLOAT_EQ(c.seconds, AdSettings::Duration());
    }
}

TEST_F(AdSettingsTest, EachFormatKnowsOnlyItsOwnValuesAndTakesAnythingElseAsFill) {
    using Fill = AdSettings::Fill;
    SimSettings::Set("ads.rewarded", "close-first");
    SimSettings::Set("ads.interstitial", "close-first");
    SimSettings::Set("ads.banner", "late");
    SimSettings::Set("ads.appopen", "showfail");
    // The same text "close-first" is known to the rewarded format but reads as a plain fill for
    // the interstitial.
    EXPECT_EQ(Fill::CloseFirst, AdSettings::Rewarded());
    EXPECT_EQ(Fill::Fill, AdSettings::Interstitial());
    EXPECT_EQ(Fill::Fill, AdSettings::Banner());
    EXPECT_EQ(Fill::Fill, AdSettings::AppOpen());
    SimSettings::Set("ads.banner", "nofill");
    SimSettings::Set("ads.interstitial", "showfail");
    SimSettings::Set("ads.appopen", "late");
    EXPECT_EQ(Fill::NoFill, AdSettings::Banner());
    EXPECT_EQ(Fill::ShowFail, AdSettings::Interstitial());
    EXPECT_EQ(Fill::Late, AdSettings::AppOpen());
    SimSettings::Set("ads.appopen", "nofill");
    EXPECT_EQ(Fill::NoFill, AdSettings::AppOpen());
}

} // namespace
