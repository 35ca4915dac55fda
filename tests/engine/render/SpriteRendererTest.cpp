/*
 * Checks sprite drawing by building a small scene, rendering it without a window and probing
 * single pixels of the result. In the fixture tests AddSprite places a picture, Frame returns the
 * screen's bytes and Pixel reads one of them. Expected positions follow from one view: the world
 * origin falls on pixel (50, 100), a unit spans 20 pixels, and y runs up in the world but down in
 * the picture. A change made to a renderer, camera or overlay shows only in a frame taken
 * afterwards, so tests call Frame again after each change. The last two tests stand apart: one
 * builds its own device and scene, the other crops a picture without drawing.
 */
#include "engine/render/SpriteRenderer.h"

#include <gtest/gtest.h>

#include "engine/render/ParticleBurst.h"
#include "engine/render/RenderTarget.h"
#include "tests/engine/render/RenderFixture.h"

using namespace engine;
using testing_pictures::Rgba;
using testing_pictures::SolidSprite;

namespace {

constexpr Rgba Red{255, 0, 0, 255}, Blue{0, 0, 255, 255}, White{255, 255, 255, 255}, Black{0, 0, 0, 255};

using SpriteDrawing = RenderFixture;

TEST_F(SpriteDrawing, PictureSitsAtItsPivotWithOnePixelPerPictureUnit) {
    // 1 x 1 unit square centred on (1, 1): pixels 60..79 across, 70..89 down.
    AddSprite("Square", SolidSprite(20, 20, PixelsPerUnit, Red), {1, 1, 0});
    auto frame = Frame();
    EXPECT_EQ(Pixel(frame, 60, 70), Red);
    EXPECT_EQ(Pixel(frame, 79, 89), Red);
    // One pixel outside the left, top and bottom edges: the centre is at 50 + 20 = 70 across and
    // 100 - 20 = 80 down, and the square reaches 10 pixels each way.
    EXPECT_EQ(Pixel(frame, 59, 80), Black);
    EXPECT_EQ(Pixel(frame, 70, 69), Black);
    EXPECT_EQ(Pixel(frame, 70, 90), Black);
}

TEST_F(SpriteDrawing, HigherSortingOrderDrawsOnTopWhateverTheSceneOrder) {
    struct Case {
        int redOrder, blueOrder;
        Rgba expected;
    };
    for (Case c :
         {Case{2, 1, Red}, Case{1, 2, Blue}, Case{5, 5, Blue} /* a tie: later in scene order wins */}) {
        // Red covers 30..69 across and blue, half a unit further right, 40..79. They share 40..69,
        // so the probe at 55 tells which is on top, while 35 and 75 show that both were drawn.
        auto* red = AddSprite("Red", SolidSprite(40, 40, PixelsPerUnit, Red), {0, 0, 0}, c.redOrder);
        auto* blue = AddSprite("Blue", SolidSprite(40, 40, PixelsPerUnit, Blue), {0.5f, 0, 0}, c.blueOrder);
        auto frame = Frame();
        EXPECT_EQ(Pixel(frame, 55, 100), c.expected) << c.redOrder << " vs " << c.blueOrder;
        EXPECT_EQ(Pixel(frame, 35, 100), Red);  // only red there
        EXPECT_EQ(Pixel(frame, 75, 100), Blue); // only blue there
        // Both go before the next case, or the old pair would still be drawn and sorted among the
        // new one.
        DestroyImmediate(&red->GetGameObject());
        DestroyImmediate(&blue->GetGameObject());
    }
}

TEST_F(SpriteDrawing, TintMultipliesColourAndAlpha) {
    auto* sprite = AddSprite("White", SolidSprite(20, 20, PixelsPerUnit, White), {0, 0, 0});
    sprite->SetColor({1, 0.5f, 0, 1});
    // Half of 255 is 127.5, which must round up to 128; the channels at 1 and 0 come out exact.
    EXPECT_EQ(Pixel(Frame(), 50, 100), (Rgba{255, 128, 0, 255}));
    sprite->SetColor({0, 1, 0, 0.5f}); // half-transparent green over the black background
    Rgba blended = Pixel(Frame(), 50, 100);
    EXPECT_EQ(blended.r, 0);
    // Alpha 0.5 over black leaves about 127.5 of green, so one step either way is allowed for
    // rounding in the blend.
    EXPECT_NEAR(blended.g, 128, 1);
    EXPECT_EQ(blended.b, 0);
}

TEST_F(SpriteDrawing, RotationScaleAndFlipFollowTheTransform) {
    // A 2 x 0.5 unit bar, red on its right half, turned a quarter counter-clockwise: red ends up on top.
    auto bar =
        testing_pictures::MakeSprite(40, 10, PixelsPerUnit, [](int x, int) { return x >= 20 ? Red : Blue; });
    auto* renderer = AddSprite("Bar", bar, {0, 0, 0});
    renderer->GetTransform().SetEulerAngles({0, 0, 90});
    auto frame = Frame();
    EXPECT_EQ(Pixel(frame, 50, 85), Red);   // above the centre
    EXPECT_EQ(Pixel(frame, 50, 115), Blue); // below
    EXPECT_EQ(Pixel(frame, 70, 100), Black);

    // The angle is reset first so that only flip and scale act here. The flip brings red to the
    // left half, and the doubled width puts pixel 15 in red and 85 in blue.
    renderer->GetTransform().SetEulerAngles({0, 0, 0});
    renderer->SetFlipX(true);
    renderer->GetTransform().SetLocalScale({2, 1, 1}); // now 4 units wide: pixels 10..89
    frame = Frame();
    EXPECT_EQ(Pixel(frame, 15, 100), Red);
    EXPECT_EQ(Pixel(frame, 85, 100), Blue);
    EXPECT_EQ(Pixel(frame, 5, 100), Black);
}

TEST_F(SpriteDrawing, MostlyTransparentPicturesLandWhereTheWholePictureWould) {
    // A 2 x 2 unit canvas with only a 0.5 unit red block in its top-left corner (drawing skips the rest).
    auto canvas = testing_pictures::MakeSprite(40, 40, PixelsPerUnit, [](int x, int y) {
        return x < 10 && y < 10 ? Red : Rgba{0, 0, 0, 0};
    });
    auto* renderer = AddSprite("Canvas", canvas, {0, 0, 0});
    struct Case {
        bool flipX;
        float angle;
        int x, y; // centre of the block on screen
    };
    // The canvas covers 30..69 across and 80..119 down, so the block starts at 30..39 by 80..89,
    // centre (35, 85). A flip mirrors it about x = 50 to 65; a quarter turn counter-clockwise
    // takes the top-left corner to the bottom-left, centre (35, 115).
    for (Case c : {Case{false, 0, 35, 85}, Case{true, 0, 65, 85}, Case{false, 90, 35, 115}}) {
        renderer->SetFlipX(c.flipX);
        renderer->GetTransform().SetEulerAngles({0, 0, c.angle});
        auto frame = Frame();
        EXPECT_EQ(Pixel(frame, c.x, c.y), Red) << c.flipX << " " << c.angle;
        EXPECT_EQ(Pixel(frame, c.x + 10, c.y), Black);
        EXPECT_EQ(Pixel(frame, c.x, c.y + 10), Black);
        // The same point mirrored through the canvas centre, (35, 85) to (65, 115): red here would
        // mean the block landed in the opposite corner.
        EXPECT_EQ(Pixel(frame, 100 - c.x, 200 - c.y), Black);
    }
}

TEST_F(SpriteDrawing, VisibleBoundsHoldOnlyTheVisiblePixels) {
    // The 2 x 2 unit canvas again, its 0.5 unit red block in the top-left corner.
    auto canvas = testing_pictures::MakeSprite(40, 40, PixelsPerUnit, [](int x, int y) {
        return x < 10 && y < 10 ? Red : Rgba{0, 0, 0, 0};
    });
    auto* renderer = AddSprite("Canvas", canvas, {1, 0, 0});
    // A world Rect starts at its lower left corner: centred on (1, 0), the canvas runs from 0 to 2
    // across and from -1 to 1 upwards.
    EXPECT_EQ(renderer->WorldBounds(), (Rect{0, -1, 2, 2}));
    struct Case {
        bool flipX, flipY;
        Rect expected;
    };
    // The block is the top 0.5 unit, so its y starts at 0.5 until the vertical flip takes it to
    // -1. The horizontal flip moves its x from 0 to 1.5, still within the canvas.
    for (Case c : {Case{false, false, {0, 0.5f, 0.5f, 0.5f}}, Case{true, false, {1.5f, 0.5f, 0.5f, 0.5f}},
                   Case{false, true, {0, -1, 0.5f, 0.5f}}}) {
        renderer->SetFlipX(c.flipX);
        renderer->SetFlipY(c.flipY);
        EXPECT_EQ(renderer->VisibleWorldBounds(), c.expected) << c.flipX << c.flipY;
    }
    renderer->SetSprite(SolidSprite(8, 8, PixelsPerUnit, Rgba{0, 0, 0, 0}));
    EXPECT_EQ(renderer->VisibleWorldBounds().width, 0) << "nothing visible";
}

TEST_F(SpriteDrawing, CamerasDrawOnlyTheLayersInTheirMask) {
    auto* model = AddSprite("Doll", SolidSprite(20, 20, PixelsPerUnit, Red), {-1, 0, 0});
    model->GetGameObject().SetLayer(LayerFromName("Model"));
    AddSprite("Scenery", SolidSprite(20, 20, PixelsPerUnit, Blue), {1, 0, 0});
    // The scenery was never put on the Model layer, so its centre at pixel 70 must stay black.
    camera->SetCullingMask({"Model"});
    auto frame = Frame();
    EXPECT_EQ(Pixel(frame, 30, 100), Red);
    EXPECT_EQ(Pixel(frame, 70, 100), Black);
}

TEST_F(SpriteDrawing, CamerasDrawInDepthOrderAndWithoutBackgroundKeepWhatIsThere) {
    auto* model = AddSprite("Doll", SolidSprite(20, 20, PixelsPerUnit, Red), {0, 0, 0});
    model->GetGameObject().SetLayer(LayerFromName("Model"));
    camera->SetCullingMask({"Default"});
    camera->SetBackground(Color{0, 0, 1, 1});
    auto* front = GameObject::Create("Front")->AddComponent<Camera>();
    front->GetTransform().SetPosition({0, 0, -10});
    front->SetCullingMask({"Model"});
    // With no background this camera leaves the blue beneath it, seen at (5, 5). Its depth must
    // place it after the fixture's camera, whose blue background would otherwise wipe out the
    // doll.
    front->SetBackground(std::nullopt);
    front->SetDepth(1);
    auto frame = Frame();
    EXPECT_EQ(Pixel(frame, 50, 100), Red);
    EXPECT_EQ(Pixel(frame, 5, 5), Blue);
}

TEST_F(SpriteDrawing, RenderTargetReadsBackWhatItsCameraDrewAndBecomesASprite) {
    AddSprite("Doll", SolidSprite(20, 20, PixelsPerUnit, Red), {0, 0, 0});
    auto target = RenderTarget::Create(40, 80); // same aspect, half the pixels: 8 pixels a unit
    ASSERT_TRUE(target);
    auto* capture = GameObject::Create("Capture")->AddComponent<Camera>();
    capture->GetTransform().SetPosition({0, 0, -10});
    capture->SetBackground(Color{0, 1, 0, 1});
    capture->SetTargetTexture(target);
    camera->GetGameObject().SetActive(false);
    // Rendered directly rather than through Frame, and with the fixture's camera off, so nothing
    // else has a reason to draw on the screen.
    capture->Render();
    auto pixels = target->ReadPixels();
    ASSERT_EQ(pixels.size(), 40u * 80 * 4);
    EXPECT_EQ(testing_pictures::PixelAt(pixels, 40, 20, 40), Red);
    EXPECT_EQ(testing_pictures::PixelAt(pixels, 40, 2, 2), (Rgba{0, 255, 0, 255}));

    auto sprite = target->ToSprite(8);
    ASSERT_TRUE(sprite);
    // 80 pixels at 8 a unit make 10 units, the height the camera saw.
    EXPECT_FLOAT_EQ(sprite->WorldSize().y, 10);
    EXPECT_EQ(sprite->GetTexture()->AlphaAt(20, 40), 255);
    // The screen was not touched by the off-screen render.
    Rgba screen = Pixel(device->ReadScreenPixels(), 50, 100);
    // The doll would leave red here and the capture's background green, so both channels must be
    // zero.
    EXPECT_EQ(screen.r, 0);
    EXPECT_EQ(screen.g, 0);
}

TEST_F(SpriteDrawing, OverlaysDrawAfterTheCamerasInTheOrderTheyWereAdded) {
    // Fills the whole 100 x 200 screen, so an overlay drawn before the cameras would be hidden.
    AddSprite("Doll", SolidSprite(100, 200, PixelsPerUnit, Red), {0, 0, 0});
    RenderPipeline::AddOverlay([](RenderDevice& d) { d.FillRect({0, 0, 50, 50}, Color{0, 0, 1, 1}); });
    // Overlaps the first overlay in 25..49 across, where pixel 30 shows which came later. The
    // returned handle is what removes this overlay alone, after which the first shows through
    // again.
    auto second = RenderPipeline::AddOverlay([](RenderDevice& d) {
        d.FillRect({25, 0, 50, 50}, Color::White());
    });
    auto frame = Frame();
    EXPECT_EQ(Pixel(frame, 10, 10), Blue);
    EXPECT_EQ(Pixel(frame, 30, 10), White);
    EXPECT_EQ(Pixel(frame, 90, 90), Red);
    RenderPipeline::RemoveOverlay(second);
    EXPECT_EQ(Pixel(Frame(), 30, 10), Blue);
}

TEST_F(SpriteDrawing, ClipRectanglesNestAndRestore) {
    camera->GetGameObject().SetActive(false);
    RenderPipeline::AddOverlay([](RenderDevice& d) {
        d.PushClip({10, 10, 50, 50});
        d.PushClip({40, 40, 50, 50}); // the two overlap in 40..59
        // Cut down to 40..59 both ways. (30, 30) lies only in the outer clip and (65, 65) only in
        // the inner one, so red at either would mean the clips were not intersected.
        d.FillRect({0, 0, 100, 200}, Color{1, 0, 0, 1});
        d.PopClip();
        d.FillRect({0, 100, 100, 100}, Color{0, 0, 1, 1}); // outside the outer clip: nothing
        // This square lies outside the inner clip, so it appears only if the pop brought the outer
        // one back.
        d.FillRect({10, 10, 5, 5}, Color::White());
        d.PopClip();
    });
    auto frame = Frame();
    EXPECT_EQ(Pixel(frame, 45, 45), Red);
    EXPECT_EQ(Pixel(frame, 30, 30), Black);
    EXPECT_EQ(Pixel(frame, 65, 65), Black);
    EXPECT_EQ(Pixel(frame, 50, 150), Black);
    EXPECT_EQ(Pixel(frame, 12, 12), White);
}

TEST(HeadlessFrames, AreIdenticalRunToRun) {
    // A busy scene (rotation, scale, flips, tint, alpha, particles, smooth scaling) built twice from scratch.
    auto render = [] {
        // Device and scene are local to each run, so the second starts anew. The scene is declared
        // later and so is destroyed first, while the device still exists.
        auto device = RenderDevice::CreateHeadless(180, 320);
        Scene scene;
        auto* camera = GameObject::Create("Camera")->AddComponent<Camera>();
        camera->GetTransform().SetPosition({0, 0, -10});
        camera->SetBackground(Color{0.2f, 0.3f, 0.4f, 1});
        auto picture = testing_pictures::MakeSprite(64, 48, 32, [](int x, int y) {
            // Each channel stays within a byte for 64 x 48 pixels: alpha runs from 60 to 63 * 3 +
            // 60 = 249, so every pixel is partly transparent and has to be blended.
            return Rgba{std::uint8_t(x * 4), std::uint8_t(y * 5), std::uint8_t((x + y) * 2),
                        std::uint8_t(x * 3 + 60)};
        });
        picture->GetTexture()->SetSmooth(true);
        for (int i = 0; i < 12; ++i) {
            auto* r = GameObject::Create("S")->AddComponent<SpriteRenderer>();
            r->SetSprite(picture);
            r->GetTransform().SetPosition({-2.0f + i * 0.37f, -3.0f + i * 0.5f, 0});
            r->GetTransform().SetEulerAngles({0, 0, i * 23.0f});
            r->GetTransform().SetLocalScale({0.6f + i * 0.1f, 0.8f, 1});
            r->SetFlipX(i % 2 == 0);
            r->SetColor({1, 1 - i * 0.05f, 0.8f, 0.5f + i * 0.04f});
            // Twelve sprites share four orders, three to each, so the way ties are settled must
            // repeat too.
            r->SetSortingOrder(i % 4);
        }
        auto* burst = GameObject::Create("Burst")->AddComponent<ParticleBurst>();
        burst->SetSprite(picture);
        for (int frame = 0; frame < 5; ++frame)
            scene.Loop().RunFrame();
        RenderPipeline::RenderFrame();
        return device->ReadScreenPixels();
    };
    auto first = render();
    auto second = render();
    // Checked first, since two empty results would also compare equal.
    ASSERT_EQ(first.size(), 180u * 320 * 4);
    EXPECT_TRUE(first == second);
}

} // namespace

TEST(SpriteCrop, KeepsOnlyTheVisiblePartOfThePicture) {
    auto canvas = testing_pictures::MakeSprite(40, 30, 10, [](int x, int y) {
        return x >= 5 && x < 15 && y >= 10 && y < 30 ? Rgba{255, 0, 0, 255} : Rgba{0, 0, 0, 0};
    });
    engine::SpritePtr cropped = engine::CropToVisible(canvas);
    ASSERT_TRUE(cropped);
    EXPECT_EQ((engine::Rect{5, 10, 10, 20}), cropped->PixelRect());
    EXPECT_EQ(canvas->PixelsPerUnit(), cropped->PixelsPerUnit());
    // The canvas's own centre, pixel (20, 15), is transparent, so full alpha shows that the crop
    // is centred on the block.
    EXPECT_EQ(255, cropped->AlphaAt({0, 0})) << "its centre is the block's";
    // Nothing to cut away, or nothing visible: the picture itself.
    EXPECT_EQ(cropped, engine::CropToVisible(cropped));
    auto empty = testing_pictures::MakeSprite(4, 4, 10, [](int, int) { return Rgba{0, 0, 0, 0}; });
    // These compare pointers, so the very same sprite must come back, not an equal copy.
    EXPECT_EQ(empty, engine::CropToVisible(empty));
    EXPECT_EQ(nullptr, engine::CropToVisible(nullptr));
}
