// Turned draws held back and drawn together over bands of rows leave the bytes of drawing each as it comes.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/Texture.h"

using namespace engine;

namespace {

constexpr int W = 320, H = 400;

// A linear congruential generator that advances the caller's seed, so equal seeds repeat the same
// pictures and draws. Unsigned overflow wraps by definition, and the low 8 bits are dropped
// because they repeat soonest.
std::uint32_t Noise(std::uint32_t& seed) {
    seed = seed * 1664525u + 1013904223u;
    return seed >> 8;
}

// Noise with clear patches, so that draws mix and blend at every alpha.
TexturePtr NoisyTexture(int width, int height, std::uint32_t seed) {
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(width) * height * 4);
    for (std::size_t i = 0; i < rgba.size(); ++i)
        rgba[i] = static_cast<std::uint8_t>(Noise(seed));
    // Starts at the first alpha byte and steps by pixel. Pixels 0, 1 and 2 of every 13 become
    // clear: i = 3 is pixel 0 and is cleared, i = 15 is pixel 3 and keeps its noise.
    for (std::size_t i = 3; i < rgba.size(); i += 4)
        if (i / 4 % 13 < 3) rgba[i] = 0;
    return Texture::FromRgba(width, height, std::move(rgba));
}

TexturePtr SolidTexture(int width, int height, std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    std::vector<std::uint8_t> rgba;
    for (int i = 0; i < width * height; ++i)
        rgba.insert(rgba.end(), {r, g, b, 255});
    return Texture::FromRgba(width, height, std::move(rgba));
}

// The screen after draw, with turned draws held or drawn as they come.
std::vector<std::uint8_t> Drawn(bool held, const std::function<void(RenderDevice&)>& draw) {
    // A new device for each call, so neither run can see pixels left by the other.
    auto device = RenderDevice::CreateHeadless(W, H);
    device->SetTurnedDrawsHeld(held);
    device->BeginFrame();
    draw(*device);
    // Nothing follows the draws but this read, so those still held must reach the screen before it
    // returns.
    return device->ReadScreenPixels();
}

} // namespace

// Overlapping draws turned every way, mirrored, tinted, partly off the screen, large and small, of smooth
// and nearest-pixel pictures, under a clip, around a cover, one of a picture let go before it is drawn.
TEST(HeldTurns, DrawTheBytesOfDrawingEachAsItComes) {
    const TexturePtr background = NoisyTexture(W, H, 3), star = NoisyTexture(64, 64, 5);
    const TexturePtr blocky = NoisyTexture(23, 31, 7);
    blocky->SetSmooth(false);
    auto scene = [&](RenderDevice& device) {
        device.DrawTexture(*background, {0, 0, W, H}, {0, 0, W, H});
        // Set inside the scene so that both runs draw the same sequence; the batches below share
        // it and each continues where the last stopped.
        std::uint32_t seed = 11;
        auto turned = [&](const TexturePtr& texture, int count) {
            for (int i = 0; i < count; ++i) {
                // From 20 to 209 pixels.
                const float size = 20 + Noise(seed) % 190;
                // x runs from -60.5 to 338.5 on a screen 320 wide, so some draws cross an edge.
                // Braced initialisers are evaluated left to right, which fixes the order of the
                // Noise calls.
                const Rect to{float(Noise(seed) % (W + 80)) - 60.5f, float(Noise(seed) % (H + 80)) - 60.25f,
                              size, size * (0.6f + Noise(seed) % 80 / 100.0f)};
                // Every third draw is tinted, with an alpha from 0.2 to 0.8: i = 0 gives 0.2, i =
                // 3 gives 0.8 and i = 6 gives 0.6.
                const Color tint = i % 3 ? Color::White() : Color{1, 0.7f, 0.4f, 0.2f + i % 4 * 0.2f};
                // Every fifth draw is straight but mirrored, putting unturned draws between turned
                // ones.
                const float angle = i % 5 == 4 ? 0 : float(Noise(seed) % 3600) / 10 - 180;
                const Vector2 pivot = i % 4 ? Vector2{-1, -1} : Vector2{3, to.height};
                device.DrawTexture(*texture, {0, 0, float(texture->Width()), float(texture->Height())}, to,
                                   tint, angle, pivot, i % 5 == 4 || i % 3 == 1, i % 7 == 2);
            }
        };
        turned(star, 14);
        turned(blocky, 5);
        // Draws made under the clip must keep it even if they are carried out after the pop, and
        // earlier ones must not pick it up.
        device.PushClip({31.5f, 40, 200, 250});
        turned(star, 9);
        device.PopClip();
        {
            // The block drops the test's only reference right after the draw, so a held draw
            // cannot rely on the caller to keep the picture alive.
            const TexturePtr passing = NoisyTexture(40, 40, 9);
            device.DrawTexture(*passing, {0, 0, 40, 40}, {100, 100, 180, 180}, Color::White(), 33);
        }
        // Comes after many draws, which must not be cut by a cover set later than they were made.
        device.CoverScreen({60, 90, 150, 170});
        turned(star, 12);
    };
    EXPECT_EQ(Drawn(true, scene), Drawn(false, scene));
}

// Whatever comes after held draws and paints the same pixels lands on top of them.
TEST(HeldTurns, AreDrawnBeforeWhatComesAfter) {
    Debug::SetStderrEnabled(false);
    const TexturePtr red = SolidTexture(90, 90, 255, 0, 0), blue = SolidTexture(40, 40, 0, 0, 255);
    struct Case {
        const char* name;
        std::function<void(RenderDevice&)> after;
        // Expected at pixel (160,200), the middle of the screen and of the 40 x 40 square that the
        // draws and the fill paint.
        std::uint8_t centre[4]; // RGBA
    };
    const Case cases[] = {
        {"a straight draw",
         [&](RenderDevice& d) {
             d.DrawTexture(*blue, {0, 0, 40, 40}, {140, 180, 40, 40});
         },
         {0, 0, 255, 255}},
        {"a fill",
         [](RenderDevice& d) {
             d.FillRect({140, 180, 40, 40}, Color{0, 1, 0, 1});
         },
         {0, 255, 0, 255}},
        {"a clear",
         [](RenderDevice& d) {
             d.Clear(Color{0, 0, 1, 1});
         },
         {0, 0, 255, 255}},
        {"a draw SDL makes",
         [&](RenderDevice& d) {
             const RenderTargetPtr target = RenderTarget::Create(40, 40);
             // The target is bound while red draws for the screen may still be waiting; they must
             // land on the screen, not in the target.
             d.BindTarget(target.get());
             d.Clear(Color{1, 1, 0, 1});
             d.BindTarget(nullptr);
             d.DrawTexture(*target->GetTexture(), {0, 0, 40, 40}, {140, 180, 40, 40});
         },
         {255, 255, 0, 255}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto frame = [&](RenderDevice& device) {
            // Six overlapping red squares, centred before turning at (160,200) to (165,205), at
            // angles from 10 to 85 degrees.
            for (int i = 0; i < 6; ++i)
                device.DrawTexture(*red, {0, 0, 90, 90}, {115.0f + i, 155.0f + i, 90, 90}, Color::White(),
                                   10.0f + i * 15);
            c.after(device);
        };
        const std::vector<std::uint8_t> held = Drawn(true, frame);
        // Equality alone would pass if both runs were wrong alike, so the centre is also checked
        // against a known colour.
        EXPECT_EQ(held, Drawn(false, frame));
        // Row 200, column 160, four bytes a pixel: (200 * 320 + 160) * 4 = 256640.
        const std::size_t centre = (static_cast<std::size_t>(200) * W + 160) * 4;
        EXPECT_EQ(std::vector<std::uint8_t>(held.begin() + centre, held.begin() + centre + 4),
                  std::vector<std::uint8_t>(c.centre, c.centre + 4));
    }
}
