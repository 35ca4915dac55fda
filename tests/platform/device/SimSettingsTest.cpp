/*
 * Checks the text settings that steer the simulated device: reading with and without a fallback,
 * listeners, and loading a JSON file. Set and LoadFile fill the same store and tell the same
 * listeners, one call for each key. The store is shared by the process, so the fixture resets it
 * after each test.
 */
#include "platform/device/SimSettings.h"
#include "engine/core/ProcessState.h"

#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <vector>

#include "../storage/TempDir.h"

using platform::SimSettings;

namespace {

class SimSettingsTest : public ::testing::Test {
protected:
    void TearDown() override { engine::ProcessState::ResetProcess(); }
};

TEST_F(SimSettingsTest, SetGetAndListeners) {
    EXPECT_EQ(SimSettings::Get("network"), std::nullopt);
    EXPECT_EQ(SimSettings::Get("network", "on"), "on");

    std::vector<std::string> heard;
    // Captured by reference, because the id is known only after the first listener has been added.
    int second = 0;
    const int first = SimSettings::AddListener([&](const std::string& key, const std::string& value) {
        heard.push_back("first " + key + "=" + value);
        // The second listener is gone before its turn in the very first Set, so it hears nothing.
        // On the repeat its id is already unknown, and removing it again must do no harm.
        SimSettings::RemoveListener(second); // removing another listener mid-call must be safe
    });
    second = SimSettings::AddListener(
        [&](const std::string& key, const std::string&) { heard.push_back("second " + key); });
    SimSettings::Set("network", "off");
    SimSettings::Set("network", "off"); // a repeat is still heard
    SimSettings::RemoveListener(first);
    // Both listeners are removed by now, so this change goes unheard.
    SimSettings::Set("clock", "2024-01-01T00:00:00");
    EXPECT_EQ(heard, (std::vector<std::string>{"first network=off", "first network=off"}));
    EXPECT_EQ(SimSettings::Get("network", "on"), "off");
}

TEST_F(SimSettingsTest, LoadFileKeepsNumbersAsWrittenInFileOrder) {
    TempDir dir;
    std::ofstream(dir / "sim.json") << R"({"network": "off", "disk-free": 40, "ads.duration": 1.50,
                                          "remote.big": 18446744073709551615, "remote.neg": -3, "language": "Русский"})";
    std::vector<std::string> order;
    const int id =
        SimSettings::AddListener([&](const std::string& key, const std::string&) { order.push_back(key); });
    SimSettings::LoadResult result = SimSettings::LoadFile(dir / "sim.json");
    SimSettings::RemoveListener(id);
    ASSERT_TRUE(result.ok) << result.error;
    // Sorted keys would put ads.duration first.
    EXPECT_EQ(order, (std::vector<std::string>{"network", "disk-free", "ads.duration", "remote.big",
                                               "remote.neg", "language"}));
    // 18446744073709551615 is the largest unsigned 64-bit number; a double would round it up by
    // one, and 1.50 would lose its zero.
    const std::map<std::string, std::string> expected = {
        {"network", "off"},       {"disk-free", "40"},
        {"ads.duration", "1.50"}, {"remote.big", "18446744073709551615"},
        {"remote.neg", "-3"},     {"language", "Русский"}};
    for (const auto& [key, value] : expected)
        EXPECT_EQ(SimSettings::Get(key), value) << key;
}

TEST_F(SimSettingsTest, ABadFileIsAnErrorAndAppliesNothing) {
    TempDir dir;
    // Where a good network entry comes before the fault, applying entries while reading would
    // leave it set, which the last check in the loop catches.
    const struct {
        const char* text;
        const char* errorMentions;
    } cases[] = {
        {R"({"network": "off", "consent": true})", "consent"},
        {R"({"network": "off", "remote": {"a": 1}})", "remote"},
        {R"({"network": "off", "list": [1]})", "list"},
        {R"({"network": "off", "x": null})", "x"},
        {R"(["network", "off"])", "object"},
        {R"("off")", "object"},
        {R"({"network": "off",})", "parse"},
        {R"({"network": "off"} {})", "parse"},
        {"", "parse"},
    };
    for (const auto& c : cases) {
        std::ofstream(dir / "sim.json", std::ios::trunc) << c.text;
        SimSettings::LoadResult result = SimSettings::LoadFile(dir / "sim.json");
        EXPECT_FALSE(result.ok) << c.text;
        // The message has to name the offending key, or say that an object was expected or parsing
        // failed.
        EXPECT_NE(result.error.find(c.errorMentions), std::string::npos) << c.text << " -> " << result.error;
        EXPECT_EQ(SimSettings::Get("network"), std::nullopt) << c.text;
    }
    // A file that cannot be read is reported by name, not taken as empty settings.
    SimSettings::LoadResult missing = SimSettings::LoadFile(dir / "absent.json");
    EXPECT_FALSE(missing.ok);
    EXPECT_NE(missing.error.find("absent.json"), std::string::npos);
}

} // namespace
