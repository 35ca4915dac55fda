// A picture keeps only the part of it holding visible pixels; every way of reading or drawing it must
// give what the whole picture gives.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <vector>

#include "engine/render/RenderTarget.h"
#include "engine/render/SoftwareDraw.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "tests/engine/render/RenderFixture.h"

using namespace engine;

namespace {

std::uint32_t Noise(std::uint32_t& seed) {
    seed = seed * 1664525u + 1013904223u;
    return seed >> 8;
}

// A width x height picture painted (every alpha, clear and solid runs among them) only inside painted;
// every clear pixel has some colour of its own, as the rasteriser and PNG files leave them.
std::vector<std::uint8_t> Canvas(int width, int height, SDL_Rect painted, std::uint32_t seed) {
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(width) * height * 4);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            std::uint8_t* p = &rgba[(static_cast<std::size_t>(y) * width + x) * 4];
            std::uint32_t n = Noise(seed);
            std::memcpy(p, &n, 3);
            SDL_Point at{x, y};
            int kind = (x * 7 + y * 3) % 11;
            p[3] = !SDL_PointInRect(&at, &painted) ? 0
                   : kind < 3                      ? 0
                   : kind < 7                      ? 255
                                                   : static_cast<std::uint8_t>(Noise(seed));
        }
    return rgba;
}

struct Pair {
    TexturePtr whole, trimmed;
};
// With flat painted over the rest one opaque colour dotted with another, as a patterned curtain is: dots
// of 6 x 6 pixels every 50 pixels across and down, from flat's corner plus 10.
Pair Both(int width, int height, SDL_Rect painted, std::uint32_t seed, SDL_Rect flat = {0, 0, 0, 0}) {
    auto rgba = Canvas(width, height, painted, seed);
    for (int y = flat.y; y < flat.y + flat.h; ++y)
        for (int x = flat.x; x < flat.x + flat.w; ++x) {
            const bool dot = (x - flat.x + 40) % 50 < 6 && (y - flat.y + 40) % 50 < 6;
            const std::uint8_t colour[4] = {200, 120, 160, 255}, dotted[4] = {255, 255, 255, 190};
            std::memcpy(&rgba[(static_cast<std::size_t>(y) * width + x) * 4], dot ? dotted : colour, 4);
        }
    auto trimmed = Texture::FromTrimmed(Texture::Trim(rgba.data(), width * 4, width, height));
    return {Texture::FromRgba(width, height, std::move(rgba)), std::move(trimmed)};
}

SpritePtr SpriteOf(TexturePtr texture, float pixelsPerUnit = 20) {
    Rect whole{0, 0, float(texture->Width()), float(texture->Height())};
    return std::make_shared<Sprite>(std::move(texture), whole, pixelsPerUnit);
}

TEST(TrimmedTexture, KeepsTheVisiblePartAndARingOfOnePixel) {
    const struct {
        const char* name;
        SDL_Rect painted;
        Texture::Region kept;
    } cases[] = {
        {"inside", {10, 5, 8, 4}, {9, 4, 10, 6}},
        {"touching the corners", {0, 0, 30, 20}, {0, 0, 30, 20}},
        {"against the right edge", {25, 12, 5, 3}, {24, 11, 6, 5}},
        {"nothing visible", {0, 0, 0, 0}, {0, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Solid, so the painted rect is exactly what is visible.
        std::vector<std::uint8_t> rgba(30 * 20 * 4, 9);
        for (int y = 0; y < 20; ++y)
            for (int x = 0; x < 30; ++x) {
                SDL_Point at{x, y};
                rgba[(y * 30 + x) * 4 + 3] = SDL_PointInRect(&at, &c.painted) ? 255 : 0;
            }
        auto texture = Texture::FromTrimmed(Texture::Trim(rgba.data(), 30 * 4, 30, 20));
        ASSERT_TRUE(texture);
        EXPECT_EQ(texture->Width(), 30);
        EXPECT_EQ(texture->Height(), 20);
        EXPECT_TRUE(texture->HasPixels());
        EXPECT_EQ(texture->Kept(), c.kept);
        EXPECT_EQ(texture->Pixels().size(), static_cast<std::size_t>(c.kept.w) * c.kept.h * 4);
    }
}

// Whatever asks a sprite about its picture (colliders test AlphaAt) hears the same from a trimmed one.
TEST(TrimmedTexture, SpritesAnswerAsTheWholePictureDoes) {
    const struct {
        const char* name;
        SDL_Rect painted;
    } cases[] = {{"mostly clear", {13, 9, 11, 7}},
                 {"opaque to the edges", {0, 0, 40, 30}},
                 {"at the top left", {0, 0, 6, 4}},
                 {"at the bottom right", {31, 24, 9, 6}},
                 {"one column", {17, 0, 1, 30}},
                 {"one pixel in a corner", {39, 29, 1, 1}},
                 {"clear", {}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Pair pair = Both(40, 30, c.painted, 11);
        SpritePtr whole = SpriteOf(pair.whole), trimmed = SpriteOf(pair.trimmed);
        EXPECT_EQ(trimmed->PixelRect(), whole->PixelRect());
        EXPECT_EQ(trimmed->WorldSize(), whole->WorldSize());
        EXPECT_EQ(trimmed->VisibleRect(), whole->VisibleRect());
        for (float y = -0.8f; y <= 0.8f; y += 0.025f)
            for (float x = -1.1f; x <= 1.1f; x += 0.025f)
                ASSERT_EQ(trimmed->AlphaAt({x, y}), whole->AlphaAt({x, y})) << x << ", " << y;
        // A region of the picture, as a pivot-centred crop sees it.
        Sprite part(pair.trimmed, Rect{5, 3, 20, 15}, 20), partWhole(pair.whole, Rect{5, 3, 20, 15}, 20);
        EXPECT_EQ(part.VisibleRect(), partWhole.VisibleRect());
        SpritePtr crop = CropToVisible(trimmed), cropWhole = CropToVisible(whole);
        EXPECT_EQ(crop->PixelRect(), cropWhole->PixelRect());
        EXPECT_EQ(crop->WorldSize(), cropWhole->WorldSize());
    }
}

// The CPU draws a trimmed picture to the bytes SDL draws the whole one to, over a noisy screen, for
// draws at random places and sizes: unscaled, stretched up and down, across the screen's edges, cut by
// a clip, tinted, and of parts of the picture. Cut by a scissor as well, the same draw writes the same
// bytes inside it and none outside.
TEST(TrimmedTexture, CpuDrawsMatchSdlDrawingTheWholePicture) {
    constexpr int W = 90, H = 70;
    SDL_Surface* sdlScreen = SDL_CreateRGBSurfaceWithFormat(0, W, H, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Surface* cpuScreen = SDL_CreateRGBSurfaceWithFormat(0, W, H, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Surface* cutScreen = SDL_CreateRGBSurfaceWithFormat(0, W, H, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(sdlScreen);
    ASSERT_TRUE(renderer);
    std::uint32_t seed = 5;
    auto random = [&](int from, int to) { return from + static_cast<int>(Noise(seed) % (to - from + 1)); };
    for (int i = 0; i < 400; ++i) {
        SCOPED_TRACE(i);
        const int pw = random(4, 50), ph = random(4, 50);
        SDL_Rect painted{random(0, pw - 2), random(0, ph - 2), 0, 0};
        painted.w = random(1, pw - painted.x), painted.h = random(1, ph - painted.y);
        Pair pair = Both(pw, ph, painted, seed);
        SDL_Rect source{0, 0, pw, ph};
        if (i % 4 == 3) {
            source = {random(0, pw / 2), random(0, ph / 2), 0, 0};
            source.w = random(1, pw - source.x), source.h = random(1, ph - source.y);
        }
        const bool unscaled = i % 5 == 0;
        SDL_FRect to{random(-30, W) + random(0, 9) / 10.0f, random(-30, H) + random(0, 9) / 10.0f,
                     unscaled ? float(source.w) : random(2, 120) + random(0, 9) / 10.0f,
                     unscaled ? float(source.h) : random(2, 120) + random(0, 9) / 10.0f};
        std::optional<SDL_Rect> clip;
        if (i % 3 != 0) clip = SDL_Rect{random(0, W / 2), random(0, H / 2), random(1, W), random(1, H)};
        soft::Tint tint{};
        if (i % 2)
            tint = {std::uint8_t(random(0, 255)), 255, std::uint8_t(random(0, 255)),
                    std::uint8_t(random(1, 255))};

        for (SDL_Surface* screen : {sdlScreen, cpuScreen, cutScreen}) {
            std::uint32_t screenSeed = 99;
            for (int p = 0; p < W * H; ++p)
                static_cast<std::uint32_t*>(screen->pixels)[p] = Noise(screenSeed) | 0xff000000u;
        }
        SDL_Texture* native =
            SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, pw, ph);
        std::vector<std::uint8_t> argb(pair.whole->Pixels().size());
        SDL_ConvertPixels(pw, ph, SDL_PIXELFORMAT_RGBA32, pair.whole->Pixels().data(), pw * 4,
                          SDL_PIXELFORMAT_ARGB8888, argb.data(), pw * 4);
        SDL_UpdateTexture(native, nullptr, argb.data(), pw * 4);
        SDL_SetTextureBlendMode(native, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(native, SDL_ScaleModeLinear);
        SDL_SetTextureColorMod(native, tint.r, tint.g, tint.b);
        SDL_SetTextureAlphaMod(native, tint.a);
        SDL_RenderSetClipRect(renderer, clip ? &*clip : nullptr);
        SDL_RenderCopyF(renderer, native, &source, &to);
        SDL_RenderFlush(renderer);
        SDL_DestroyTexture(native);

        ASSERT_TRUE(soft::DrawTexture(cpuScreen, clip ? &*clip : nullptr, *pair.trimmed, source, to, tint));
        ASSERT_EQ(std::memcmp(sdlScreen->pixels, cpuScreen->pixels, W * H * 4), 0)
            << "picture " << pw << "x" << ph << ", source " << source.x << "," << source.y << " " << source.w
            << "x" << source.h << " to " << to.x << "," << to.y << " " << to.w << "x" << to.h;

        std::vector<std::uint32_t> before(static_cast<std::uint32_t*>(cutScreen->pixels),
                                          static_cast<std::uint32_t*>(cutScreen->pixels) + W * H);
        const SDL_Rect scissor{random(-10, W), random(-10, H), random(0, W), random(0, H)};
        ASSERT_TRUE(
            soft::DrawTexture(cutScreen, clip ? &*clip : nullptr, *pair.trimmed, source, to, tint, &scissor));
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x) {
                const SDL_Point at{x, y};
                const std::uint32_t expected = SDL_PointInRect(&at, &scissor)
                                                   ? static_cast<std::uint32_t*>(cpuScreen->pixels)[y * W + x]
                                                   : before[y * W + x];
                ASSERT_EQ(static_cast<std::uint32_t*>(cutScreen->pixels)[y * W + x], expected)
                    << x << ", " << y;
            }
    }
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(sdlScreen);
    SDL_FreeSurface(cpuScreen);
    SDL_FreeSurface(cutScreen);
}

// On the device: sprites placed every way a renderer places them, on the screen (drawn on the CPU, or
// by SDL when turned or mirrored) and into a render target (always SDL), come out the same.
using TrimmedSpriteDrawing = RenderFixture;

TEST_F(TrimmedSpriteDrawing, SpritesDrawAsTheWholePictureDoes) {
    Pair pair = Both(48, 36, SDL_Rect{9, 5, 25, 21}, 3);
    pair.whole->SetSmooth(true), pair.trimmed->SetSmooth(true);
    const struct {
        const char* name;
        Vector3 scale;
        float angle;
        bool flipX, flipY;
        Color tint;
    } cases[] = {
        {"as it is", {1, 1, 1}, 0, false, false, Color::White()},
        {"stretched", {1.7f, 0.6f, 1}, 0, false, false, Color::White()},
        {"tinted", {1, 1, 1}, 0, false, false, {1, 0.5f, 0.8f, 0.6f}},
        {"mirrored", {1, 1, 1}, 0, true, true, Color::White()},
        {"mirrored by a negative scale, stretched", {-1.3f, 1.1f, 1}, 0, false, false, Color::White()},
        {"turned", {1, 1, 1}, 30, false, false, Color::White()},
        {"turned, stretched and mirrored", {0.7f, 1.4f, 1}, -75, true, false, {0.3f, 1, 1, 1}},
    };
    auto* renderer = AddSprite("Picture", nullptr, {0.4f, -0.3f, 0});
    auto target = RenderTarget::Create(Width, Height);
    ASSERT_TRUE(target);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        renderer->GetTransform().SetLocalScale(c.scale);
        renderer->GetTransform().SetEulerAngles({0, 0, c.angle});
        renderer->SetFlipX(c.flipX), renderer->SetFlipY(c.flipY);
        renderer->SetColor(c.tint);
        std::vector<std::uint8_t> frames[2], targets[2];
        for (int trimmed = 0; trimmed < 2; ++trimmed) {
            renderer->SetSprite(SpriteOf(trimmed ? pair.trimmed : pair.whole));
            frames[trimmed] = Frame();
            camera->SetTargetTexture(target);
            RenderPipeline::RenderFrame();
            targets[trimmed] = target->ReadPixels();
            camera->SetTargetTexture(nullptr);
        }
        ASSERT_NE(frames[0], std::vector<std::uint8_t>(frames[0].size(), frames[0][0])) << "drew nothing";
        EXPECT_TRUE(frames[0] == frames[1]);
        EXPECT_TRUE(targets[0] == targets[1]);
    }
}

} // namespace

// A turned or mirrored draw on the CPU lands where SDL's does, to within the rounding of their different
// filtering (nearly all lit pixels alike; their edges differ): an arrow of a picture, turned both ways about
// its centre and a corner, mirrored, scaled.
TEST(TurnedDrawing, LandsWhereSdlsDoes) {
    constexpr int W = 120, H = 120, P = 40;
    std::vector<std::uint8_t> rgba(P * P * 4, 0);
    for (int y = 0; y < P; ++y)
        for (int x = 0; x < P; ++x) {
            // A bar along the top and a block at the left of the middle: no turn or mirror looks alike.
            const bool painted = (y < 8 && x > 4) || (x < 14 && y > 16 && y < 30);
            std::uint8_t* p = &rgba[(y * P + x) * 4];
            p[0] = static_cast<std::uint8_t>(x * 6), p[1] = static_cast<std::uint8_t>(y * 6), p[2] = 200;
            p[3] = painted ? 255 : 0;
        }
    auto whole = Texture::FromRgba(P, P, rgba);
    auto trimmed = Texture::FromTrimmed(Texture::Trim(rgba.data(), P * 4, P, P));
    SDL_Surface* sdlScreen = SDL_CreateRGBSurfaceWithFormat(0, W, H, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Surface* cpuScreen = SDL_CreateRGBSurfaceWithFormat(0, W, H, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(sdlScreen);
    ASSERT_TRUE(renderer);
    std::vector<std::uint8_t> argb(rgba.size());
    SDL_ConvertPixels(P, P, SDL_PIXELFORMAT_RGBA32, rgba.data(), P * 4, SDL_PIXELFORMAT_ARGB8888, argb.data(),
                      P * 4);
    SDL_Texture* native =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, P, P);
    SDL_UpdateTexture(native, nullptr, argb.data(), P * 4);
    SDL_SetTextureBlendMode(native, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(native, SDL_ScaleModeLinear);
    const struct {
        double angle;
        SDL_FRect to;
        std::optional<SDL_FPoint> pivot;
        int flip;
    } draws[] = {{30, {40, 40, 40, 40}, {}, 0},
                 {-75, {30, 35, 52, 47}, {}, 0},
                 {90, {40, 40, 40, 40}, {{0, 0}}, 0},
                 {0, {40, 40, 40, 40}, {}, SDL_FLIP_HORIZONTAL},
                 {0, {40, 40, 40, 40}, {}, SDL_FLIP_VERTICAL},
                 {200, {40, 20, 50, 40}, {{25, 45}}, SDL_FLIP_HORIZONTAL}};
    for (const auto& draw : draws) {
        SCOPED_TRACE(draw.angle);
        SDL_FillRect(sdlScreen, nullptr, 0xff000000u);
        SDL_RenderCopyExF(renderer, native, nullptr, &draw.to, draw.angle,
                          draw.pivot ? &*draw.pivot : nullptr, static_cast<SDL_RendererFlip>(draw.flip));
        SDL_RenderFlush(renderer);
        for (const TexturePtr& texture : {whole, trimmed}) {
            SDL_FillRect(cpuScreen, nullptr, 0xff000000u);
            const soft::Turn turn{draw.angle, draw.pivot ? draw.pivot->x : draw.to.w / 2,
                                  draw.pivot ? draw.pivot->y : draw.to.h / 2,
                                  (draw.flip & SDL_FLIP_HORIZONTAL) != 0,
                                  (draw.flip & SDL_FLIP_VERTICAL) != 0};
            ASSERT_TRUE(soft::DrawTurned(cpuScreen, nullptr, *texture, {0, 0, P, P}, draw.to,
                                         {255, 255, 255, 255}, turn));
            int near = 0, lit = 0;
            for (int i = 0; i < W * H; ++i) {
                const std::uint32_t a = static_cast<std::uint32_t*>(sdlScreen->pixels)[i];
                const std::uint32_t b = static_cast<std::uint32_t*>(cpuScreen->pixels)[i];
                int worst = 0;
                for (int shift = 0; shift < 24; shift += 8)
                    worst = std::max(worst, std::abs(int((a >> shift) & 255) - int((b >> shift) & 255)));
                if ((a & 0xffffff) || (b & 0xffffff)) ++lit, near += worst <= 48;
            }
            EXPECT_GT(lit, 300);
            EXPECT_GE(near, lit * 85 / 100) << near << " of " << lit << " lit pixels alike";
        }
    }
    SDL_DestroyTexture(native);
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(sdlScreen);
    SDL_FreeSurface(cpuScreen);
}

// A 300x300 picture drawn stretched both by SDL and on the CPU over a screen (200x160 unless a test says
// otherwise), draw after draw.
class LargeStretch : public ::testing::Test {
protected:
    static constexpr int P = 300;
    int W = 200, H = 160;

    void SetUp() override {
        _sdl = SDL_CreateRGBSurfaceWithFormat(0, W, H, 32, SDL_PIXELFORMAT_ARGB8888);
        _cpu = SDL_CreateRGBSurfaceWithFormat(0, W, H, 32, SDL_PIXELFORMAT_ARGB8888);
        _renderer = SDL_CreateSoftwareRenderer(_sdl);
        ASSERT_TRUE(_renderer);
        _pair = Both(P, P, {20, 10, 270, 285}, 17, _flat);
        _pair.trimmed->SetSmooth(true);
        std::vector<std::uint8_t> argb(_pair.whole->Pixels().size());
        SDL_ConvertPixels(P, P, SDL_PIXELFORMAT_RGBA32, _pair.whole->Pixels().data(), P * 4,
                          SDL_PIXELFORMAT_ARGB8888, argb.data(), P * 4);
        _native = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, P, P);
        SDL_UpdateTexture(_native, nullptr, argb.data(), P * 4);
        SDL_SetTextureBlendMode(_native, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(_native, SDL_ScaleModeLinear);
    }
    void TearDown() override {
        SDL_DestroyTexture(_native);
        SDL_DestroyRenderer(_renderer);
        SDL_FreeSurface(_sdl);
        SDL_FreeSurface(_cpu);
    }

    // Both screens filled, the picture drawn on each (on the CPU only within the scissor, if any); the CPU
    // screen must equal SDL's within the scissor and be untouched outside it.
    void DrawAndCompare(const SDL_FRect& to, soft::Tint tint = {}, const SDL_Rect* scissor = nullptr) {
        for (SDL_Surface* screen : {_sdl, _cpu})
            SDL_FillRect(screen, nullptr, 0xff203040u);
        SDL_SetTextureColorMod(_native, tint.r, tint.g, tint.b);
        SDL_SetTextureAlphaMod(_native, tint.a);
        const SDL_Rect source{0, 0, P, P};
        SDL_RenderCopyF(_renderer, _native, &source, &to);
        SDL_RenderFlush(_renderer);
        ASSERT_TRUE(soft::DrawTexture(_cpu, nullptr, *_pair.trimmed, source, to, tint, scissor));
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x) {
                const SDL_Point at{x, y};
                const bool written = !scissor || SDL_PointInRect(&at, scissor);
                ASSERT_EQ(static_cast<std::uint32_t*>(_cpu->pixels)[y * W + x],
                          written ? static_cast<std::uint32_t*>(_sdl->pixels)[y * W + x] : 0xff203040u)
                    << x << ", " << y;
            }
    }

    SDL_Surface *_sdl = nullptr, *_cpu = nullptr;
    SDL_Renderer* _renderer = nullptr;
    SDL_Texture* _native = nullptr;
    Pair _pair;
    SDL_Rect _flat{0, 0, 0, 0}; // painted one opaque colour, when set before SetUp
};

// A large stretch of which the screen shows a part is made over that part only; drawn again elsewhere or
// with more of it showing, it is made anew where the part it kept does not reach, and every draw gives
// SDL's bytes.
TEST_F(LargeStretch, PartlyShownMatchesSdl) {
    // The same size each time: the copy is found, and serves only where it was made.
    for (const SDL_FRect& to :
         {SDL_FRect{150, -40, 400, 420}, SDL_FRect{150, -40, 400, 420}, SDL_FRect{60, -40, 400, 420},
          SDL_FRect{-300, -200, 400, 420}, SDL_FRect{-100, -100, 400, 420}}) {
        SCOPED_TRACE(to.x);
        DrawAndCompare(to);
    }
}

// A picture whose size changes draw after draw (a growing curtain) is blended straight from its rows, split
// over the helpers when large; held at one size it is kept again and found. Every draw, tinted, cut by a
// scissor or not, gives SDL's bytes, and a draw at a new size leaves the kept copy able to serve its own
// size.
class GrowingStretch : public LargeStretch {
protected:
    GrowingStretch() { W = 720, H = 600; }
    void DrawGrowing();
};

TEST_F(GrowingStretch, DrawnAtANewSizeEachTimeMatchesSdl) {
    DrawGrowing();
}

// A picture mostly of one opaque colour (a dotted curtain) fills the runs of it in each stretch instead of
// mixing them, to the same bytes: growing, shrinking, tinted, cut, and with the runs' ends at every phase
// of the stretch's taps.
class FlatStretch : public GrowingStretch {
protected:
    FlatStretch() { _flat = {10, 6, 282, 290}; }
};

TEST_F(FlatStretch, FillsItsRunsOfOneColourToSdlsBytes) {
    const Texture::FlatRuns& flat = _pair.trimmed->Flat();
    const Texture::Region kept = _pair.trimmed->Kept();
    ASSERT_EQ(flat.rows.size(), static_cast<std::size_t>(kept.h));
    auto run = [&](int y) {
        const Texture::FlatRuns::Run r = flat.rows[y - kept.y];
        return std::pair(r.from, r.to);
    };
    const int right = _flat.x + _flat.w;
    EXPECT_EQ(run(_flat.y + 5), std::pair(_flat.x, right));              // no dots: the whole width
    EXPECT_EQ(run(_flat.y + 12), std::pair(_flat.x + 16, _flat.x + 60)); // through dots: the first widest gap
    EXPECT_EQ(run(_flat.y - 1), std::pair(0, 0));                        // above it: the clear ring
    DrawGrowing();
    for (int size = 27; size <= 700; size += 37) {
        SCOPED_TRACE(size);
        DrawAndCompare({float(300 - size / 2), -7.5f, float(size), float(size + 9)});
    }
}

void GrowingStretch::DrawGrowing() {
    const SDL_Rect band{30, 20, 520, 470};
    struct Step {
        SDL_FRect to;
        soft::Tint tint;
        const SDL_Rect* scissor;
    };
    const soft::Tint white{}, faded{255, 200, 230, 180};
    for (const Step& step : {
             Step{{150, -40, 400, 420}, white, nullptr}, // kept (nothing drawn before)
             Step{{140, -45, 410, 430}, white, nullptr}, // a new size: straight
             Step{{-30, -50, 800, 690}, faded, nullptr}, // straight, tinted, the whole screen shown
             Step{{-31, -52, 804, 695}, white, &band},   // straight, cut by a scissor
             Step{{-31, -52, 804, 695}, white, nullptr}, // held: kept again
             Step{{-31, -52, 804, 695}, faded, nullptr}, // found
             Step{{20, 10, 150, 120}, white, nullptr},   // straight, within the screen
             Step{{-31, -52, 804, 695}, white, &band},   // back to the kept size: found
             Step{{-20, -20, 760, 640}, faded, &band},   // straight again
         }) {
        SCOPED_TRACE(testing::Message()
                     << step.to.x << "," << step.to.y << " " << step.to.w << "x" << step.to.h);
        DrawAndCompare(step.to, step.tint, step.scissor);
    }
}
