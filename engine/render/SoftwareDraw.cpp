#include "engine/render/SoftwareDraw.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "engine/render/Texture.h"

namespace engine::soft {

namespace {

// A stretched copy larger than this goes to SDL rather than growing the scratch buffer.
constexpr long long MAX_STRETCHED_PIXELS = 4096LL * 4096;

// SDL's software renderer truncates a float destination to whole pixels.
SDL_Rect Truncated(const SDL_FRect& r) {
    return {static_cast<int>(r.x), static_cast<int>(r.y), static_cast<int>(r.w), static_cast<int>(r.h)};
}

SDL_Rect Intersection(const SDL_Rect& a, const SDL_Rect& b) {
    SDL_Rect out{0, 0, 0, 0};
    return SDL_IntersectRect(&a, &b, &out) ? out : SDL_Rect{0, 0, 0, 0};
}

bool Same(const SDL_Rect& a, const SDL_Rect& b) {
    return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
}

bool Empty(const SDL_Rect& r) {
    return r.w <= 0 || r.h <= 0;
}

SDL_Rect ToSdl(Texture::Region r) {
    return {r.x, r.y, r.w, r.h};
}

// The part of the screen a draw may change: the clip within the screen.
SDL_Rect DrawableArea(SDL_Surface* screen, const SDL_Rect* clip) {
    SDL_Rect bounds{0, 0, screen->w, screen->h};
    return clip ? Intersection(*clip, bounds) : bounds;
}

std::uint32_t* PixelAt(SDL_Surface* screen, int x, int y) {
    return reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(screen->pixels) +
                                            static_cast<std::ptrdiff_t>(y) * screen->pitch) +
           x;
}

// The source region of the picture stretched (linear) to width x height, kept with the texture until it
// is drawn at another size; null on failure. A region reaching past the kept pixels is stretched from a
// copy with the clear pixels put back, so that it comes out as the whole picture would.
const std::uint8_t* Stretched(const Texture& texture, const SDL_Rect& source, int width, int height) {
    const Texture::Region region{source.x, source.y, source.w, source.h};
    if (const std::uint8_t* kept = texture.FindStretch(region, width, height)) return kept;
    const SDL_Rect kept = ToSdl(texture.Kept());
    const SDL_Rect overlap = Intersection(source, kept);
    std::vector<std::uint8_t> padded;
    const std::uint8_t* from = nullptr;
    int fromPitch = 0;
    SDL_Rect within{0, 0, source.w, source.h};
    if (Same(overlap, source)) {
        from = texture.Pixels().data();
        fromPitch = kept.w * 4;
        within.x = source.x - kept.x, within.y = source.y - kept.y;
    } else {
        padded.assign(static_cast<std::size_t>(source.w) * source.h * 4, 0);
        fromPitch = source.w * 4;
        for (int y = 0; y < overlap.h; ++y)
            std::memcpy(padded.data() + static_cast<std::size_t>(overlap.y - source.y + y) * fromPitch +
                            static_cast<std::size_t>(overlap.x - source.x) * 4,
                        texture.Pixels().data() +
                            static_cast<std::size_t>(overlap.y - kept.y + y) * kept.w * 4 +
                            static_cast<std::size_t>(overlap.x - kept.x) * 4,
                        static_cast<std::size_t>(overlap.w) * 4);
        from = padded.data();
    }
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width) * height * 4);
    // Linear filtering treats every channel alike, so RGBA pixels stretch as SDL stretches ARGB ones.
    SDL_Surface* fromSurface =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(from), within.x + within.w,
                                           within.y + within.h, 32, fromPitch, SDL_PIXELFORMAT_RGBA32);
    SDL_Surface* to = SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), width, height, 32, width * 4,
                                                         SDL_PIXELFORMAT_RGBA32);
    bool stretched = fromSurface && to && SDL_SoftStretchLinear(fromSurface, &within, to, nullptr) == 0;
    SDL_FreeSurface(fromSurface);
    SDL_FreeSurface(to);
    if (!stretched) return nullptr;
    return texture.KeepStretch(region, width, height, std::move(pixels));
}

// What SDL's scaled blit does when the clip cuts the destination: the source cut in proportion, both
// rounded to whole pixels, and that part stretched on its own. Empty rects when nothing is drawn.
void ClipScaled(const Texture& texture, const SDL_Rect& source, const SDL_Rect& to, const SDL_Rect& area,
                SDL_Rect& finalSource, SDL_Rect& finalDestination) {
    const double scaleX = double(to.w) / source.w, scaleY = double(to.h) / source.h;
    double sx0 = source.x, sy0 = source.y, sx1 = sx0 + source.w, sy1 = sy0 + source.h;
    // In the clip's own coordinates.
    double dx0 = to.x - area.x, dy0 = to.y - area.y, dx1 = dx0 + to.w, dy1 = dy0 + to.h;
    if (dx0 < 0) sx0 -= dx0 / scaleX, dx0 = 0;
    if (dx1 > area.w) sx1 -= (dx1 - area.w) / scaleX, dx1 = area.w;
    if (dy0 < 0) sy0 -= dy0 / scaleY, dy0 = 0;
    if (dy1 > area.h) sy1 -= (dy1 - area.h) / scaleY, dy1 = area.h;
    dx0 += area.x, dx1 += area.x, dy0 += area.y, dy1 += area.y;
    auto round = [](double v) { return static_cast<int>(std::round(v)); };
    finalSource = Intersection({round(sx0), round(sy0), round(sx1 - sx0), round(sy1 - sy0)},
                               {0, 0, texture.Width(), texture.Height()});
    finalDestination = {round(dx0), round(dy0), round(dx1 - dx0), round(dy1 - dy0)};
    finalDestination = Intersection(finalDestination, area);
}

} // namespace

bool DrawTexture(SDL_Surface* screen, const SDL_Rect* clip, const Texture& texture, const SDL_Rect& source,
                 const SDL_FRect& destination, Tint tint) {
    if (!texture.HasPixels() || source.w <= 0 || source.h <= 0 || source.x < 0 || source.y < 0 ||
        source.x + source.w > texture.Width() || source.y + source.h > texture.Height())
        return false;
    SDL_Rect to = Truncated(destination);
    const SDL_Rect area = DrawableArea(screen, clip);
    SDL_Rect shown = Intersection(to, area);
    if (Empty(shown)) return true;

    if (to.w == source.w && to.h == source.h) {
        // Only the kept pixels can change the screen: the rest are clear.
        const SDL_Rect kept = ToSdl(texture.Kept());
        const SDL_Rect keptOnScreen{to.x + kept.x - source.x, to.y + kept.y - source.y, kept.w, kept.h};
        shown = Intersection(shown, keptOnScreen);
        if (Empty(shown)) return true;
        const int pitch = kept.w * 4;
        const std::uint8_t* from = texture.Pixels().data() +
                                   static_cast<std::ptrdiff_t>(shown.y - keptOnScreen.y) * pitch +
                                   static_cast<std::ptrdiff_t>(shown.x - keptOnScreen.x) * 4;
        return BlendRgba(from, pitch, PixelAt(screen, shown.x, shown.y), screen->pitch, shown.w, shown.h,
                         tint);
    }

    if (!texture.Smooth() || static_cast<long long>(to.w) * to.h > MAX_STRETCHED_PIXELS) return false;
    // SDL stretches the whole picture and then blends the visible part when the copy crosses the edge
    // of the screen, but stretches only the part the clip leaves when the clip alone cuts it.
    bool withinScreen = to.x >= 0 && to.y >= 0 && to.x + to.w <= screen->w && to.y + to.h <= screen->h;
    if (withinScreen && !Same(shown, to)) {
        SDL_Rect part, at;
        ClipScaled(texture, source, to, area, part, at);
        if (Empty(at) || Empty(part)) return true;
        const std::uint8_t* stretched = Stretched(texture, part, at.w, at.h);
        if (!stretched) return false;
        return BlendRgba(stretched, at.w * 4, PixelAt(screen, at.x, at.y), screen->pitch, at.w, at.h, tint);
    }
    const std::uint8_t* stretched = Stretched(texture, source, to.w, to.h);
    if (!stretched) return false;
    const std::uint8_t* from =
        stretched + (static_cast<std::ptrdiff_t>(shown.y - to.y) * to.w + shown.x - to.x) * 4;
    return BlendRgba(from, to.w * 4, PixelAt(screen, shown.x, shown.y), screen->pitch, shown.w, shown.h,
                     tint);
}

bool FillRect(SDL_Surface* screen, const SDL_Rect* clip, const SDL_FRect& destination, Tint color) {
    SDL_Rect to = Truncated(destination);
    // A fill keeps at least one pixel of a thinner rectangle.
    to.w = std::max(to.w, 1);
    to.h = std::max(to.h, 1);
    SDL_Rect shown = Intersection(to, DrawableArea(screen, clip));
    if (shown.w <= 0 || shown.h <= 0) return true;
    return BlendFill(PixelAt(screen, shown.x, shown.y), screen->pitch, shown.w, shown.h, color);
}

} // namespace engine::soft
