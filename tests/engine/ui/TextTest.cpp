#include "engine/ui/Text.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Fonts.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/LinearLayoutGroup.h"
#include "tests/engine/ui/UIFixture.h"

using namespace engine;

TEST(FontsTest, FindsTheUIFontAndMeasuresEnglishAndRussian) {
    ASSERT_FALSE(Fonts::FontPath().empty());
    auto latin = Fonts::Measure("Hello", 28, 0);
    auto cyrillic = Fonts::Measure("Привет, мир", 28, 0);
    ASSERT_TRUE(latin && cyrillic);
    EXPECT_GT(latin->x, 40);
    EXPECT_GT(cyrillic->x, latin->x);
    EXPECT_EQ(latin->y, cyrillic->y);
    auto wrapped = Fonts::Measure("Привет, мир", 28, static_cast<int>(cyrillic->x / 2));
    ASSERT_TRUE(wrapped);
    EXPECT_GE(wrapped->y, 2 * latin->y - 2); // two lines
    EXPECT_TRUE(Fonts::Render("Привет", 28, 0, 0.5f));
    EXPECT_FALSE(Fonts::Render("", 28, 0, 0.5f));
}

TEST_F(UIFixture, TextKeepsItsCanvasSizeOnALargerScreenAndAToastFitsItsMessage) {
    auto* toast = Element("Toast", nullptr, 100, 100, 10, 10);
    auto* group = toast->GetGameObject().AddComponent<HorizontalLayoutGroup>();
    group->SetPadding({20, 20, 10, 10});
    group->SetControlChildSize(true, true);
    toast->GetGameObject().AddComponent<ContentSizeFitter>()->SetFit(
        ContentSizeFitter::FitMode::PreferredSize, ContentSizeFitter::FitMode::PreferredSize);
    auto* text = Element("Text", &toast->GetTransform(), 0, 0, 10, 10)->GetGameObject().AddComponent<Text>();
    text->SetText("Нет рекламы");
    LayoutRebuilder::ForceRebuildLayoutImmediate(*toast);
    Vector2 preferred = text->PreferredSize();
    EXPECT_GT(preferred.x, 100);
    EXPECT_NEAR(preferred.x + 40, toast->Size().x, 0.01f);
    EXPECT_NEAR(preferred.y + 20, toast->Size().y, 0.01f);

    // With a canvas twice the pixels per unit, the canvas size stays about the same.
    canvasObject->AddComponent<CanvasScaler>()->SetReferenceResolution({360, 640});
    EXPECT_NEAR(preferred.x, text->PreferredSize().x, preferred.x * 0.05f);
}
