// The screen's clear: SDL's bytes, only what shows around a cover, and once a frame whoever does it.
#include <gtest/gtest.h>

#include "engine/render/RenderTarget.h"
#include "tests/engine/render/RenderFixture.h"

using namespace engine;
using testing_pictures::Rgba;

using ScreenClear = RenderFixture;

// A clear on a bound target supplies the reference bytes, which the screen's own clear must then
// match exactly.
TEST_F(ScreenClear, SetsTheBytesSdlSetsAndSparesWhatACoverHides) {
    // 0.55 and 0.9 fall between bytes, at 140.25 and 229.5, so a different way of rounding would
    // show.
    const Color colour{0.2f, 0.55f, 0.9f, 0.5f};
    const RenderTargetPtr target = RenderTarget::Create(Width, Height);
    device->BindTarget(target.get());
    device->Clear(colour);
    const std::vector<std::uint8_t> bySdl = device->ReadTargetPixels();
    device->BindTarget(nullptr);

    device->BeginFrame();
    // Red everywhere first, so a pixel the clear misses stands out.
    device->FillRect({0, 0, Width, Height}, Color{1, 0, 0, 1});
    device->Clear(colour);
    EXPECT_EQ(device->ReadScreenPixels(), bySdl);

    device->FillRect({0, 0, Width, Height}, Color{1, 0, 0, 1});
    // The cover spans x 20 to 70 and y 30 to 90. Pixel (40,50) is inside and stays red; (10,50) to
    // its left and (40,95) below it must be cleared.
    device->CoverScreen({20, 30, 50, 60});
    device->Clear(colour);
    const std::vector<std::uint8_t> covered = device->ReadScreenPixels();
    EXPECT_EQ(testing_pictures::PixelAt(covered, Width, 40, 50), (Rgba{255, 0, 0, 255}));
    EXPECT_EQ(testing_pictures::PixelAt(covered, Width, 10, 50),
              testing_pictures::PixelAt(bySdl, Width, 10, 50));
    EXPECT_EQ(testing_pictures::PixelAt(covered, Width, 40, 95),
              testing_pictures::PixelAt(bySdl, Width, 40, 95));
}

TEST_F(ScreenClear, AFrameStartsBlackOrInTheFirstCamerasBackground) {
    AddSprite("Red", testing_pictures::SolidSprite(20, 20, PixelsPerUnit, {255, 0, 0, 255}), {0, 0, 0});
    // Leaves the red sprite on the screen, so black in the next frame proves that the old pixels
    // were wiped.
    Frame();
    camera->GetGameObject().SetActive(false);
    EXPECT_EQ(Pixel(Frame(), 50, 100), (Rgba{0, 0, 0, 255}));
    camera->GetGameObject().SetActive(true);
    camera->SetBackground(Color{0, 1, 0, 1});
    const std::vector<std::uint8_t> frame = Frame();
    // The corner shows the background, and the centre shows that it goes down before the sprites.
    EXPECT_EQ(Pixel(frame, 5, 5), (Rgba{0, 255, 0, 255}));
    EXPECT_EQ(Pixel(frame, 50, 100), (Rgba{255, 0, 0, 255}));
    // Without a background the camera draws over the frame's own black.
    camera->SetBackground(std::nullopt);
    EXPECT_EQ(Pixel(Frame(), 5, 5), (Rgba{0, 0, 0, 255}));
}
