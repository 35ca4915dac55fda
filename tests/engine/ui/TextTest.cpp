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

// The size a text is measured at is the size of its drawn picture, whichever way it is measured.
TEST(FontsTest, AMeasuredTextIsTheSizeOfItsPicture) {
    const char* const texts[] = {"01:59",
                                 "Tap here to make your first doll!",
                                 " leading",
                                 "trailing ",
                                 "W",
                                 "Ёжик в тумане",
                                 "Сохранить куклу?",
                                 "two\nlines",
                                 "a\r\nb"};
    for (const char* text : texts)
        for (int pixelSize : {7, 20, 23, 26, 41})
            for (int wrapWidth : {0, 90}) {
                SCOPED_TRACE(std::string(text) + " at " + std::to_string(pixelSize) + " wrapped to " +
                             std::to_string(wrapWidth));
                auto size = Fonts::Measure(text, pixelSize, wrapWidth);
                TexturePtr picture = Fonts::Render(text, pixelSize, wrapWidth, 0);
                ASSERT_TRUE(size && picture);
                EXPECT_EQ(size->x, picture->Width());
                EXPECT_EQ(size->y, picture->Height());
            }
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

// Where a text lands in its box decides whether it fits: the block as drawn, placed by the alignment,
// on as many lines as the wrap makes, and shrunk by best fit.
TEST_F(UIFixture, TextTellsWhereAndOnHowManyLinesItIsDrawn) {
    auto* rect = Element("Text", nullptr, 0, 0, 200, 100);
    auto* text = rect->GetGameObject().AddComponent<Text>();
    const Rect area{10, 20, 200, 100};
    Text::Drawn none = text->DrawnIn(area);
    EXPECT_EQ(0, none.lines);
    EXPECT_EQ(0, none.rect.width);

    text->SetText("Нажми, чтобы играть");
    text->SetFontSize(28);
    text->SetWrap(false);
    text->SetAlignment(TextAnchor::LowerRight);
    Text::Drawn line = text->DrawnIn(area);
    EXPECT_EQ(1, line.lines);
    EXPECT_GT(line.rect.width, area.width) << "one line overflows a narrow box";
    EXPECT_NEAR(area.x + area.width, line.rect.x + line.rect.width, 1);
    EXPECT_NEAR(area.y + area.height, line.rect.y + line.rect.height, 1);

    text->SetWrap(true);
    Text::Drawn wrapped = text->DrawnIn(area);
    EXPECT_EQ(2, wrapped.lines);
    EXPECT_LE(wrapped.rect.width, area.width);

    text->SetWrap(false);
    text->SetBestFit(true);
    text->SetBestFitSizes(8, 28);
    Text::Drawn fitted = text->DrawnIn(area);
    EXPECT_EQ(1, fitted.lines);
    EXPECT_LE(fitted.rect.width, area.width);
    EXPECT_GT(fitted.rect.width, area.width * 0.8f) << "shrunk no more than it takes";
}
