/*
 * Checks what the device layer tells the game about its machine: language, disk space, network,
 * links, random numbers, ids and version. A usable simulator setting wins over the real machine,
 * and an unusable one is passed over. SetHeadless and SeedRandom put the random numbers back to a
 * known start, and making an id does not move them on.
 */
#include <cstdlib>
#include <gtest/gtest.h>
#include <limits>
#include <regex>
#include <set>

#include "../storage/TempDir.h"
#include "engine/core/ProcessState.h"
#include "platform/device/Device.h"
#include "platform/device/SimSettings.h"
#include "platform/storage/Files.h"

using namespace platform;

namespace {

class DeviceTest : public ::testing::Test {
protected:
    void TearDown() override { engine::ProcessState::ResetProcess(); }
};

// Only the language code counts: region, codeset and modifier are dropped, either separator works
// and case is ignored. C and POSIX mean English; an unlisted code or an empty text gives Unknown.
TEST(Language, LocalesMapToLanguageNames) {
    const struct {
        const char* locale;
        const char* name;
    } cases[] = {
        {"ru_RU.UTF-8", "Russian"}, {"ru", "Russian"},          {"uk_UA.UTF-8", "Ukrainian"},
        {"be_BY", "Belarusian"},    {"en_US.UTF-8", "English"}, {"C", "English"},
        {"C.UTF-8", "English"},     {"POSIX", "English"},       {"pt-BR", "Portuguese"},
        {"de_DE@euro", "German"},   {"RU_ru", "Russian"},       {"zh_TW.Big5", "Chinese"},
        {"nb_NO", "Norwegian"},     {"xx_YY", "Unknown"},       {"", "Unknown"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Device::LanguageNameFromLocale(c.locale), c.name) << c.locale;
}

TEST_F(DeviceTest, SystemLanguageFollowsTheSettingThenTheEnvironmentInOrder) {
    // An empty LC_ALL counts as unset, so LC_MESSAGES answers next, ahead of LANG.
    setenv("LC_ALL", "", 1);
    setenv("LC_MESSAGES", "uk_UA.UTF-8", 1);
    setenv("LANG", "ru_RU.UTF-8", 1);
    EXPECT_EQ(Device::SystemLanguage(), "Ukrainian");
    setenv("LC_ALL", "ru_RU.UTF-8", 1);
    EXPECT_EQ(Device::SystemLanguage(), "Russian");
    unsetenv("LC_ALL");
    unsetenv("LC_MESSAGES");
    setenv("LANG", "fr_FR.UTF-8", 1);
    EXPECT_EQ(Device::SystemLanguage(), "French");
    // The setting holds a language name, not a locale, and beats the environment.
    SimSettings::Set("language", "Russian");
    EXPECT_EQ(Device::SystemLanguage(), "Russian");
}

TEST_F(DeviceTest, FreeDiskSpaceComesFromTheSettingOrTheDataDirectory) {
    TempDir dir;
    SetDataDirectory(dir.Path());
    const std::int64_t real = Device::FreeDiskMegabytes();
    EXPECT_GT(real, 0);
    SimSettings::Set("disk-free", "50");
    EXPECT_EQ(Device::FreeDiskMegabytes(), 50);
    // The fraction is dropped, not rounded.
    SimSettings::Set("disk-free", "50.9");
    EXPECT_EQ(Device::FreeDiskMegabytes(), 50);
    // Far outside 64 bits, where a plain conversion from double is undefined, so the figure has to
    // be clamped at either end.
    SimSettings::Set("disk-free", "1e308");
    EXPECT_EQ(Device::FreeDiskMegabytes(), std::numeric_limits<std::int64_t>::max());
    SimSettings::Set("disk-free", "-1e308");
    EXPECT_EQ(Device::FreeDiskMegabytes(), std::numeric_limits<std::int64_t>::min());
    // Not a number, so the disk is measured again; the 1024 MB of slack allow for other programs
    // writing in between.
    SimSettings::Set("disk-free", "plenty");
    EXPECT_NEAR(Device::FreeDiskMegabytes(), real, 1024);
    SetDataDirectory({});
}

TEST_F(DeviceTest, NetworkIsReachableUnlessSwitchedOff) {
    EXPECT_TRUE(Device::IsNetworkReachable());
    // Only "off" cuts the network; an unknown word leaves it reachable.
    for (auto [setting, reachable] : {std::pair{"off", false}, {"on", true}, {"maybe", true}}) {
        SimSettings::Set("network", setting);
        EXPECT_EQ(Device::IsNetworkReachable(), reachable) << setting;
    }
}

TEST(UrlOpener, HeadlessRecordsTheUrlWithoutOpeningIt) {
    // Has to come first, or the call below would really open the link.
    Device::SetHeadless(true);
    EXPECT_TRUE(Device::OpenUrl("market://details?id=com.quenfield.app"));
    EXPECT_EQ(Device::LastOpenedUrl(), "market://details?id=com.quenfield.app");
    // Empty text, text that reads like a command option and text with a line break are refused,
    // and the last good URL stays recorded.
    for (const char* bad : {"", "--help", "http://a\nb"})
        EXPECT_FALSE(Device::OpenUrl(bad)) << bad;
    EXPECT_EQ(Device::LastOpenedUrl(), "market://details?id=com.quenfield.app");
}

TEST(Random, SeededRunsRepeatAndStayInRange) {
    // The first 200 values are floats and the next 200 are integers; the checks below index them
    // by that layout.
    auto draw = [] {
        std::vector<double> values;
        for (int i = 0; i < 200; ++i)
            values.push_back(Device::RandomRange(1.0f, 2.0f));
        for (int i = 0; i < 200; ++i)
            values.push_back(Device::RandomRange(-3, 4));
        values.push_back(Device::NewUuid().size());
        return values;
    };
    Device::SetHeadless(true); // headless starts from the fixed seed
    const std::vector<double> first = draw();
    // Starts the seed over even though headless is already on.
    Device::SetHeadless(true);
    EXPECT_EQ(draw(), first);

    std::set<int> seen;
    for (int i = 0; i < 200; ++i) {
        EXPECT_GE(first[i], 1.0);
        EXPECT_LE(first[i], 2.0);
        seen.insert(static_cast<int>(first[200 + i]));
    }
    EXPECT_EQ(seen, (std::set<int>{-3, -2, -1, 0, 1, 2, 3})); // max is excluded, every other value comes up
    // An empty range gives its lower bound.
    EXPECT_EQ(Device::RandomRange(5, 5), 5);
    // The span is 4294967295, more than an int holds, so max minus min must not be computed as
    // int.
    EXPECT_EQ(Device::RandomRange(-2147483647 - 1, 2147483647) < 2147483647, true);
}

TEST(Random, UuidsAreVersion4TextAndDistinct) {
    // The fixed 4 is the version digit, and 8, 9, a or b carries the variant bits.
    const std::regex form("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}");
    std::set<std::string> seen;
    for (int i = 0; i < 1000; ++i) {
        std::string uuid = Device::NewUuid();
        EXPECT_TRUE(std::regex_match(uuid, form)) << uuid;
        seen.insert(uuid);
    }
    EXPECT_EQ(seen.size(), 1000u);
}

TEST(Random, UuidsDoNotShiftTheGameRandomNumbers) {
    Device::SeedRandom(42);
    const float plain = Device::RandomRange(0.0f, 1.0f);
    // Same seed as above, now with an id made before the draw.
    Device::SeedRandom(42);
    Device::NewUuid();
    EXPECT_EQ(Device::RandomRange(0.0f, 1.0f), plain);
}

TEST(AppVersion, IsTheBuildVersion) {
    EXPECT_EQ(Device::AppVersion(), VESTIARY_VERSION);
}

} // namespace
