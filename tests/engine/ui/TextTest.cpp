#include "engine/ui/Text.h"

#include "engine/core/Time.h"
#include "engine/render/RenderDevice.h"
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

namespace {
// Texts drawn on their own onto a headless screen, one frame a draw, in a box 300 x 100 canvas units
// centred on the screen and scaled about its centre, as a scale tween leaves it.
class ScaledTextTest : public UIFixture {
protected:
    void SetUp() override {
        UIFixture::SetUp();
        device = RenderDevice::CreateHeadless(400, 300);
        ASSERT_TRUE(device);
    }
    void TearDown() override {
        UIFixture::TearDown();
        device.reset();
    }

    Text* Label() {
        auto* text = Element("Label", nullptr, 0, 0, 300, 100)->GetGameObject().AddComponent<Text>();
        text->SetText("Tap here to make your first doll!");
        text->SetFontSize(40);
        text->SetAlignment(TextAnchor::MiddleCenter);
        return text;
    }
    // The screen with text drawn at scale in the next frame (after frames: 0 the same frame, more a pause);
    // boxWidth in units.
    std::vector<std::uint8_t> Draw(Text& text, float scale, int frames = 1, float boxWidth = 300) {
        for (int i = 0; i < frames; ++i)
            Time::BeginFrame(1 / 60.0);
        device->BeginFrame();
        const Rect box{200 - boxWidth / 2 * scale, 150 - 50 * scale, boxWidth * scale, 100 * scale};
        text.DrawGraphic({*device, box, 1, scale});
        return device->ReadScreenPixels();
    }
    // From the first column of the screen the text's ink reaches to the last.
    static int InkWidth(const std::vector<std::uint8_t>& screen) {
        int first = 400, last = -1;
        for (int x = 0; x < 400; ++x)
            for (int y = 0; y < 300; ++y)
                if (screen[(static_cast<std::size_t>(y) * 400 + x) * 4] > 64) {
                    first = std::min(first, x);
                    last = x;
                    break;
                }
        return last - first + 1;
    }

    std::unique_ptr<RenderDevice> device;
};
} // namespace

// Under a scale tween the picture is stretched to the size asked while within MAX_STRETCH of the scale it
// was rendered at, rendered anew beyond it, and once the scale holds drawn as a text at rest there is.
TEST_F(ScaledTextTest, AScaledTextStretchesItsPictureUntilTheScaleHoldsOrLeavesTheBand) {
    for (bool bestFit : {false, true}) {
        SCOPED_TRACE(bestFit ? "best fit" : "fixed size");
        Text* text = Label();
        text->SetBestFit(bestFit);
        text->SetBestFitSizes(10, 40);
        const int restWidth = InkWidth(Draw(*text, 1));
        const Texture* picture = text->Picture();
        float scale = 1;
        for (int step = 1; step <= 12; ++step) {
            scale = 1 + 0.01f * static_cast<float>(step);
            const int width = InkWidth(Draw(*text, scale));
            ASSERT_EQ(picture, text->Picture()) << "scale " << scale;
            EXPECT_NEAR(restWidth * scale, width, 2) << "scale " << scale;
        }

        const std::vector<std::uint8_t> held = Draw(*text, scale);
        EXPECT_NE(picture, text->Picture());
        Text* fresh = Label();
        fresh->SetBestFit(bestFit);
        fresh->SetBestFitSizes(10, 40);
        EXPECT_TRUE(held == Draw(*fresh, scale, 0))
            << "a text that stops at a scale is drawn as one at rest there";

        float renderedAt = scale;
        int renders = 0;
        picture = text->Picture();
        for (int step = 1; step <= 5; ++step) {
            scale += 0.04f;
            Draw(*text, scale);
            if (scale / renderedAt - 1 > Text::MAX_STRETCH) {
                EXPECT_NE(picture, text->Picture()) << "scale " << scale;
                picture = text->Picture();
                renderedAt = scale;
                ++renders;
            } else {
                EXPECT_EQ(picture, text->Picture()) << "scale " << scale;
            }
        }
        EXPECT_EQ(1, renders) << "the band is left once on the way";

        Draw(*text, scale - 0.01f, 2);
        EXPECT_NE(picture, text->Picture()) << "drawn after a pause, at another scale";
    }
}

// What is drawn besides its scale changing is drawn anew at once, mid-scale as at rest.
TEST_F(ScaledTextTest, AScaledTextIsRenderedAnewAtOnceWhenItChanges) {
    const struct {
        const char* change;
        void (*apply)(Text&);
        float boxWidth;
    } cases[] = {
        {"text", [](Text& t) { t.SetText("Tap to play"); }, 300},
        {"alignment", [](Text& t) { t.SetAlignment(TextAnchor::UpperLeft); }, 300},
        {"wrapping", [](Text& t) { t.SetWrap(false); }, 300},
        {"box", [](Text&) {}, 200},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.change);
        Text* text = Label();
        Draw(*text, 1);
        Draw(*text, 1.02f);
        const Texture* picture = text->Picture();
        c.apply(*text);
        const std::vector<std::uint8_t> changed = Draw(*text, 1.04f, 1, c.boxWidth);
        EXPECT_NE(picture, text->Picture());
        Text* fresh = Label();
        c.apply(*fresh);
        EXPECT_TRUE(changed == Draw(*fresh, 1.04f, 0, c.boxWidth));
    }
}
