/*
 * Checks the CPU blending loops at two levels. The raw loops, BlendRgba and BlendFill, are
 * compared with one-pixel-at-a-time reference functions over many widths, offsets and alpha
 * patterns. The surface draws, DrawTexture and FillRect, are compared with SDL's software
 * renderer, which adds clipping, stretching and fractional positions. In both, two screens start
 * from the same seeded noise, each is drawn one way, and the whole buffers are compared, so a
 * stray write outside the target fails too.
 */
#include "engine/render/SoftwareBlend.h"
#include "engine/render/SoftwareDraw.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <iterator>
#include <memory>
#include <optional>
#include <vector>

#include "engine/render/Texture.h"

using namespace engine;

namespace {

// The CPU draws must give the bytes SDL's software renderer gives for the same draw, so every case
// below is drawn both ways over the same noisy screen and compared whole.
constexpr int ScreenW = 97, ScreenH = 83; // odd sizes: rows end in one to three leftover pixels

// Advances the caller's seed in place and wraps at 32 bits, so equal seeds give equal sequences on
// every run.
std::uint32_t Noise(std::uint32_t& seed) {
    seed = seed * 1664525u + 1013904223u;
    return seed;
}

// A picture with every alpha from clear to opaque, runs of clear and solid pixels among them.
TexturePtr NoisyPicture(int width, int height, std::uint32_t seed) {
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(width) * height * 4);
    for (std::size_t i = 0; i < rgba.size(); i += 4) {
        std::uint32_t n = Noise(seed);
        // Three bytes of the noise become the colour; the fourth is left for the alpha set below.
        std::memcpy(&rgba[i], &n, 3);
        std::size_t pixel = i / 4;
        // The alpha repeats every 23 pixels: 0 to 7 clear, 8 to 13 opaque, 14 to 22 noise. In a
        // picture 41 wide each row starts 18 further into the cycle, so the runs do not line up in
        // columns.
        rgba[i + 3] = pixel % 23 < 8 ? 0 : pixel % 23 < 14 ? 255 : static_cast<std::uint8_t>(n >> 24);
    }
    return Texture::FromRgba(width, height, std::move(rgba));
}

// A surface with an SDL software renderer drawing straight into its memory, so SDL and the CPU
// loops can work on the same kind of target. The fixed seed makes any two screens start out
// identical.
struct Screen {
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
    Screen() {
        surface = SDL_CreateRGBSurfaceWithFormat(0, ScreenW, ScreenH, 32, SDL_PIXELFORMAT_ARGB8888);
        renderer = SDL_CreateSoftwareRenderer(surface);
        std::uint32_t seed = 7;
        auto* pixels = static_cast<std::uint32_t*>(surface->pixels);
        for (int i = 0; i < ScreenW * ScreenH; ++i)
            pixels[i] = Noise(seed);
    }
    // The renderer draws into the surface, so it must go first.
    ~Screen() {
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
    }
    // Copies the pixels as one block, which relies on rows without padding: 97 pixels of 4 bytes
    // make a 388-byte row.
    std::vector<std::uint32_t> Pixels() const {
        auto* p = static_cast<const std::uint32_t*>(surface->pixels);
        return {p, p + ScreenW * ScreenH};
    }
};

// Gives SDL the same picture in the screen's own pixel format, with the scale mode taken from the
// texture's smooth flag. The caller need not free the result: destroying the renderer destroys its
// textures, so it must not be used after its Screen is gone.
SDL_Texture* Upload(SDL_Renderer* renderer, const Texture& texture) {
    SDL_Texture* native = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                            texture.Width(), texture.Height());
    std::vector<std::uint8_t> argb(texture.Pixels().size());
    SDL_ConvertPixels(texture.Width(), texture.Height(), SDL_PIXELFORMAT_RGBA32, texture.Pixels().data(),
                      texture.Width() * 4, SDL_PIXELFORMAT_ARGB8888, argb.data(), texture.Width() * 4);
    SDL_UpdateTexture(native, nullptr, argb.data(), texture.Width() * 4);
    SDL_SetTextureBlendMode(native, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(native, texture.Smooth() ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
    return native;
}

struct Draw {
    const char* name;
    SDL_Rect source;
    SDL_FRect destination;
    soft::Tint tint;
    std::optional<SDL_Rect> clip;
    bool smooth = true;
    bool onCpu = true; // false where the draw is SDL's to do
};

// Every case runs on the widest registers the CPU has and on the four-pixel loops every CPU has.
class SoftwareBlend : public ::testing::TestWithParam<bool> {
protected:
    // The switch outlasts a single test, which is why TearDown puts it back to allowed for
    // whatever runs next.
    void SetUp() override { soft::SetWideRegistersAllowed(GetParam()); }
    void TearDown() override { soft::SetWideRegistersAllowed(true); }
};
INSTANTIATE_TEST_SUITE_P(Registers, SoftwareBlend, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? "Widest" : "FourPixels"; });

// The loops' arithmetic one pixel at a time, as SDL's software renderer writes it: unmodulated, each
// term rounded down by a shift of 8, clear pixels kept and opaque ones copied; modulated, every step
// rounded down by a division by 255.
std::uint32_t Argb(int a, int r, int g, int b) {
    return static_cast<std::uint32_t>(a) << 24 | static_cast<std::uint32_t>(r) << 16 |
           static_cast<std::uint32_t>(g) << 8 | static_cast<std::uint32_t>(b);
}

// The two roundings differ visibly. White at alpha 128 over white gives (255 * 128 >> 8) + (255 *
// 127 >> 8) = 127 + 126 = 253 without a tint, but 128 + 127 = 255 with the divisions of the tinted
// branch.
std::uint32_t ReferenceBlend(const std::uint8_t* rgba, std::uint32_t under, soft::Tint tint) {
    int r = rgba[0], g = rgba[1], b = rgba[2], a = rgba[3];
    int ua = under >> 24, ur = under >> 16 & 255, ug = under >> 8 & 255, ub = under & 255;
    if (tint.IsWhite()) {
        // Needed for exactness: the shift would turn a screen value of 200 under a clear pixel
        // into 200 * 255 >> 8 = 199, and would darken an opaque source pixel in the same way.
        if (a == 0) return under;
        if (a == 255) return Argb(255, r, g, b);
        auto mix = [a](int s, int d) { return (s * a >> 8) + (d * (255 - a) >> 8); };
        return Argb(mix(255, ua), mix(r, ur), mix(g, ug), mix(b, ub));
    }
    // The tint is applied and rounded down first, and the blend then uses the reduced alpha. No
    // special case for clear or opaque is needed here, since d * 255 / 255 gives d back exactly.
    r = r * tint.r / 255, g = g * tint.g / 255, b = b * tint.b / 255, a = a * tint.a / 255;
    auto mix = [a](int s, int d) { return s * a / 255 + d * (255 - a) / 255; };
    return Argb(mix(255, ua), mix(r, ur), mix(g, ug), mix(b, ub));
}

// Divides by 255 whatever the colour, so white has no branch of its own here. A channel of 255 at
// alpha 115 over 100 gives 100 * 140 / 255 + 255 * 115 / 255 = 54 + 115 = 169.
std::uint32_t ReferenceFill(std::uint32_t under, soft::Tint color) {
    auto mix = [&](int c, int d) { return d * (255 - color.a) / 255 + c * color.a / 255; };
    return Argb(mix(255, under >> 24), mix(color.r, under >> 16 & 255), mix(color.g, under >> 8 & 255),
                mix(color.b, under & 255));
}

// Where a blend lands on a screen wider than it: the left offset and the screen's row length (in
// pixels) move each row's start against the register, so rows begin and end part-way into one.
struct Placement {
    // For example {5, 2, 3, 9} covers pixels 3 to 7 of two nine-pixel rows.
    int width, height, left, screenWidth;
};
// Left plus width must not pass the screen width in any entry, or a row would run on into the next
// one. The widths lie below, at and above multiples of four, eight and sixteen, which exercises
// both full registers and leftovers.
const Placement PLACEMENTS[] = {{1, 2, 0, 3},   {3, 3, 1, 5},    {4, 2, 0, 4},   {5, 2, 3, 9},
                                {7, 3, 2, 11},  {8, 2, 0, 8},    {9, 3, 5, 15},  {16, 2, 0, 16},
                                {17, 3, 1, 19}, {23, 4, 6, 30},  {33, 3, 7, 41}, {64, 2, 3, 67},
                                {8, 1, 1, 10},  {100, 2, 4, 105}};

// Source alpha by pixel: whole registers of a kind and runs that start and end inside one.
struct Pattern {
    // A plain function pointer, so the lambdas in the table cannot capture anything.
    const char* name;
    int (*alpha)(int x, int y, std::uint32_t noise);
};
const Pattern PATTERNS[] = {
    {"clear", [](int, int, std::uint32_t) { return 0; }},
    {"opaque", [](int, int, std::uint32_t) { return 255; }},
    {"half", [](int, int, std::uint32_t) { return 128; }},
    {"next to clear and opaque", [](int x, int y, std::uint32_t) { return (x + y) % 2 ? 1 : 254; }},
    {"runs of clear, opaque and soft",
     [](int x, int y, std::uint32_t noise) {
         // The cycle is 29 pixels long: 9 clear, 12 opaque, 8 of noisy alpha. Each row starts 3
         // pixels further on, so the changes fall at different places in a register.
         int run = (x + 3 * y) % 29;
         return run < 9 ? 0 : run < 21 ? 255 : static_cast<int>(noise >> 24);
     }},
    {"noise", [](int, int, std::uint32_t noise) { return static_cast<int>(noise >> 24); }},
};

// ARGB8888 pixels in plain memory, noise to begin with.
struct PlainScreen {
    // Copying one copies its pixels, which is how the tests get an expected screen with the same
    // starting noise.
    int width, height;
    std::vector<std::uint32_t> pixels;
    PlainScreen(int w, int h, std::uint32_t seed)
        : width(w), height(h), pixels(static_cast<std::size_t>(w) * h) {
        for (auto& p : pixels)
            p = Noise(seed);
    }
    // Counts in pixels, while Pitch is in bytes: on a screen 9 wide, At(3, 1) is pixel 12.
    std::uint32_t* At(int x, int y) { return &pixels[static_cast<std::size_t>(y) * width + x]; }
    int Pitch() const { return width * 4; }
};

TEST_P(SoftwareBlend, BlendsMatchTheScalarArithmetic) {
    // The empty tint is white and takes the shifting branch of ReferenceBlend; the others take the
    // dividing one. With a tint alpha of 1, only fully opaque source pixels keep any alpha: 254 *
    // 1 / 255 is already 0.
    const soft::Tint tints[] = {
        {}, {255, 200, 230, 255}, {255, 255, 255, 230}, {90, 160, 250, 77}, {0, 255, 128, 1}};
    for (const Placement& at : PLACEMENTS)
        for (const Pattern& pattern : PATTERNS)
            for (soft::Tint tint : tints) {
                SCOPED_TRACE(::testing::Message() << pattern.name << ", " << at.width << " x " << at.height
                                                  << " at " << at.left << ", tint " << int(tint.r) << " "
                                                  << int(tint.g) << " " << int(tint.b) << " " << int(tint.a));
                // Source rows carry two pixels of padding past the blended width.
                const int sourceWidth = at.width + 2;
                std::vector<std::uint8_t> source(static_cast<std::size_t>(sourceWidth) * at.height * 4);
                // Restarted for every case, so a case's source does not depend on the ones before
                // it.
                std::uint32_t seed = 11;
                for (int y = 0; y < at.height; ++y)
                    for (int x = 0; x < sourceWidth; ++x) {
                        std::uint32_t n = Noise(seed);
                        std::uint8_t* p = &source[(static_cast<std::size_t>(y) * sourceWidth + x) * 4];
                        std::memcpy(p, &n, 3);
                        p[3] = static_cast<std::uint8_t>(pattern.alpha(x, y, n));
                    }
                // Two rows more than the blend needs: it goes to rows 1 to height, leaving one row
                // above and one below that must keep their noise.
                PlainScreen bySimd(at.screenWidth, at.height + 2, 5), expected = bySimd;
                for (int y = 0; y < at.height; ++y)
                    for (int x = 0; x < at.width; ++x) {
                        std::uint32_t* p = expected.At(at.left + x, y + 1);
                        *p = ReferenceBlend(&source[(static_cast<std::size_t>(y) * sourceWidth + x) * 4], *p,
                                            tint);
                    }
                // The source pitch spans the padded row while the width passed is the blended one,
                // so a loop that steps by the width reads wrong pixels from the second row on.
                ASSERT_TRUE(soft::BlendRgba(source.data(), sourceWidth * 4, bySimd.At(at.left, 1),
                                            bySimd.Pitch(), at.width, at.height, tint));
                EXPECT_TRUE(bySimd.pixels == expected.pixels);
            }
}

TEST_P(SoftwareBlend, FillsMatchTheScalarArithmetic) {
    // The colours include both ends of alpha: at 0 the screen must stay as it was, and at 255 it
    // must become the colour exactly.
    const soft::Tint colors[] = {{255, 230, 242, 115}, {10, 20, 30, 255},  {200, 100, 50, 1},
                                 {90, 160, 250, 254},  {255, 255, 255, 0}, {0, 0, 0, 128}};
    for (const Placement& at : PLACEMENTS)
        for (soft::Tint color : colors) {
            SCOPED_TRACE(::testing::Message()
                         << at.width << " x " << at.height << " at " << at.left << ", colour " << int(color.r)
                         << " " << int(color.g) << " " << int(color.b) << " " << int(color.a));
            PlainScreen bySimd(at.screenWidth, at.height + 2, 9), expected = bySimd;
            for (int y = 0; y < at.height; ++y)
                for (int x = 0; x < at.width; ++x) {
                    std::uint32_t* p = expected.At(at.left + x, y + 1);
                    *p = ReferenceFill(*p, color);
                }
            ASSERT_TRUE(soft::BlendFill(bySimd.At(at.left, 1), bySimd.Pitch(), at.width, at.height, color));
            EXPECT_TRUE(bySimd.pixels == expected.pixels);
        }
}

TEST_P(SoftwareBlend, PictureDrawsMatchSdlByteForByte) {
    const soft::Tint white{}, pink{255, 200, 230, 255}, faded{255, 255, 255, 230}, tinted{90, 160, 250, 77};
    // Only the nearest-pixel case expects the CPU to decline. Draws that paint nothing, such as
    // those outside the clip, still count as handled and must return true.
    const Draw draws[] = {
        {"unscaled at a fraction", {0, 0, 41, 30}, {10.7f, 3.2f, 41, 30}, white, {}},
        {"unscaled past the top-left, truncated towards zero",
         {0, 0, 41, 30},
         {-5.5f, -3.9f, 41.6f, 30.2f},
         white,
         {}},
        {"unscaled past the bottom-right", {3, 2, 38, 28}, {80, 70, 38, 28}, white, {}},
        {"colour tint", {0, 0, 41, 30}, {20, 20, 41, 30}, pink, {}},
        {"alpha tint", {0, 0, 41, 30}, {21, 19, 41, 30}, faded, {}},
        {"colour and alpha tint, clipped", {5, 4, 30, 22}, {2, 40, 30, 22}, tinted, SDL_Rect{10, 45, 60, 9}},
        {"stretched up", {0, 0, 41, 30}, {7.5f, 9.1f, 57.6f, 41.3f}, white, {}},
        {"stretched down, tinted", {0, 0, 41, 30}, {30, 30, 23, 17}, faded, {}},
        {"stretched across the screen's edge and clipped",
         {0, 0, 41, 30},
         {-12, 50, 70, 44},
         tinted,
         SDL_Rect{0, 0, 50, 70}},
        {"stretched inside the clip", {0, 0, 41, 30}, {20, 20, 50, 40}, white, SDL_Rect{10, 10, 80, 60}},
        {"stretched and cut by the clip", {0, 0, 41, 30}, {20, 20, 50, 40}, white, SDL_Rect{30, 10, 80, 60}},
        {"stretched nearest-pixel", {0, 0, 41, 30}, {20, 20, 50, 40}, white, {}, false, false},
        {"outside the clip", {0, 0, 41, 30}, {20, 20, 41, 30}, white, SDL_Rect{70, 60, 10, 10}},
        {"under half a pixel wide", {0, 0, 41, 30}, {20, 20, 0.4f, 30}, white, {}},
        {"an empty clip", {0, 0, 41, 30}, {20, 20, 41, 30}, white, SDL_Rect{-2, -2, 1, 1}},
    };
    for (const Draw& draw : draws) {
        SCOPED_TRACE(draw.name);
        // Made anew for each case, so no stretched copy from an earlier draw can be reused; the
        // next test covers that reuse.
        auto texture = NoisyPicture(41, 30, 3);
        texture->SetSmooth(draw.smooth);
        auto drawWithSdl = [&](Screen& screen) {
            // An SDL texture belongs to one renderer, so each screen needs its own upload.
            SDL_Texture* native = Upload(screen.renderer, *texture);
            SDL_SetTextureColorMod(native, draw.tint.r, draw.tint.g, draw.tint.b);
            SDL_SetTextureAlphaMod(native, draw.tint.a);
            SDL_RenderSetClipRect(screen.renderer, draw.clip ? &*draw.clip : nullptr);
            SDL_RenderCopyF(screen.renderer, native, &draw.source, &draw.destination);
            // SDL queues its draws; without the flush the surface could be read before they reach
            // it.
            SDL_RenderFlush(screen.renderer);
        };
        Screen bySdl, byCpu;
        drawWithSdl(bySdl);
        // A draw the CPU declines is left to SDL, as the device does.
        bool onCpu = soft::DrawTexture(byCpu.surface, draw.clip ? &*draw.clip : nullptr, *texture,
                                       draw.source, draw.destination, draw.tint);
        // Also shows that a declined draw left the screen untouched, as SDL then draws over the
        // original noise.
        if (!onCpu) drawWithSdl(byCpu);
        // Checked apart from the pixels, because the fallback would make them match even if the
        // CPU declined everything.
        EXPECT_EQ(onCpu, draw.onCpu);
        EXPECT_TRUE(bySdl.Pixels() == byCpu.Pixels());
    }
}

// A picture keeps its last stretched copy between draws: a later draw at another size or of another
// region must not be given the stale one.
TEST_P(SoftwareBlend, OnePictureStretchedInTurnMatchesSdlEachTime) {
    // The order matters: the first two draws are equal, the third changes the size, the fourth
    // only the region, and the last returns to the first size at another position.
    const SDL_Rect whole{0, 0, 41, 30}, part{5, 4, 30, 22};
    const struct {
        SDL_Rect source;
        SDL_FRect destination;
    } draws[] = {{whole, {7.5f, 9.1f, 57.6f, 41.3f}},
                 {whole, {7.5f, 9.1f, 57.6f, 41.3f}},
                 {whole, {30, 30, 23, 17}},
                 {part, {30, 30, 23, 17}},
                 {whole, {12.2f, 3, 57.6f, 41.3f}}};
    // One texture serves all the draws, while the screens are new each turn, so only the picture
    // can carry something over.
    auto texture = NoisyPicture(41, 30, 5);
    for (std::size_t i = 0; i < std::size(draws); ++i) {
        SCOPED_TRACE(i);
        Screen bySdl, byCpu;
        SDL_Texture* native = Upload(bySdl.renderer, *texture);
        SDL_RenderCopyF(bySdl.renderer, native, &draws[i].source, &draws[i].destination);
        SDL_RenderFlush(bySdl.renderer);
        ASSERT_TRUE(
            soft::DrawTexture(byCpu.surface, nullptr, *texture, draws[i].source, draws[i].destination, {}));
        EXPECT_TRUE(bySdl.Pixels() == byCpu.Pixels());
    }
}

TEST_P(SoftwareBlend, FillsMatchSdlByteForByte) {
    struct Fill {
        const char* name;
        SDL_FRect destination;
        soft::Tint color;
        std::optional<SDL_Rect> clip;
    };
    const Fill fills[] = {
        {"half-see-through at a fraction", {3.6f, 5.2f, 61.7f, 40.9f}, {255, 230, 242, 115}, {}},
        {"opaque", {10, 10, 37, 20}, {10, 20, 30, 255}, {}},
        {"faint, past the edges", {-10, 60, 200, 50}, {200, 100, 50, 1}, {}},
        {"clipped", {0, 0, 97, 83}, {90, 160, 250, 200}, SDL_Rect{5, 7, 13, 50}},
        {"thinner than a pixel keeps one", {20.5f, 10, 0.3f, 0.6f}, {255, 255, 255, 128}, {}},
    };
    for (const Fill& fill : fills) {
        SCOPED_TRACE(fill.name);
        Screen bySdl, byCpu;
        // SDL's default for fills is to overwrite, which would ignore the alpha.
        SDL_SetRenderDrawBlendMode(bySdl.renderer, SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(bySdl.renderer, fill.color.r, fill.color.g, fill.color.b, fill.color.a);
        SDL_RenderSetClipRect(bySdl.renderer, fill.clip ? &*fill.clip : nullptr);
        SDL_RenderFillRectF(bySdl.renderer, &fill.destination);
        SDL_RenderFlush(bySdl.renderer);

        // There is no fallback to SDL here: the CPU has to take every fill.
        EXPECT_TRUE(
            soft::FillRect(byCpu.surface, fill.clip ? &*fill.clip : nullptr, fill.destination, fill.color));
        EXPECT_TRUE(bySdl.Pixels() == byCpu.Pixels());
    }
}

} // namespace
