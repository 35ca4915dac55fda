#include <gtest/gtest.h>

#include "WardrobeFixture.h"
#include "game/core/ColorText.h"

namespace gamecoretest {
namespace {

using Vestiary::ColorFromText;
using Vestiary::ColorToText;

TEST(ColorText, WritesRoundedHalfToEvenAndClamped) {
    struct Case {
        engine::Color color;
        const char* text;
    };
    for (const Case& c : {
             Case{{1, 0.5f, 0, 1}, "FF8000"},  // 127.5 goes to the even 128
             Case{{0, 0, 0, 0}, "000000"},     // alpha is dropped
             Case{{2, -1, 0.2f, 1}, "FF0033"}, // clamped; 51 exactly
             Case{{1, 1, 1, 1}, "FFFFFF"},
         })
        EXPECT_EQ(ColorToText(c.color), c.text);
}

TEST(ColorText, ReadsSixHexDigitsWithOpaqueAlpha) {
    EXPECT_EQ(ColorFromText("FF8000"), engine::Color(1, 128.0f / 255, 0, 1));
    EXPECT_EQ(ColorFromText("ff8000"), engine::Color(1, 128.0f / 255, 0, 1));
    for (const char* bad : {"", "#FF8000", "FF800", "FF80000", "GG8000", "FF8000FF", " FF800"})
        EXPECT_EQ(ColorFromText(bad), std::nullopt) << "\"" << bad << "\"";
    // Every byte survives a round trip, so a saved doll keeps its colours exactly.
    for (int v = 0; v < 256; ++v) {
        engine::Color c(v / 255.0f, 0, (255 - v) / 255.0f);
        EXPECT_EQ(ColorToText(*ColorFromText(ColorToText(c))), ColorToText(c));
    }
}

using ColorPickerTest = WardrobeTest;

TEST_F(ColorPickerTest, SetRGBLoadsOrLogsAndKeeps) {
    // Made on first use, named after its type, and the same one afterwards.
    EXPECT_EQ(Picker().GetGameObject().Name(), "ColorPicker");
    EXPECT_EQ(&Picker(), Vestiary::ColorPicker::Instance());
    EXPECT_EQ(Picker().SelectedColor(), engine::Color::White());
    Picker().SetRGB("FF8000");
    EXPECT_EQ(Picker().SelectedColor(), engine::Color(1, 128.0f / 255, 0, 1));
    Picker().SetRGB("");
    EXPECT_EQ(Picker().SelectedColor(), engine::Color(1, 128.0f / 255, 0, 1));
    Picker().SetRGBForSkin("nonsense");
    EXPECT_EQ(Picker().ColorSkin(), engine::Color::Clear());
    EXPECT_EQ(logLines, (std::vector<std::string>{"Save Color Failed", "Save Color Failed"}));
    Picker().SetRGBForSkin("F0C0A0");
    EXPECT_EQ(ColorToText(Picker().ColorSkin()), "F0C0A0");
}

TEST_F(ColorPickerTest, PanelFollowsToggle) {
    Picker().TogglePanel(true); // no panel wired yet: nothing to do
    engine::GameObject* panel = engine::GameObject::Create("Palette");
    Picker().SetScrollRect(panel->AsRef());
    Picker().TogglePanel(false);
    EXPECT_FALSE(panel->ActiveSelf());
    Picker().SetActiveScrollRect(true);
    EXPECT_TRUE(panel->ActiveSelf());
}

} // namespace
} // namespace gamecoretest
