// A turned draw mixes the same bytes eight pixels at a time on the widest registers as one at a time.
#include "engine/render/TurnedRows.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "engine/render/SoftwareBlend.h"
#include "engine/render/SoftwareDraw.h"
#include "engine/render/Texture.h"

using namespace engine;

namespace {

std::uint32_t Noise(std::uint32_t& seed) {
    seed = seed * 1664525u + 1013904223u;
    return seed >> 8;
}

// Noise, with black and white and runs of clear pixels among it.
std::vector<std::uint8_t> NoisyPixels(int width, int height, std::uint32_t seed) {
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(width) * height * 4);
    for (std::size_t i = 0; i < rgba.size(); ++i)
        rgba[i] = i % 29 == 0 ? 255 : i % 31 == 0 ? 0 : static_cast<std::uint8_t>(Noise(seed));
    for (std::size_t i = 3; i < rgba.size(); i += 4)
        if (i / 4 % 17 < 3) rgba[i] = 0;
    return rgba;
}

} // namespace

// The run's pixels are MixFour's of the four pixels around each position, wherever the run starts and
// however it steps; it goes on to the first pixel whose neighbours leave the safe part, or to the end,
// and is not begun short of eight.
TEST(TurnedRows, RunsMixAsMixFourDoes) {
    if (!soft::UsesWideRegisters()) GTEST_SKIP() << "no wide registers on this CPU";
    constexpr int W = 37, H = 29;
    const std::vector<std::uint8_t> pixels = NoisyPixels(W, H, 11);
    // The region starts two pixels into the kept ones, whose edges are read one at a time.
    const soft::TurnedPicture picture{pixels.data(), W, H, 2, 2, 1, W - 4, 1, H - 4};
    std::uint32_t seed = 9;
    int pixelsMixed = 0;
    for (int trial = 0; trial < 400; ++trial) {
        SCOPED_TRACE(trial);
        auto position = [&](int size) { return static_cast<std::int64_t>(Noise(seed) % (size << 16)); };
        auto step = [&] { return static_cast<std::int64_t>(Noise(seed) % 0x30000) - 0x18000; };
        const std::int64_t u = position(W - 2), v = position(H - 2), stepU = step(), stepV = step();
        const int count = 1 + static_cast<int>(Noise(seed) % 40);
        std::vector<std::uint8_t> out(count * 4, 0);
        const int run = soft::MixTurnedRun(picture, u, v, stepU, stepV, count, out.data());
        ASSERT_TRUE(run == 0 || (run >= 8 && run <= count)) << run << " of " << count;
        auto safe = [&](int x) {
            const std::int64_t su = u + stepU * x - 0x8000, sv = v + stepV * x - 0x8000;
            const int ix = static_cast<int>(su >> 16), iy = static_cast<int>(sv >> 16);
            return ix >= picture.safeX0 && ix < picture.safeX1 && iy >= picture.safeY0 && iy < picture.safeY1;
        };
        if (run > 0 && run < count) {
            EXPECT_FALSE(safe(run)) << "the run stopped short at " << run;
        }
        for (int x = 0; x < run; ++x) {
            ASSERT_TRUE(safe(x)) << "pixel " << x;
            const std::int64_t su = u + stepU * x - 0x8000, sv = v + stepV * x - 0x8000;
            const int ix = static_cast<int>(su >> 16), iy = static_cast<int>(sv >> 16);
            std::uint32_t four[4];
            const std::uint8_t* p00 = &pixels[(static_cast<std::size_t>(iy + 2) * W + ix + 2) * 4];
            std::memcpy(four, p00, 8);
            std::memcpy(four + 2, p00 + W * 4, 8);
            std::uint8_t expected[4];
            soft::MixFour(four, static_cast<int>((su >> 8) & 255), static_cast<int>((sv >> 8) & 255),
                          expected);
            ASSERT_EQ(std::memcmp(&out[x * 4], expected, 4), 0) << "pixel " << x;
        }
        pixelsMixed += run;
    }
    // Most runs start safe and short steps keep them there.
    EXPECT_GT(pixelsMixed, 1000);

    soft::SetWideRegistersAllowed(false);
    std::uint8_t out[32];
    EXPECT_EQ(soft::MixTurnedRun(picture, 10 << 16, 10 << 16, 0x8000, 0, 8, out), 0);
    soft::SetWideRegistersAllowed(true);
}

// Whole turned draws, turned every way, mirrored, grown and shrunk, of whole and trimmed pictures and of
// regions reaching past the kept pixels, under a clip and a scissor: the same screen bytes either way.
TEST(TurnedRows, DrawsAreTheSameOnEveryRegisterWidth) {
    constexpr int SCREEN_W = 131, SCREEN_H = 117, P = 45;
    std::vector<std::uint8_t> canvas = NoisyPixels(P, P, 5);
    // A clear margin, so that the trimmed copy keeps only part of the picture.
    for (int y = 0; y < P; ++y)
        for (int x = 0; x < P; ++x)
            if (x < 6 || y < 3 || x >= P - 4 || y >= P - 9) canvas[(y * P + x) * 4 + 3] = 0;
    const TexturePtr whole = Texture::FromRgba(P, P, canvas);
    const TexturePtr trimmed = Texture::FromTrimmed(Texture::Trim(canvas.data(), P * 4, P, P));
    for (const TexturePtr& texture : {whole, trimmed})
        texture->SetSmooth(true);
    SDL_Surface* wide = SDL_CreateRGBSurfaceWithFormat(0, SCREEN_W, SCREEN_H, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Surface* narrow = SDL_CreateRGBSurfaceWithFormat(0, SCREEN_W, SCREEN_H, 32, SDL_PIXELFORMAT_ARGB8888);
    std::uint32_t seed = 21;
    const SDL_Rect clip{4, 7, SCREEN_W - 13, SCREEN_H - 10}, scissor{0, 12, SCREEN_W - 20, SCREEN_H};
    for (int trial = 0; trial < 240; ++trial) {
        SCOPED_TRACE(trial);
        const TexturePtr& texture = trial % 2 ? trimmed : whole;
        const SDL_Rect regions[] = {{0, 0, P, P}, {3, 5, P - 9, P - 7}, {10, 1, 20, 30}};
        const SDL_Rect& region = regions[trial % 3];
        const double angles[] = {0, 90, -90, 180, 0.5, -33, 45, 137.25};
        const double angle = trial % 9 < 8 ? angles[trial % 9] : Noise(seed) % 3600 / 10.0 - 180;
        const float size = 8 + Noise(seed) % 110, aspect = 0.6f + Noise(seed) % 100 / 100.0f;
        const SDL_FRect to{static_cast<float>(Noise(seed) % SCREEN_W) - 40.5f,
                           static_cast<float>(Noise(seed) % SCREEN_H) - 40.25f, size, size * aspect};
        const soft::Turn turn{angle, trial % 5 ? to.w / 2 : 3.0, trial % 5 ? to.h / 2 : to.h, trial % 4 == 1,
                              trial % 7 == 2};
        const soft::Tint tint = trial % 3 ? soft::Tint{} : soft::Tint{255, 200, 120, 180};
        auto draw = [&](SDL_Surface* screen, bool wideRegisters) {
            std::uint32_t noise = 77;
            for (int i = 0; i < SCREEN_W * SCREEN_H; ++i)
                static_cast<std::uint32_t*>(screen->pixels)[i] = Noise(noise) | 0xff000000u;
            soft::SetWideRegistersAllowed(wideRegisters);
            EXPECT_TRUE(soft::DrawTurned(screen, trial % 6 == 3 ? &clip : nullptr, *texture, region, to, tint,
                                         turn, trial % 8 == 5 ? &scissor : nullptr));
            soft::SetWideRegistersAllowed(true);
        };
        draw(wide, true);
        draw(narrow, false);
        ASSERT_EQ(std::memcmp(wide->pixels, narrow->pixels, SCREEN_W * SCREEN_H * 4), 0)
            << "angle " << angle << ", " << to.w << " x " << to.h << " at " << to.x << ", " << to.y;
    }
    SDL_FreeSurface(wide);
    SDL_FreeSurface(narrow);
}
