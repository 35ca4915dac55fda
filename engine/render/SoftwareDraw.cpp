#include "engine/render/SoftwareDraw.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <optional>
#include <vector>

#include "engine/render/RowBands.h"
#include "engine/render/StretchRows.h"
#include "engine/render/Texture.h"
#include "engine/render/TurnedRows.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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

// Whether inner lies within outer.
bool Within(const SDL_Rect& inner, const SDL_Rect& outer) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
           inner.y + inner.h <= outer.y + outer.h;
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

// One axis of SDL's linear stretch of source pixels to size pixels: for each pixel, the two source pixels
// it mixes and the weight (0..128) of the second, as SDL_SoftStretchLinear works them out: a fixed-point
// walk from the first pixel's centre, the pixels before the first centre and past the last taking the
// edge pixel.
struct Taps {
    std::vector<int> first, second, weight;
};
Taps AxisTaps(int source, int size) {
    Taps taps;
    taps.first.resize(size), taps.second.resize(size), taps.weight.resize(size);
    const int step =
        static_cast<int>((static_cast<std::uint32_t>(source) << 16) / static_cast<std::uint32_t>(size));
    int at = static_cast<int>((static_cast<std::int64_t>(step) * 0x8000 + 0x8000) >> 16) - 0x8000;
    for (int i = 0; i < size; ++i, at += step) {
        const int index = at >> 16;
        if (at < 0 || index > source - 2) {
            taps.first[i] = taps.second[i] = at < 0 ? 0 : source - 1;
            taps.weight[i] = 0;
        } else {
            taps.first[i] = index, taps.second[i] = index + 1;
            taps.weight[i] = (at >> 9) & 127;
        }
    }
    return taps;
}

// The pixels [from, to) of a stretched row that are all one opaque colour (RGBA bytes); from == to: none.
struct FlatRun {
    int from = 0, to = 0;
    std::uint32_t rgba = 0;
};

// Where the rows of a stretch go: each row of the window is made at rowAt(band, row) (window.w pixels) and
// handed to made(band, row, pixels, flat) once made. A sink that fills flat runs itself is handed them
// unwritten; for any other the stretch writes them and hands an empty run. Bands run at once on helpers:
// each writes its own rows.
struct RowSink {
    std::function<std::uint8_t*(int band, int row)> rowAt;
    std::function<void(int band, int row, const std::uint8_t* pixels, FlatRun flat)> made;
    bool fillsFlat = false;
};

// The pixels along an axis, among [low, high], whose two taps both read within [from, to]: [first, last],
// first > last when none do. Taps only move forward along an axis.
void FlatReach(const Taps& taps, int from, int to, int low, int high, int& first, int& last) {
    first = static_cast<int>(std::lower_bound(taps.first.begin() + low, taps.first.begin() + high + 1, from) -
                             taps.first.begin());
    last = static_cast<int>(std::upper_bound(taps.second.begin() + low, taps.second.begin() + high + 1, to) -
                            taps.second.begin()) -
           1;
}

// Below this many pixels a flat run of a stretched row is mixed with the rest of it.
constexpr int MIN_FLAT_FILL = 16;

// The pixels SDL_SoftStretchLinear makes of the source region stretched to width x height (for a region
// reaching past the kept pixels, as the whole picture would), worked out only over the window of them
// that the kept pixels reach, within covers: the rest mixes clear pixels only. Each channel is mixed down
// the rows and then across, the sums kept whole until one final division, as SDL's SSE2 loop does (its
// plain C loop rounds in between; x86-64 builds never run it). Returns the window (empty: nothing shows);
// sinkFor(window) gives where its rows go. Where all four pixels a pixel mixes lie in the picture's runs of
// one colour (Texture::Flat), the sums are that colour's own: such pixels are that colour, and not mixed.
Texture::Region StretchLinear(const Texture& texture, const SDL_Rect& source, int width, int height,
                              const SDL_Rect& covers, const std::function<RowSink(Texture::Region)>& sinkFor,
                              bool banded = true) {
    const SDL_Rect kept = ToSdl(texture.Kept());
    const Taps across = AxisTaps(source.w, width), down = AxisTaps(source.h, height);
    // The kept pixels in the region's own coordinates.
    const int keptX0 = kept.x - source.x, keptX1 = keptX0 + kept.w;
    const int keptY0 = kept.y - source.y, keptY1 = keptY0 + kept.h;
    // The pixels along an axis whose taps reach [from, to).
    auto reach = [](const Taps& taps, int from, int to, int& first, int& last) {
        first = 0, last = static_cast<int>(taps.first.size()) - 1;
        while (first <= last && taps.second[first] < from)
            ++first;
        while (last >= first && taps.first[last] >= to)
            --last;
    };
    int x0, x1, y0, y1;
    reach(across, keptX0, keptX1, x0, x1);
    reach(down, keptY0, keptY1, y0, y1);
    x0 = std::max(x0, covers.x), x1 = std::min(x1, covers.x + covers.w - 1);
    y0 = std::max(y0, covers.y), y1 = std::min(y1, covers.y + covers.h - 1);
    if (x1 < x0 || y1 < y0) return {};
    const Texture::Region window{x0, y0, x1 - x0 + 1, y1 - y0 + 1};
    const RowSink sink = sinkFor(window);
    // Each row mixes the two source rows first, over the source columns the window's taps read; columns
    // and rows past the kept pixels mix as clear.
    const int firstColumn = across.first[x0], lastColumn = across.second[x1];
    const int keptFrom = std::max(firstColumn, keptX0), keptTo = std::min(lastColumn + 1, keptX1);
    const std::vector<std::uint8_t> clearRow(static_cast<std::size_t>(kept.w) * 4, 0);
    auto row = [&](int y) {
        return y >= keptY0 && y < keptY1
                   ? texture.Pixels().data() + static_cast<std::size_t>(y - keptY0) * kept.w * 4
                   : clearRow.data();
    };
    // Across: where each pixel of the window reads in a mixed row, and its two weights.
    std::vector<Across> acrossWindow(static_cast<std::size_t>(window.w));
    for (int x = x0; x <= x1; ++x) {
        const int toRight = across.weight[x];
        acrossWindow[x - x0] = {(across.first[x] - firstColumn) * 4, (128 - toRight) | (toRight << 16)};
    }
    // The pixels of window row y that are the flat colour: [from, to] of the stretch's columns.
    const Texture::FlatRuns& flat = texture.Flat();
    auto flatPixels = [&](int y, int& from, int& to) {
        from = 1, to = 0;
        const int top = down.first[y] + source.y - kept.y, bottom = down.second[y] + source.y - kept.y;
        if (flat.rows.empty() || top < 0 || bottom >= kept.h) return;
        const Texture::FlatRuns::Run a = flat.rows[top], b = flat.rows[bottom];
        const int first = std::max({a.from, b.from, source.x}) - source.x;
        const int last = std::min({a.to, b.to, source.x + source.w}) - source.x - 1;
        if (first > last) return;
        FlatReach(across, first, last, x0, x1, from, to);
        if (to - from + 1 < MIN_FLAT_FILL) from = 1, to = 0;
    };
    // Bands of rows, each with a mixed row of its own.
    const std::size_t mixedSize =
        static_cast<std::size_t>(lastColumn - firstColumn + 1) * 4 + MIXED_ROW_PADDING;
    std::vector<std::int16_t> mixedRows(mixedSize * (banded ? RowBands::MaxBands() : 1), 0);
    auto rows = [&](int band, int first, int last) {
        std::int16_t* mixed = mixedRows.data() + mixedSize * band;
        for (int y = y0 + first; y < y0 + last; ++y) {
            const std::uint8_t* top = row(down.first[y]);
            const std::uint8_t* bottom = row(down.second[y]);
            const int toBottom = down.weight[y];
            // The source columns [from, to] mixed down; those past the kept pixels stay clear.
            auto mixColumns = [&](int from, int to) {
                from = std::max(from, keptFrom), to = std::min(to, keptTo - 1);
                if (from > to) return;
                const std::ptrdiff_t at = static_cast<std::ptrdiff_t>(from - keptX0) * 4;
                MixDown(top + at, bottom + at, 128 - toBottom, toBottom,
                        mixed + static_cast<std::ptrdiff_t>(from - firstColumn) * 4, (to - from + 1) * 4);
            };
            std::uint8_t* out = sink.rowAt(band, y - y0);
            FlatRun run;
            int flatX0, flatX1;
            flatPixels(y, flatX0, flatX1);
            if (flatX0 > flatX1) {
                mixColumns(firstColumn, lastColumn);
                MixAcross(mixed, acrossWindow.data(), window.w, out);
            } else {
                // Only the pixels either side of the flat run are mixed, from the columns they read.
                run = {flatX0 - x0, flatX1 + 1 - x0, flat.rgba};
                if (flatX0 > x0) mixColumns(firstColumn, across.second[flatX0 - 1]);
                if (flatX1 < x1) mixColumns(across.first[flatX1 + 1], lastColumn);
                MixAcross(mixed, acrossWindow.data(), run.from, out);
                MixAcross(mixed, acrossWindow.data() + run.to, window.w - run.to, out + run.to * 4);
                if (!sink.fillsFlat) {
                    for (int x = run.from; x < run.to; ++x)
                        std::memcpy(out + x * 4, &run.rgba, 4);
                    run = {};
                }
            }
            if (sink.made) sink.made(band, y - y0, out, run);
        }
    };
    if (banded)
        RowBands::Run(window.h, static_cast<long long>(window.w) * window.h, rows);
    else
        rows(0, 0, window.h);
    return window;
}

// The stretch made into a copy kept with the texture.
Texture::Stretched StretchKept(const Texture& texture, const SDL_Rect& source, int width, int height,
                               const SDL_Rect& covers) {
    std::vector<std::uint8_t> pixels;
    const Texture::Region window =
        StretchLinear(texture, source, width, height, covers, [&](Texture::Region w) {
            pixels = texture.StretchBuffer(static_cast<std::size_t>(w.w) * w.h * 4);
            std::uint8_t* start = pixels.data();
            return RowSink{
                [start, w](int, int row) { return start + static_cast<std::ptrdiff_t>(row) * w.w * 4; },
                nullptr};
        });
    return texture.KeepStretch({source.x, source.y, source.w, source.h}, width, height, window,
                               std::move(pixels), ToRegion(covers));
}

} // namespace

MadeStretch StretchWhole(const Texture& texture, const SDL_Rect& source, int width, int height) {
    MadeStretch made;
    made.window = StretchLinear(
        texture, source, width, height, {0, 0, width, height},
        [&](Texture::Region w) {
            made.pixels.resize(static_cast<std::size_t>(w.w) * w.h * 4);
            std::uint8_t* start = made.pixels.data();
            return RowSink{
                [start, w](int, int row) { return start + static_cast<std::ptrdiff_t>(row) * w.w * 4; },
                nullptr};
        },
        false);
    return made;
}

namespace {

// Below this many pixels a stretch is made whole, whatever part of it a draw shows.
constexpr long long MIN_PARTIAL_STRETCH = 64 * 1024;

// The source region of the picture stretched (linear) to width x height, kept with the texture until it
// is drawn at another size or the part needed (in the stretched picture's pixels) is not in the copy. A
// large stretch of which a draw shows little (a curtain sliding in over the screen's edge while it grows)
// is made only over that part; one asked again at the same size for a part the copy lacks (a picture
// moving, or shown twice) is made whole, to serve every such draw.
Texture::Stretched Stretched(const Texture& texture, const SDL_Rect& source, int width, int height,
                             const SDL_Rect& needed) {
    const Texture::Region region{source.x, source.y, source.w, source.h};
    const std::optional<Texture::Stretched> found = texture.FindStretch(region, width, height);
    if (found && Within(needed, ToSdl(found->covers))) return *found;
    const SDL_Rect whole{0, 0, width, height};
    const long long area = static_cast<long long>(width) * height;
    const bool partial =
        !found && area >= MIN_PARTIAL_STRETCH && static_cast<long long>(needed.w) * needed.h * 4 < area * 3;
    return StretchKept(texture, source, width, height, partial ? needed : whole);
}

// Blends what falls within shown of a stretched copy placed with its top-left corner at (x, y).
bool BlendStretched(SDL_Surface* screen, const Texture::Stretched& stretched, int x, int y,
                    const SDL_Rect& shown, Tint tint) {
    const SDL_Rect window{x + stretched.window.x, y + stretched.window.y, stretched.window.w,
                          stretched.window.h};
    const SDL_Rect drawn = Intersection(shown, window);
    if (Empty(drawn)) return true;
    const int pitch = window.w * 4;
    const std::uint8_t* from = stretched.pixels + static_cast<std::ptrdiff_t>(drawn.y - window.y) * pitch +
                               static_cast<std::ptrdiff_t>(drawn.x - window.x) * 4;
    return BlendRgba(from, pitch, PixelAt(screen, drawn.x, drawn.y), screen->pitch, drawn.w, drawn.h, tint);
}

// The source region stretched to to's size and blended within written, the part needed of the stretched
// picture kept for the frames after (see Stretched). A picture drawn at a new size each frame (its size
// tweened) is not kept: each row is blended onto the screen as it is made, over the written part alone,
// and the rows are split over the helpers with the stretch. Once drawn twice at one size it is kept.
bool DrawStretched(SDL_Surface* screen, const Texture& texture, const SDL_Rect& source, const SDL_Rect& to,
                   const SDL_Rect& needed, const SDL_Rect& written, Tint tint) {
    const Texture::Region region{source.x, source.y, source.w, source.h};
    const std::optional<Texture::Stretched> found = texture.FindStretch(region, to.w, to.h);
    if ((found && Within(needed, ToSdl(found->covers))) || !texture.DrawnAtNewSize(region, to.w, to.h))
        return BlendStretched(screen, Stretched(texture, source, to.w, to.h, needed), to.x, to.y, written,
                              tint);
    const SDL_Rect covers{written.x - to.x, written.y - to.y, written.w, written.h};
    std::vector<std::uint8_t> rows;
    StretchLinear(texture, source, to.w, to.h, covers, [&](Texture::Region window) {
        const std::size_t rowBytes = static_cast<std::size_t>(window.w) * 4;
        rows.resize(rowBytes * RowBands::MaxBands());
        std::uint8_t* start = rows.data();
        std::uint32_t* first = PixelAt(screen, to.x + window.x, to.y + window.y);
        const int pitch = screen->pitch;
        // Untinted, an opaque run blended is its colour: it is filled.
        return RowSink{[start, rowBytes](int band, int) { return start + rowBytes * band; },
                       [first, pitch, window, tint](int, int row, const std::uint8_t* pixels, FlatRun flat) {
                           auto* at =
                               reinterpret_cast<std::uint32_t*>(reinterpret_cast<std::uint8_t*>(first) +
                                                                static_cast<std::ptrdiff_t>(row) * pitch);
                           if (flat.from == flat.to) {
                               BlendRgba(pixels, window.w * 4, at, pitch, window.w, 1, tint);
                               return;
                           }
                           std::uint8_t rgba[4];
                           std::memcpy(rgba, &flat.rgba, 4);
                           BlendRgba(pixels, window.w * 4, at, pitch, flat.from, 1, tint);
                           BlendFill(at + flat.from, pitch, flat.to - flat.from, 1,
                                     Tint{rgba[0], rgba[1], rgba[2], 255});
                           BlendRgba(pixels + flat.to * 4, window.w * 4, at + flat.to, pitch,
                                     window.w - flat.to, 1, tint);
                       },
                       tint.IsWhite()};
    });
    return true;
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

bool TakesTurned(const Texture& texture, const SDL_Rect& source) {
    return texture.HasPixels() && source.w > 0 && source.h > 0 && source.x >= 0 && source.y >= 0 &&
           source.x + source.w <= texture.Width() && source.y + source.h <= texture.Height();
}

bool Takes(const Texture& texture, const SDL_Rect& source, const SDL_FRect& destination) {
    if (!TakesTurned(texture, source)) return false;
    const SDL_Rect to = Truncated(destination);
    if (to.w == source.w && to.h == source.h) return true;
    return texture.Smooth() && static_cast<long long>(to.w) * to.h <= MAX_STRETCHED_PIXELS;
}

bool DrawTexture(SDL_Surface* screen, const SDL_Rect* clip, const Texture& texture, const SDL_Rect& source,
                 const SDL_FRect& destination, Tint tint, const SDL_Rect* scissor) {
    if (!Takes(texture, source, destination)) return false;
    SDL_Rect to = Truncated(destination);
    const SDL_Rect area = DrawableArea(screen, clip);
    SDL_Rect shown = Intersection(to, area);
    // The pixels this draw may write: what the clip shows, less what the scissor leaves out.
    const SDL_Rect written = scissor ? Intersection(shown, *scissor) : shown;
    if (Empty(written)) return true;

    if (to.w == source.w && to.h == source.h) {
        // Only the kept pixels can change the screen: the rest are clear.
        const SDL_Rect kept = ToSdl(texture.Kept());
        const SDL_Rect keptOnScreen{to.x + kept.x - source.x, to.y + kept.y - source.y, kept.w, kept.h};
        const SDL_Rect drawn = Intersection(written, keptOnScreen);
        if (Empty(drawn)) return true;
        const int pitch = kept.w * 4;
        const std::uint8_t* from = texture.Pixels().data() +
                                   static_cast<std::ptrdiff_t>(drawn.y - keptOnScreen.y) * pitch +
                                   static_cast<std::ptrdiff_t>(drawn.x - keptOnScreen.x) * 4;
        return BlendRgba(from, pitch, PixelAt(screen, drawn.x, drawn.y), screen->pitch, drawn.w, drawn.h,
                         tint);
    }

    // SDL stretches the whole picture and then blends the visible part when the copy crosses the edge
    // of the screen, but stretches only the part the clip leaves when the clip alone cuts it.
    bool withinScreen = to.x >= 0 && to.y >= 0 && to.x + to.w <= screen->w && to.y + to.h <= screen->h;
    if (withinScreen && !Same(shown, to)) {
        SDL_Rect part, at;
        ClipScaled(texture, source, to, area, part, at);
        if (Empty(at) || Empty(part)) return true;
        const SDL_Rect atWritten = scissor ? Intersection(at, *scissor) : at;
        if (Empty(atWritten)) return true;
        return BlendStretched(screen, Stretched(texture, part, at.w, at.h, {0, 0, at.w, at.h}), at.x, at.y,
                              atWritten, tint);
    }
    // The part of the stretched picture the screen shows: whatever the scissor, so a copy made while a
    // cover is down serves the frames after it.
    const SDL_Rect needed{shown.x - to.x, shown.y - to.y, shown.w, shown.h};
    return DrawStretched(screen, texture, source, to, needed, written, tint);
}

namespace {
// Narrows [from, to) to the steps x at which start + step * x lies in [low, high).
void Narrow(std::int64_t start, std::int64_t step, std::int64_t low, std::int64_t high, int& from, int& to) {
    if (step == 0) {
        if (start < low || start >= high) to = from;
        return;
    }
    auto stepsTo = [&](std::int64_t bound) {
        return static_cast<double>(bound - start) / static_cast<double>(step);
    };
    double a = stepsTo(low), b = stepsTo(high);
    if (a > b) std::swap(a, b);
    // A step early and a step late: a position just outside mixes clear pixels, so none is lost.
    auto clamped = [&](double steps) { return static_cast<int>(std::clamp(steps, -1.0, double(to) + 1)); };
    from = std::max(from, clamped(std::floor(a)));
    to = std::min(to, clamped(std::ceil(b) + 1));
    if (to < from) to = from;
}

} // namespace

SDL_Rect TurnedBox(SDL_Surface* screen, const SDL_Rect* clip, const SDL_FRect& destination, const Turn& turn,
                   const SDL_Rect* scissor) {
    if (destination.w <= 0 || destination.h <= 0) return {0, 0, 0, 0};
    const double radians = turn.angleDegrees * M_PI / 180;
    const double cosine = std::cos(radians), sine = std::sin(radians);
    const double pivotX = destination.x + turn.pivotX, pivotY = destination.y + turn.pivotY;
    double left = 1e9, top = 1e9, right = -1e9, bottom = -1e9;
    for (double cx : {0.0, double(destination.w)})
        for (double cy : {0.0, double(destination.h)}) {
            const double dx = destination.x + cx - pivotX, dy = destination.y + cy - pivotY;
            const double x = pivotX + dx * cosine - dy * sine, y = pivotY + dx * sine + dy * cosine;
            left = std::min(left, x), right = std::max(right, x), top = std::min(top, y),
            bottom = std::max(bottom, y);
        }
    SDL_Rect box{static_cast<int>(std::floor(left)), static_cast<int>(std::floor(top)), 0, 0};
    box.w = static_cast<int>(std::ceil(right)) - box.x, box.h = static_cast<int>(std::ceil(bottom)) - box.y;
    box = Intersection(box, DrawableArea(screen, clip));
    return scissor ? Intersection(box, *scissor) : box;
}

bool DrawTurned(SDL_Surface* screen, const SDL_Rect* clip, const Texture& texture, const SDL_Rect& source,
                const SDL_FRect& destination, Tint tint, const Turn& turn, const SDL_Rect* scissor) {
    if (!TakesTurned(texture, source)) return false;
    const SDL_Rect box = TurnedBox(screen, clip, destination, turn, scissor);
    if (Empty(box)) return true;
    const double radians = turn.angleDegrees * M_PI / 180;
    const double cosine = std::cos(radians), sine = std::sin(radians);
    const double pivotX = destination.x + turn.pivotX, pivotY = destination.y + turn.pivotY;
    // Each screen pixel's centre turned back into the picture, in 16.16 fixed point of the region's
    // pixels: along a row the position moves by a fixed step.
    constexpr double ONE = 65536;
    const double perX = source.w / double(destination.w), perY = source.h / double(destination.h);
    const double mirrorX = turn.flipX ? -1 : 1, mirrorY = turn.flipY ? -1 : 1;
    auto fixed = [](double v) { return static_cast<std::int64_t>(std::llround(v * ONE)); };
    const std::int64_t stepU = fixed(cosine * perX * mirrorX), stepV = fixed(-sine * perY * mirrorY);
    const std::int64_t width = std::int64_t(source.w) << 16, height = std::int64_t(source.h) << 16;
    const SDL_Rect kept = ToSdl(texture.Kept());
    const std::uint8_t* pixels = texture.Pixels().data();
    const bool smooth = texture.Smooth();
    // The region's pixel (x, y) (clamped to it), clear past the kept pixels.
    auto at = [&](int x, int y) -> std::uint32_t {
        x = std::clamp(x, 0, source.w - 1) + source.x - kept.x;
        y = std::clamp(y, 0, source.h - 1) + source.y - kept.y;
        if (x < 0 || y < 0 || x >= kept.w || y >= kept.h) return 0;
        std::uint32_t p;
        std::memcpy(&p, pixels + (static_cast<std::size_t>(y) * kept.w + x) * 4, 4);
        return p;
    };
    // Where two neighbouring pixels of the region can be read at once: inside both it and the kept pixels.
    const int safeX0 = std::max(0, kept.x - source.x), safeY0 = std::max(0, kept.y - source.y);
    const int safeX1 = std::min(source.w, kept.x + kept.w - source.x) - 1;
    const int safeY1 = std::min(source.h, kept.y + kept.h - source.y) - 1;
    // Past the kept pixels and the pixel around them, every position mixes clear pixels only (positions
    // are in the region's pixels, 16.16).
    const std::int64_t uFrom = std::int64_t(std::max(0, kept.x - source.x - 1)) << 16;
    const std::int64_t uTo = std::int64_t(std::min(source.w, kept.x + kept.w - source.x + 1)) << 16;
    const std::int64_t vFrom = std::int64_t(std::max(0, kept.y - source.y - 1)) << 16;
    const std::int64_t vTo = std::int64_t(std::min(source.h, kept.y + kept.h - source.y + 1)) << 16;
    const TurnedPicture picture{pixels, kept.w, kept.h, source.x - kept.x, source.y - kept.y, safeX0,
                                safeX1, safeY0, safeY1};
    // Whether the four pixels around the position whose top-left one is (ix, iy) can be read at once.
    auto readAtOnce = [&](int ix, int iy) {
        return ix >= safeX0 && ix < safeX1 && iy >= safeY0 && iy < safeY1;
    };
    // One screen pixel at position (u, v).
    auto mixOne = [&](std::int64_t u, std::int64_t v, std::uint8_t* out) {
        if (u < 0 || v < 0 || u >= width || v >= height) return;
        if (!smooth) {
            const std::uint32_t p = at(static_cast<int>(u >> 16), static_cast<int>(v >> 16));
            std::memcpy(out, &p, 4);
            return;
        }
        // From the centres of the four pixels around the position.
        const std::int64_t su = u - ONE / 2, sv = v - ONE / 2;
        const int ix = static_cast<int>(su >> 16), iy = static_cast<int>(sv >> 16);
        const int fx = static_cast<int>((su >> 8) & 255), fy = static_cast<int>((sv >> 8) & 255);
        std::uint32_t four[4];
        if (readAtOnce(ix, iy)) {
            const std::uint8_t* p00 = pixels + (static_cast<std::size_t>(iy + source.y - kept.y) * kept.w +
                                                static_cast<std::size_t>(ix + source.x - kept.x)) *
                                                   4;
            std::memcpy(four, p00, 8);
            std::memcpy(four + 2, p00 + static_cast<std::size_t>(kept.w) * 4, 8);
        } else {
            four[0] = at(ix, iy), four[1] = at(ix + 1, iy);
            four[2] = at(ix, iy + 1), four[3] = at(ix + 1, iy + 1);
        }
        MixFour(four, fx, fy, out);
    };
    std::vector<std::uint8_t> turned(static_cast<std::size_t>(box.w) * box.h * 4, 0);
    std::uint8_t* out = turned.data();
    for (int y = box.y; y < box.y + box.h; ++y) {
        const double dx = box.x + 0.5 - pivotX, dy = y + 0.5 - pivotY;
        // Back through the turn, then into the destination's own frame and the region's pixels.
        const double localX = pivotX + dx * cosine + dy * sine - destination.x;
        const double localY = pivotY - dx * sine + dy * cosine - destination.y;
        const std::int64_t u0 = fixed((turn.flipX ? destination.w - localX : localX) * perX);
        const std::int64_t v0 = fixed((turn.flipY ? destination.h - localY : localY) * perY);
        // Only the run of the row whose positions fall where a pixel can show is visited.
        int from = 0, to = box.w;
        Narrow(u0, stepU, uFrom, uTo, from, to);
        Narrow(v0, stepV, vFrom, vTo, from, to);
        std::int64_t u = u0 + stepU * from, v = v0 + stepV * from;
        out += static_cast<std::ptrdiff_t>(from) * 4;
        for (int x = from; x < to;) {
            // From a pixel whose neighbours are read at once, the wide registers mix the run of them.
            const bool direct = smooth && readAtOnce(static_cast<int>((u - std::int64_t(ONE / 2)) >> 16),
                                                     static_cast<int>((v - std::int64_t(ONE / 2)) >> 16));
            const int run = direct ? MixTurnedRun(picture, u, v, stepU, stepV, to - x, out) : 0;
            if (run == 0) mixOne(u, v, out);
            const int done = std::max(run, 1);
            x += done, u += stepU * done, v += stepV * done, out += static_cast<std::ptrdiff_t>(done) * 4;
        }
        out += static_cast<std::ptrdiff_t>(box.w - std::max(from, to)) * 4;
    }
    return BlendRgba(turned.data(), box.w * 4, PixelAt(screen, box.x, box.y), screen->pitch, box.w, box.h,
                     tint);
}

void Clear(SDL_Surface* screen, const SDL_Rect& r, Tint color) {
    const std::uint32_t pixel = static_cast<std::uint32_t>(color.a) << 24 |
                                static_cast<std::uint32_t>(color.r) << 16 |
                                static_cast<std::uint32_t>(color.g) << 8 | color.b;
    for (int y = r.y; y < r.y + r.h; ++y)
        std::fill_n(PixelAt(screen, r.x, y), r.w, pixel);
}

bool FillRect(SDL_Surface* screen, const SDL_Rect* clip, const SDL_FRect& destination, Tint color,
              const SDL_Rect* scissor) {
    SDL_Rect to = Truncated(destination);
    // A fill keeps at least one pixel of a thinner rectangle.
    to.w = std::max(to.w, 1);
    to.h = std::max(to.h, 1);
    SDL_Rect shown = Intersection(to, DrawableArea(screen, clip));
    if (scissor) shown = Intersection(shown, *scissor);
    if (shown.w <= 0 || shown.h <= 0) return true;
    return BlendFill(PixelAt(screen, shown.x, shown.y), screen->pitch, shown.w, shown.h, color);
}

} // namespace engine::soft
