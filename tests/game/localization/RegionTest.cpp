/*
 * Checks how the device language decides the language of the texts. Each simulated launch sets the
 * device language, runs the region check, which stores a flag, and then creates the text table,
 * whose lookups follow that flag. The tests look at the text, the stored value and the log line.
 */
#include "game/localization/Test.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "LocalizationFixture.h"
#include "game/localization/TextIds.h"

namespace {

using namespace localizationtest;
using Vestiary::UserData;

class RegionTest : public LocalizationTest {
protected:
    // A launch on a device set to language: the region check, then the text table.
    Localization* Launch(const std::string& language) {
        // The order matters: the setting has to be in place before the check reads it, and the
        // registry before Localization broadcasts on creation.
        NewScene();
        platform::SimSettings::Set("language", language);
        // The leading colons are needed, because inside a fixture plain Test names the base class
        // of GoogleTest.
        engine::GameObject::Create("Test")->AddComponent<::Test>();
        AddRegistry();
        return AddLocalization();
    }
};

TEST_F(RegionTest, OnlyARussianDeviceGetsTheRussianTexts) {
    struct Case {
        const char* language;
        const char* loading;
        const char* logLine;
    };
    const std::vector<Case> cases = {
        {"Russian", "Загрузка", "This system is in RUSSIA. "},
        {"English", "Loading", "This system is  English"},
        {"Ukrainian", "Loading", "This system is  Ukrainian"},
        {"Belarusian", "Loading", "This system is  Belarusian"},
        {"Kazakh", "Loading", "This system is  Kazakh"},
        {"Unknown", "Loading", "This system is  Unknown"},
    };
    for (const Case& c : cases) {
        debugLines.clear();
        Localization* localization = Launch(c.language);
        EXPECT_EQ(localization->GetStr(TextId::LOADING_CAPTION), c.loading) << c.language;
        // The fallback of -1 tells a value that was never stored from a stored 0.
        EXPECT_EQ(platform::Prefs::GetInt("_language", -1), std::string(c.language) == "Russian" ? 1 : 0)
            << c.language;
        EXPECT_NE(std::find(debugLines.begin(), debugLines.end(), c.logLine), debugLines.end()) << c.language;
    }
}

// The flag stored by one launch must not outlive the next: Russian, English, Russian gives true,
// false and Russian texts again.
TEST_F(RegionTest, EveryLaunchDecidesAgain) {
    Launch("Russian");
    EXPECT_TRUE(UserData::IS_RUSIAN());
    Localization* localization = Launch("English");
    EXPECT_FALSE(UserData::IS_RUSIAN());
    EXPECT_EQ(localization->GetStr(TextId::PHOTO_SAVED), "Photo saved to the gallery!");
    localization = Launch("Russian");
    EXPECT_EQ(localization->GetStr(TextId::PHOTO_SAVED), "Фото сохранено в галерею!");
}

} // namespace
