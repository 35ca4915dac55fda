#include "engine/render/SoftwareDraw.h"

#include <SDL.h>

#include <algorithm>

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

// The source region stretched (linear) to width x height, kept with the texture until it is drawn at
// another size; null on failure.
const std::uint8_t* Stretched(const Texture& texture, const SDL_Rect& source, int width, int height) {
    Texture::Stretch& kept = texture.LastStretch();
    if (!kept.pixels.empty() && kept.x == source.x && kept.y == source.y && kept.w == source.w &&
        kept.h == source.h && kept.width == width && kept.height == height)
        return kept.pixels.data();
    kept.pixels.resize(static_cast<std::size_t>(width) * height * 4);
    // Linear filtering treats every channel alike, so RGBA pixels stretch as SDL stretches ARGB ones.
    SDL_Surface* from = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(texture.Pixels().data()),
                                                           texture.Width(), texture.Height(), 32,
                                                           texture.Width() * 4, SDL_PIXELFORMAT_RGBA32);
    SDL_Surface* to = SDL_CreateRGBSurfaceWithFormatFrom(kept.pixels.data(), width, height, 32, width * 4,
                                                         SDL_PIXELFORMAT_RGBA32);
    SDL_Rect region = source;
    bool stretched = from && to && SDL_SoftStretchLinear(from, &region, to, nullptr) == 0;
    SDL_FreeSurface(from);
    SDL_FreeSurface(to);
    if (!stretched) {
        kept = {};
        return nullptr;
    }
    kept.x = source.x, kept.y = source.y, kept.w = source.w, kept.h = source.h;
    kept.width = width, kept.height = height;
    return kept.pixels.data();
}

} // namespace

bool DrawTexture(SDL_Surface* screen, const SDL_Rect* clip, const Texture& texture, const SDL_Rect& source,
                 const SDL_FRect& destination, Tint tint) {
    if (!texture.HasPixels() || source.w <= 0 || source.h <= 0 || source.x < 0 || source.y < 0 ||
        source.x + source.w > texture.Width() || source.y + source.h > texture.Height())
        return false;
    SDL_Rect to = Truncated(destination);
    SDL_Rect shown = Intersection(to, DrawableArea(screen, clip));
    if (shown.w <= 0 || shown.h <= 0) return true;
    std::uint32_t* target = PixelAt(screen, shown.x, shown.y);

    if (to.w == source.w && to.h == source.h) {
        int pitch = texture.Width() * 4;
        const std::uint8_t* from = texture.Pixels().data() +
                                   static_cast<std::ptrdiff_t>(source.y + shown.y - to.y) * pitch +
                                   static_cast<std::ptrdiff_t>(source.x + shown.x - to.x) * 4;
        return BlendRgba(from, pitch, target, screen->pitch, shown.w, shown.h, tint);
    }

    // SDL stretches the whole picture and then blends the visible part when the copy crosses the edge
    // of the screen, but works out its own smaller stretch when only the clip cuts it: that case, and
    // nearest-pixel scaling, stay with SDL.
    bool withinScreen = to.x >= 0 && to.y >= 0 && to.x + to.w <= screen->w && to.y + to.h <= screen->h;
    if (!texture.Smooth() || (withinScreen && !Same(shown, to)) ||
        static_cast<long long>(to.w) * to.h > MAX_STRETCHED_PIXELS)
        return false;
    const std::uint8_t* stretched = Stretched(texture, source, to.w, to.h);
    if (!stretched) return false;
    const std::uint8_t* from =
        stretched + (static_cast<std::ptrdiff_t>(shown.y - to.y) * to.w + shown.x - to.x) * 4;
    return BlendRgba(from, to.w * 4, target, screen->pitch, shown.w, shown.h, tint);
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
