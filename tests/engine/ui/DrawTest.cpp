#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>

#include "engine/core/GameObject.h"
#include "engine/core/ProcessState.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderPipeline.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Fonts.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextPictures.h"
#include "engine/ui/UISystem.h"
#include "tests/engine/render/TestPictures.h"

using namespace engine;

namespace {

struct Rgba {
    int r, g, b;
};

// A 100 x 200 headless screen; the camera shows 20 pixels a unit, the world origin at pixel (50, 100).
class DrawTest : public ::testing::Test {
protected:
    void SetUp() override {
        device = RenderDevice::CreateHeadless(100, 200);
        ASSERT_TRUE(device);
        scene = std::make_unique<Scene>();
        auto* camera = GameObject::Create("Main Camera")->AddComponent<Camera>();
        camera->GetTransform().SetPosition({0, 0, -10});
        UISystem::Install(scene->Loop());
        canvasObject = GameObject::Create("Canvas");
        canvasObject->AddComponent<Canvas>();
        canvasObject->AddComponent<RectTransform>();
    }
    void TearDown() override {
        UISystem::Uninstall(scene->Loop());
        scene.reset();
        ProcessState::ResetRun();
        device.reset();
    }

    Image* Box(Transform* parent, Rect topLeftRect, Color color) {
        auto* go = GameObject::Create("Box", parent);
        auto* rect = go->AddComponent<RectTransform>();
        rect->SetAnchors({0, 1}, {0, 1});
        rect->SetPivot({0, 1});
        rect->SetAnchoredPosition({topLeftRect.x, -topLeftRect.y});
        rect->SetSizeDelta({topLeftRect.width, topLeftRect.height});
        auto* image = go->AddComponent<Image>();
        image->SetColor(color);
        return image;
    }

    Rgba Pixel(int x, int y) {
        if (frame.empty()) {
            RenderPipeline::RenderFrame();
            frame = device->ReadScreenPixels();
        }
        std::size_t i = (static_cast<std::size_t>(y) * 100 + x) * 4;
        return {frame[i], frame[i + 1], frame[i + 2]};
    }

    std::unique_ptr<RenderDevice> device;
    std::unique_ptr<Scene> scene;
    GameObject* canvasObject = nullptr;
    std::vector<std::uint8_t> frame;
};

} // namespace

TEST_F(DrawTest, OverlayDrawsInHierarchyOrderWithGroupAlphaFillAndClipping) {
    Transform* root = &canvasObject->GetTransform();
    Box(root, {0, 0, 50, 50}, {1, 0, 0});
    Box(root, {25, 25, 50, 50}, {0, 0, 1}); // later sibling: over the red one
    Image* faded = Box(root, {0, 60, 100, 20}, {1, 1, 1});
    faded->GetGameObject().AddComponent<CanvasGroup>()->SetAlpha(0.5f);
    Box(&faded->GetTransform(), {0, 0, 50, 20}, {0, 1, 0})
        ->GetGameObject()
        .AddComponent<CanvasGroup>()
        ->SetAlpha(0.5f);
    Box(root, {0, 90, 100, 10}, {1, 1, 0})->SetFillAmount(0.5f);
    Image* viewport = Box(root, {0, 120, 100, 40}, {0, 0, 0, 0});
    viewport->GetGameObject().AddComponent<RectMask2D>();
    Box(&viewport->GetTransform(), {0, -10, 100, 30}, {1, 0, 1}); // pokes out above the viewport

    EXPECT_EQ(255, Pixel(10, 10).r);
    EXPECT_EQ(255, Pixel(40, 40).b);
    EXPECT_EQ(0, Pixel(40, 40).r);
    EXPECT_NEAR(128, Pixel(80, 70).g, 2); // white at 0.5 over black
    EXPECT_NEAR(96, Pixel(10, 70).r, 2);  // green at 0.5 x 0.5 over that gray: groups multiply
    EXPECT_NEAR(160, Pixel(10, 70).g, 2);
    EXPECT_EQ(255, Pixel(40, 95).g); // left half of the filled bar
    EXPECT_EQ(0, Pixel(60, 95).g);
    EXPECT_EQ(0, Pixel(50, 115).r); // clipped away outside the viewport
    EXPECT_EQ(255, Pixel(50, 125).r);
}

// Pictures keep only their visible part (Texture::Trim); an image of one draws what the whole picture
// draws, at its native size, stretched, fitted by its aspect, filled part way, tinted and cut by a mask.
TEST_F(DrawTest, ImagesOfTrimmedPicturesDrawTheWholePicture) {
    auto picture = testing_pictures::MakeSprite(60, 40, 128, [](int x, int y) {
        bool painted = x >= 14 && x < 41 && y >= 6 && y < 31;
        return testing_pictures::Rgba{static_cast<std::uint8_t>(x * 4), static_cast<std::uint8_t>(y * 6), 90,
                                      static_cast<std::uint8_t>(painted ? (x * y) % 256 : 0)};
    });
    picture->GetTexture()->SetSmooth(true);
    auto trimmed = testing_pictures::TrimmedCopy(picture);
    ASSERT_LT(trimmed->GetTexture()->Pixels().size(), picture->GetTexture()->Pixels().size());
    Transform* root = &canvasObject->GetTransform();
    Image* viewport = Box(root, {0, 150, 100, 30}, {0, 0, 0, 0});
    viewport->GetGameObject().AddComponent<RectMask2D>();
    Image* images[] = {
        Box(root, {3, 2, 60, 40}, Color::White()),
        Box(root, {7, 45, 83, 29}, Color::White()),
        Box(root, {0, 80, 97, 31}, {1, 0.6f, 0.9f, 0.7f}),
        Box(root, {10, 115, 55, 30}, Color::White()),
        Box(&viewport->GetTransform(), {20, -12, 71, 37}, Color::White()),
    };
    images[2]->SetPreserveAspect(true);
    images[3]->SetFillAmount(0.6f);
    std::vector<std::uint8_t> frames[2];
    for (int cut = 0; cut < 2; ++cut) {
        for (Image* image : images)
            image->SetSprite(cut ? trimmed : picture);
        frame.clear();
        Pixel(0, 0);
        frames[cut] = frame;
        EXPECT_GT(Pixel(30, 20).r, 0) << "the picture is there";
        EXPECT_EQ(images[0]->NativeSize(), (Vector2{60, 40}));
    }
    EXPECT_TRUE(frames[0] == frames[1]);
}

TEST_F(DrawTest, WorldSpaceCanvasIsDrawnByTheCameraInWorldUnits) {
    auto* world = GameObject::Create("ChatCanvas");
    auto* canvas = world->AddComponent<Canvas>();
    canvas->SetRenderMode(Canvas::Mode::WorldSpace);
    world->AddComponent<RectTransform>()->SetSizeDelta({100, 100});
    world->GetTransform().SetLocalScale({0.01f, 0.01f, 1}); // 100 canvas units make one world unit
    world->GetTransform().SetPosition({1, 0, 0});
    auto* go = GameObject::Create("Fill", &world->GetTransform());
    go->AddComponent<RectTransform>()->Stretch();
    go->AddComponent<Image>()->SetColor({0, 1, 0});

    EXPECT_EQ(255, Pixel(70, 100).g); // one unit right of the centre, 20 pixels square
    EXPECT_EQ(255, Pixel(61, 91).g);
    EXPECT_EQ(0, Pixel(55, 100).g);
    EXPECT_EQ(0, Pixel(70, 85).g);
    auto rect = go->GetComponent<RectTransform>()->ScreenRect();
    ASSERT_TRUE(rect);
    EXPECT_NEAR(60, rect->x, 0.01f);
    EXPECT_NEAR(90, rect->y, 0.01f);
    EXPECT_NEAR(20, rect->width, 0.01f);
}

TEST_F(DrawTest, TextDrawsInItsColour) {
    auto* go = GameObject::Create("Label", &canvasObject->GetTransform());
    go->AddComponent<RectTransform>()->Stretch();
    auto* text = go->AddComponent<Text>();
    text->SetText("ЖЖЖ");
    text->SetFontSize(60);
    text->SetColor({1, 0, 0});
    text->SetAlignment(TextAnchor::MiddleCenter);
    int red = 0, other = 0;
    RenderPipeline::RenderFrame();
    frame = device->ReadScreenPixels();
    for (std::size_t i = 0; i < frame.size(); i += 4) {
        if (frame[i] > 128 && frame[i + 1] == 0) ++red;
        if (frame[i + 1] > 0 || frame[i + 2] > 0) ++other;
    }
    EXPECT_GT(red, 100);
    EXPECT_EQ(0, other);
}

// A native view (an ad the device draws over the game) is on the screen but not in the game's own
// picture of it, and the screen has it again once that picture is taken.
TEST_F(DrawTest, TheGamesOwnPictureOfTheScreenLeavesNativeViewsOut) {
    Box(&canvasObject->GetTransform(), {0, 0, 100, 200}, {0, 1, 0});
    GameObject* adObject = GameObject::Create("Ad");
    auto* ad = adObject->AddComponent<Canvas>();
    ad->SetSortingOrder(10);
    ad->SetNativeView(true);
    adObject->AddComponent<RectTransform>();
    Box(&adObject->GetTransform(), {0, 150, 100, 50}, {1, 0, 0});

    const std::vector<std::uint8_t> game = UISystem::ReadGameScreen(*device);
    ASSERT_EQ(game.size(), 100u * 200 * 4);
    const std::size_t banner = (static_cast<std::size_t>(175) * 100 + 50) * 4;
    EXPECT_EQ(game[banner], 0);
    EXPECT_EQ(game[banner + 1], 255) << "the game's picture shows the game under the ad";

    const std::vector<std::uint8_t> screen = device->ReadScreenPixels();
    EXPECT_EQ(screen[banner], 255) << "the screen shows the ad again";
    EXPECT_EQ(screen[banner + 1], 0);
}

namespace {
// A panel with rounded-off corners: opaque but for its corners and edge, where it fades.
SpritePtr Panel(int width, int height) {
    auto panel = testing_pictures::MakeSprite(width, height, 128, [=](int x, int y) {
        const int edge = std::min({x, y, width - 1 - x, height - 1 - y});
        const bool corner = std::min(x, width - 1 - x) + std::min(y, height - 1 - y) < 6;
        return testing_pictures::Rgba{240, 180, static_cast<std::uint8_t>(x * 3),
                                      static_cast<std::uint8_t>(corner     ? 0
                                                                : edge < 2 ? 120
                                                                           : 255)};
    });
    panel->GetTexture()->SetSmooth(true);
    return panel;
}

// Draws nothing; while drawn, deactivates the object given it (a widget reacting to the draw).
class Deactivator final : public Graphic {
public:
    GameObject* target = nullptr;
    void DrawGraphic(const UIDrawContext&) override {
        if (target) target->SetActive(false);
    }
};
} // namespace

// A curtain sliding over the screen: what it hides is not drawn, and every frame is the frame drawn
// without it being a cover, whether the curtain reaches an edge, leaves bands above and below, or hides
// the whole screen; the cover goes down for every curtain position and a picture wholly under it is never
// stretched, nor made when it is still to be made.
TEST_F(DrawTest, ACoverLeavesWhatItHidesUndrawnAndTheFrameUnchanged) {
    Transform* root = &canvasObject->GetTransform();
    auto picture = testing_pictures::MakeSprite(30, 30, 128, [](int x, int y) {
        return testing_pictures::Rgba{static_cast<std::uint8_t>(x * 8), static_cast<std::uint8_t>(y * 8), 200,
                                      static_cast<std::uint8_t>((x + y) * 4)};
    });
    picture->GetTexture()->SetSmooth(true);
    Box(root, {0, 0, 100, 200}, {0.2f, 0.4f, 0.6f});
    Box(root, {5, 10, 70, 90}, Color::White())->SetSprite(picture); // stretched, partly covered
    Image* hidden = Box(root, {40, 60, 27, 41}, {1, 1, 1, 0.6f});   // wholly under the curtain at first
    Image* waiting = Box(root, {20, 120, 30, 30}, Color::White());  // a picture still being made
    Box(root, {10, 150, 80, 20}, {1, 0, 0, 0.5f});
    Image* curtain = Box(root, {0, 0, 100, 200}, Color::White());
    curtain->SetSprite(Panel(50, 90));
    Box(&curtain->GetTransform(), {30, 80, 40, 40}, {0, 1, 0}); // on the curtain

    auto* rect = curtain->GetGameObject().GetComponent<RectTransform>();
    const struct {
        float x, y, w, h;
    } places[] = {{-10, -10, 120, 220}, {60, -20, 140, 240},      {-30, -20, 140, 240},
                  {10, 20, 80, 150},    {20.5f, 13.25f, 97, 177}, {-100, 0, 100, 200}};
    std::vector<std::uint8_t> plain[std::size(places)];
    for (bool covers : {false, true}) {
        // A picture of its own each pass, so its stretched copy tells whether it was drawn.
        SpritePtr picked = testing_pictures::TrimmedCopy(picture);
        hidden->SetSprite(picked);
        SpritePtr deferred = Sprite::Deferred(
            [&] {
                return Sprite::Parts{picture->GetTexture(), {0, 0, 30, 30}, 128};
            },
            {0.5f, 0.5f}, "waiting", {nullptr, {0, 0, 30, 30}, 128});
        waiting->SetSprite(deferred);
        if (covers) UISystem::AddCover(*curtain);
        for (std::size_t i = 0; i < std::size(places); ++i) {
            SCOPED_TRACE(i);
            rect->SetAnchoredPosition({places[i].x, -places[i].y});
            rect->SetSizeDelta({places[i].w, places[i].h});
            RenderPipeline::RenderFrame();
            const bool drawn = picked->GetTexture()->FindStretch({0, 0, 30, 30}, 27, 41).has_value();
            EXPECT_EQ(drawn, !(covers && i == 0)) << "drawn unless wholly under the curtain";
            EXPECT_EQ(deferred->IsPrepared(), !(covers && i == 0)) << "made once it shows";
            if (!covers)
                plain[i] = device->ReadScreenPixels();
            else
                EXPECT_TRUE(device->ReadScreenPixels() == plain[i]);
        }
    }
}

// A cover the walk does not reach as foreseen (here taken away while the frame is drawn) leaves what it
// would have hidden unpainted, so the frame is drawn again without covers.
TEST_F(DrawTest, ACoverNotDrawnAsForeseenHasTheFrameDrawnAgain) {
    Transform* root = &canvasObject->GetTransform();
    Box(root, {0, 0, 100, 200}, {0, 1, 0});
    auto* deactivator = GameObject::Create("Deactivator", root)->AddComponent<Deactivator>();
    Image* curtain = Box(root, {0, 0, 100, 200}, {1, 0, 0});
    UISystem::AddCover(*curtain);
    deactivator->target = &curtain->GetGameObject();
    EXPECT_EQ(255, Pixel(50, 100).g) << "the green under the curtain that went away";
    EXPECT_EQ(0, Pixel(50, 100).r);
}

// A text prepared while its canvas is hidden is drawn, once shown, from the picture made then: the frame
// that first draws it renders nothing, and the picture is the one rendering it there would give. The
// canvas has two pixels a unit, so the size and the wrap are the ones the screen asks for.
TEST_F(DrawTest, APreparedTextIsDrawnFromThePictureMadeAheadWithTheSamePixels) {
    struct Case {
        const char* text;
        TextAnchor alignment;
        bool wrap;
        float horizontalAlign;
        int wrapWidth;
    };
    const Case cases[] = {
        {"Interstitial", TextAnchor::MiddleCenter, true, 0.5f, 100},
        {"Смотрите до конца за наградой", TextAnchor::UpperLeft, true, 0, 100},
        {"3", TextAnchor::LowerRight, false, 1, 0},
    };
    canvasObject->AddComponent<CanvasScaler>()->SetReferenceResolution({50, 100});
    std::size_t kept = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        auto* go = GameObject::Create("Label", &canvasObject->GetTransform());
        go->AddComponent<RectTransform>()->Stretch();
        auto* text = go->AddComponent<Text>();
        text->SetText(c.text);
        text->SetFontSize(9);
        text->SetAlignment(c.alignment);
        text->SetWrap(c.wrap);
        canvasObject->SetActive(false);
        ASSERT_TRUE(text->Prepare());
        ASSERT_EQ(++kept, TextPictures::Count());
        const TexturePtr prepared = TextPictures::Find({c.text, 18, c.wrapWidth, c.horizontalAlign});
        ASSERT_TRUE(prepared) << "prepared at the size and wrap the screen asks for";

        canvasObject->SetActive(true);
        RenderPipeline::RenderFrame();
        EXPECT_EQ(prepared.get(), text->Picture()) << "drawn from the prepared picture";
        TexturePtr rendered = Fonts::Render(c.text, 18, c.wrapWidth, c.horizontalAlign);
        ASSERT_TRUE(rendered);
        EXPECT_EQ(rendered->Width(), prepared->Width());
        EXPECT_EQ(rendered->Height(), prepared->Height());
        EXPECT_TRUE(rendered->Pixels() == prepared->Pixels());
        DestroyImmediate(go);
    }
}

TEST_F(DrawTest, OnlyATextWithSomethingToShowOnACanvasIsPrepared) {
    auto* loose = GameObject::Create("Loose")->AddComponent<Text>();
    loose->SetText("Close");
    EXPECT_FALSE(loose->Prepare()) << "on no canvas";
    auto* go = GameObject::Create("Label", &canvasObject->GetTransform());
    go->AddComponent<RectTransform>()->Stretch();
    EXPECT_FALSE(go->AddComponent<Text>()->Prepare()) << "no text";
    EXPECT_EQ(0u, TextPictures::Count());
}
