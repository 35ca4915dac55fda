#include "tests/engine/render/RenderFixture.h"

namespace {

using testing_pictures::Rgba;
using testing_pictures::SolidSprite;

class OnDemand : public RenderFixture {
protected:
    void TearDown() override {
        engine::RenderPipeline::SetOnDemand(false);
        RenderFixture::TearDown();
    }
};

// Headless runs draw a frame only when its pixels are read; what is read must be what an eager run draws.
TEST_F(OnDemand, FrameIsDrawnWhenReadAndMatchesAnEagerFrame) {
    scene->Loop().SetClock(std::make_unique<engine::FixedStepClock>());
    engine::RenderPipeline::Install(scene->Loop());
    AddSprite("Red", SolidSprite(20, 20, PixelsPerUnit, Rgba{255, 0, 0, 255}), {0, 0, 0});

    scene->Loop().RunFrame();
    const auto eager = device->ReadScreenPixels();
    EXPECT_EQ(Pixel(eager, 50, 100), (Rgba{255, 0, 0, 255}));

    engine::RenderPipeline::SetOnDemand(true);
    device->BeginFrame(); // wipe the screen: only a render on demand can bring the sprite back
    scene->Loop().RunFrame();
    EXPECT_EQ(device->ReadScreenPixels(), eager);

    // Nothing due after the read: a second read does not draw again over what is on the screen.
    device->FillRect({0, 0, 10, 10}, engine::Color{0, 0, 1, 1});
    EXPECT_EQ(Pixel(device->ReadScreenPixels(), 5, 5), (Rgba{0, 0, 255, 255}));
}

} // namespace
