/*
 * Holds RGBA pictures in memory, uploads them to the current render device on demand and keeps at
 * most one stretched copy per texture. A trimmed picture stores only the box around its visible
 * pixels, while callers go on using coordinates of the full picture, so lookups and draws are
 * shifted by the kept box's origin. The stretched copies of all textures share one byte budget:
 * the set of holders, the byte count and the use clock must change together, and the least
 * recently used copies go first.
 */
#include "engine/render/Texture.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>
#include <set>
#include <utility>

#include "engine/core/Log.h"
#include "engine/render/DeviceRegistry.h"
#include "engine/render/FreeLater.h"
#include "engine/render/RenderDevice.h"

namespace engine {

namespace {

// The textures holding a stretched copy, the copies' bytes and a clock of their use. Main thread only, like
// every texture. Never destroyed: textures held by static caches go during program exit.
std::set<const Texture*>& WithStretch() {
    static auto* stretched = new std::set<const Texture*>;
    return *stretched;
}
// The sum of the copies' capacities, not sizes, since buffers may have room to spare. What is
// subtracted on release must be the same capacity that was added.
std::size_t g_stretchedBytes = 0;
std::uint64_t g_stretchClock = 0;

// Trim adds this margin and TrimmedVisibleBox takes it off again, so both must use the same value.
constexpr int TRIM_MARGIN = 1;

// Below this many pixels of one colour a picture's runs save too little to be worth keeping, and a run
// shorter than this is not worth filling on its own.
constexpr long long MIN_FLAT_PIXELS = 64 * 1024;
constexpr int MIN_FLAT_RUN = 32;

// The kept rows' longest runs of the colour of the picture's centre, when that is opaque.
Texture::FlatRuns FlatRunsOf(const std::uint8_t* rgba, int pitch, int width, int height,
                             Texture::Region kept) {
    if (static_cast<long long>(width) * height < MIN_FLAT_PIXELS) return {};
    auto row = [&](int y) { return rgba + static_cast<std::ptrdiff_t>(y) * pitch; };
    Texture::FlatRuns flat;
    // Pixels are compared as whole 32-bit values, alpha included; memcpy reads them without asking
    // for alignment.
    std::memcpy(&flat.rgba, row(height / 2) + (width / 2) * 4, 4);
    if (row(height / 2)[(width / 2) * 4 + 3] != 0xff) return {};
    // Entries count from the top of the kept box, but the columns in each run are those of the
    // full picture.
    flat.rows.resize(static_cast<std::size_t>(kept.h));
    long long total = 0;
    for (int y = 0; y < kept.h; ++y) {
        const std::uint8_t* pixels = row(kept.y + y);
        auto matches = [&](int x) {
            std::uint32_t p;
            std::memcpy(&p, pixels + x * 4, 4);
            return p == flat.rgba;
        };
        Texture::FlatRuns::Run& longest = flat.rows[y];
        const int end = kept.x + kept.w;
        // x goes one step past the last column so that a run reaching the edge is closed too. With
        // matches at columns 3 to 9, the mismatch at 10 records {3, 10}, its end exclusive, and
        // the next run starts at 11 at the earliest. Of equally long runs the first stays.
        for (int x = kept.x, from = kept.x; x <= end; ++x) {
            if (x < end && matches(x)) continue;
            if (x - from > longest.to - longest.from) longest = {from, x};
            from = x + 1;
        }
        if (longest.to - longest.from < MIN_FLAT_RUN) longest = {};
        total += longest.to - longest.from;
    }
    // The runs must be worth it in total as well: a large picture whose long runs are few gets
    // none.
    return total < MIN_FLAT_PIXELS ? Texture::FlatRuns{} : flat;
}

} // namespace

// Empty pixels mean a render target: nothing is kept and the kept box is empty. _kept must be
// initialised before _pixels takes rgba away and _keepsPixels after it, which rests on the order
// the members are declared in.
Texture::Texture(int width, int height, std::vector<std::uint8_t> rgba)
    : _width(width), _height(height), _kept{0, 0, rgba.empty() ? 0 : width, rgba.empty() ? 0 : height},
      _pixels(std::move(rgba)), _keepsPixels(!_pixels.empty()) {}

// _keepsPixels is true even when the box is empty: a wholly transparent picture must draw nothing,
// not be taken for a render target.
Texture::Texture(Trimmed trimmed)
    : _width(trimmed.width), _height(trimmed.height), _kept(trimmed.kept), _flat(std::move(trimmed.flat)),
      _pixels(std::move(trimmed.rgba)), _keepsPixels(true), _trimmed(true) {}

// DropStretch takes this texture out of the shared set, which would otherwise hold a dangling
// pointer that the next eviction reads.
Texture::~Texture() {
    DropStretch();
    ReleaseNative();
    soft::FreeLater(std::move(_pixels));
}

std::shared_ptr<Texture> Texture::FromRgba(int width, int height, std::vector<std::uint8_t> rgba) {
    // The cast comes before the multiplication so that the byte count is worked out in size_t and
    // not in int.
    if (width <= 0 || height <= 0 || rgba.size() != static_cast<std::size_t>(width) * height * 4) {
        Debug::LogWarning("Texture: pixel data does not match its size");
        return nullptr;
    }
    return std::shared_ptr<Texture>(new Texture(width, height, std::move(rgba)));
}

std::shared_ptr<Texture> Texture::FromTrimmed(Trimmed trimmed) {
    const Region& k = trimmed.kept;
    bool inside = k.x >= 0 && k.y >= 0 && k.w >= 0 && k.h >= 0 && k.x + k.w <= trimmed.width &&
                  k.y + k.h <= trimmed.height;
    const std::vector<FlatRuns::Run>& runs = trimmed.flat.rows;
    // Runs are optional. When given, there is one per kept row, and each is either empty (from ==
    // to) or lies within the kept columns, counted in the full picture.
    bool flatInside =
        runs.empty() || (runs.size() == static_cast<std::size_t>(k.h) &&
                         std::all_of(runs.begin(), runs.end(), [&](const FlatRuns::Run& r) {
                             return r.from == r.to || (r.from >= k.x && r.from < r.to && r.to <= k.x + k.w);
                         }));
    if (trimmed.width <= 0 || trimmed.height <= 0 || !inside ||
        trimmed.rgba.size() != static_cast<std::size_t>(k.w) * k.h * 4 || !flatInside) {
        Debug::LogWarning("Texture: pixel data does not match its size");
        return nullptr;
    }
    return std::shared_ptr<Texture>(new Texture(std::move(trimmed)));
}

std::shared_ptr<Texture> Texture::FromSurface(SDL_Surface* surface) {
    if (!surface || surface->w <= 0 || surface->h <= 0) {
        Debug::LogWarning("Texture: no picture to make a texture from");
        return nullptr;
    }
    std::vector<std::uint8_t> pixels = RgbaPixels(surface);
    if (pixels.empty()) {
        Debug::LogWarning(std::string("Texture: cannot convert the picture: ") + SDL_GetError());
        return nullptr;
    }
    return FromRgba(surface->w, surface->h, std::move(pixels));
}

std::vector<std::uint8_t> Texture::RgbaPixels(SDL_Surface* surface) {
    std::vector<std::uint8_t> pixels;
    // RGBA32 names the byte order R, G, B, A whatever the machine's endianness. A null surface or
    // a failed conversion gives an empty vector.
    SDL_Surface* rgba = surface ? SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
    if (!rgba) return pixels;
    pixels.resize(static_cast<std::size_t>(rgba->w) * rgba->h * 4);
    SDL_LockSurface(rgba);
    // Copied row by row because a surface's pitch may be larger than its width in bytes; the
    // result is tightly packed.
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(pixels.data() + static_cast<std::size_t>(y) * rgba->w * 4,
                    static_cast<const std::uint8_t*>(rgba->pixels) +
                        static_cast<std::size_t>(y) * rgba->pitch,
                    static_cast<std::size_t>(rgba->w) * 4);
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return pixels;
}

Texture::Trimmed Texture::Trim(const std::uint8_t* rgba, int pitch, int width, int height) {
    Trimmed trimmed{width, height, {}, {}, {}};
    // The bounds start inside out, so the first visible row sets all four, and maxX still at -1
    // afterwards means that nothing is visible.
    int minX = width, minY = height, maxX = -1, maxY = -1;
    for (int y = 0; y < height; ++y) {
        const std::uint8_t* alpha = rgba + static_cast<std::ptrdiff_t>(y) * pitch + 3;
        // Only the columns outside what is known visible need looking at, from each end of the row.
        int first = 0;
        while (first < width && !alpha[first * 4])
            ++first;
        if (first == width) continue;
        int last = width - 1;
        // Stopping at maxX is enough, as pixels left of it cannot widen the box. With maxX at 50,
        // a row ending at column 20 is scanned back only to 50, and the box stays as it was.
        while (last > maxX && last > first && !alpha[last * 4])
            --last;
        minX = std::min(minX, first), maxX = std::max(maxX, last);
        minY = std::min(minY, y), maxY = y;
    }
    // A wholly transparent picture keeps its size but has an empty box and no pixels.
    if (maxX < 0) return trimmed;
    // Visible columns 10 to 19 of a picture 100 wide give x0 = 9 and x1 = 21, a kept width of 12.
    // At the picture's own edges the margin is cut off.
    int x0 = std::max(0, minX - TRIM_MARGIN), y0 = std::max(0, minY - TRIM_MARGIN);
    int x1 = std::min(width, maxX + 1 + TRIM_MARGIN), y1 = std::min(height, maxY + 1 + TRIM_MARGIN);
    trimmed.kept = {x0, y0, x1 - x0, y1 - y0};
    trimmed.flat = FlatRunsOf(rgba, pitch, width, height, trimmed.kept);
    const std::size_t row = static_cast<std::size_t>(x1 - x0) * 4;
    trimmed.rgba.resize(row * (y1 - y0));
    for (int y = y0; y < y1; ++y)
        std::memcpy(trimmed.rgba.data() + (y - y0) * row,
                    rgba + static_cast<std::ptrdiff_t>(y) * pitch + x0 * 4, row);
    return trimmed;
}

Texture::Trimmed Texture::TrimSurface(SDL_Surface* surface) {
    if (!surface || surface->w <= 0 || surface->h <= 0) return {};
    // Rasterised pictures come in this layout already; anything else is converted first.
    bool rgba = surface->format->format == SDL_PIXELFORMAT_RGBA32;
    // A surface already in this layout is read in place. Only a converted one is freed below; the
    // caller's own stays the caller's.
    SDL_Surface* converted = rgba ? surface : SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    if (!converted) return {};
    SDL_LockSurface(converted);
    Trimmed trimmed = Trim(static_cast<const std::uint8_t*>(converted->pixels), converted->pitch,
                           converted->w, converted->h);
    SDL_UnlockSurface(converted);
    if (converted != surface) SDL_FreeSurface(converted);
    return trimmed;
}

std::optional<Texture::Region> Texture::TrimmedVisibleBox() const {
    // No answer for an untrimmed picture: its edges say nothing about where its visible pixels
    // lie.
    if (!_trimmed) return std::nullopt;
    if (_kept.w <= 0 || _kept.h <= 0) return Region{};
    // Trim keeps one clear pixel around the visible ones wherever the picture has room for it: an edge of
    // the kept region is visible itself only where the visible part reaches the picture's own edge.
    auto alpha = [&](int x, int y) { return _pixels[(static_cast<std::size_t>(y) * _kept.w + x) * 4 + 3]; };
    auto columnShows = [&](int x) {
        for (int y = 0; y < _kept.h; ++y)
            if (alpha(x, y)) return true;
        return false;
    };
    auto rowShows = [&](int y) {
        for (int x = 0; x < _kept.w; ++x)
            if (alpha(x, y)) return true;
        return false;
    };
    // Only the four edges are read, which is right only for pixels trimmed with Trim's margin. For
    // a kept box at x = 9, 12 wide, with clear edge columns, left is 1 and right is 10, so the
    // visible box starts at 10 and is 10 wide.
    const int left = columnShows(0) ? 0 : TRIM_MARGIN;
    const int right = columnShows(_kept.w - 1) ? _kept.w - 1 : _kept.w - 1 - TRIM_MARGIN;
    const int top = rowShows(0) ? 0 : TRIM_MARGIN;
    const int bottom = rowShows(_kept.h - 1) ? _kept.h - 1 : _kept.h - 1 - TRIM_MARGIN;
    return Region{_kept.x + left, _kept.y + top, right - left + 1, bottom - top + 1};
}

// Takes coordinates of the full picture. Whatever lies outside the kept box was trimmed as clear,
// so it answers 0, as does a render target, whose box is empty.
std::uint8_t Texture::AlphaAt(int x, int y) const {
    x -= _kept.x, y -= _kept.y;
    if (x < 0 || y < 0 || x >= _kept.w || y >= _kept.h) return 0;
    return _pixels[(static_cast<std::size_t>(y) * _kept.w + x) * 4 + 3];
}

// Changes an uploaded texture at once; otherwise Native applies the setting when it uploads.
void Texture::SetSmooth(bool smooth) {
    _smooth = smooth;
    if (_native) SDL_SetTextureScaleMode(_native, smooth ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
}

void Texture::ReleaseNative() {
    // SDL destroys a renderer's textures along with it, so once the device is gone the pointer is
    // only forgotten: destroying it again would touch freed memory.
    if (_native && detail::IsDeviceAlive(_nativeDevice)) SDL_DestroyTexture(_native);
    _native = nullptr;
    _nativeDevice = 0;
}

bool Texture::HasNative() const {
    return _native && RenderDevice::HasCurrent() && _nativeDevice == RenderDevice::Current().Serial();
}

// Returns the picture as a texture of the current device, uploading it on first use and again
// after the device has changed. Null when there is no device, no pixels to upload or the upload
// fails; a failure is not remembered, so the next call tries again.
SDL_Texture* Texture::Native() {
    if (!RenderDevice::HasCurrent()) return nullptr;
    RenderDevice& device = RenderDevice::Current();
    if (_native && _nativeDevice == device.Serial()) return _native;
    ReleaseNative();
    if (_pixels.empty()) return nullptr; // a render target of a device that is gone, or nothing kept
    // Only the kept box is uploaded, so a source rect in full-picture coordinates must go through
    // ToNative before it is drawn from this texture.
    const int w = _kept.w, h = _kept.h;
    SDL_Texture* native =
        SDL_CreateTexture(device.NativeRenderer(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, w, h);
    if (!native) {
        Debug::LogWarning(std::string("Texture: cannot upload a picture: ") + SDL_GetError());
        return nullptr;
    }
    // Uploaded in the renderers' native layout, so drawing never converts pixels.
    std::vector<std::uint8_t> argb(_pixels.size());
    SDL_ConvertPixels(w, h, SDL_PIXELFORMAT_RGBA32, _pixels.data(), w * 4, SDL_PIXELFORMAT_ARGB8888,
                      argb.data(), w * 4);
    SDL_UpdateTexture(native, nullptr, argb.data(), w * 4);
    SDL_SetTextureBlendMode(native, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(native, _smooth ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
    _native = native;
    _nativeDevice = device.Serial();
    return _native;
}

// Turns a draw given in full-picture coordinates into one on the uploaded kept box, changing
// source, destination and pivot in place. False means that the source misses the kept box and
// there is nothing to draw. A pivot negative on both axes stands for the centre, and is resolved
// before the destination shrinks because the centre would move with it.
bool Texture::ToNative(Rect& source, Rect& destination, Vector2& pivot, bool flipX, bool flipY) const {
    if (!_keepsPixels) return true; // a render target holds all of itself
    // Whole pixels, as SDL takes the source.
    const int sx = static_cast<int>(source.x), sy = static_cast<int>(source.y);
    const int sw = static_cast<int>(source.width), sh = static_cast<int>(source.height);
    const int x0 = std::max(sx, _kept.x), y0 = std::max(sy, _kept.y);
    const int x1 = std::min(sx + sw, _kept.x + _kept.w), y1 = std::min(sy + sh, _kept.y + _kept.h);
    if (x1 <= x0 || y1 <= y0) return false;
    source = {float(x0 - _kept.x), float(y0 - _kept.y), float(x1 - x0), float(y1 - y0)};
    // Nothing was cut off, so the destination and pivot hold as they are.
    if (x0 == sx && y0 == sy && x1 == sx + sw && y1 == sy + sh) return true;
    // The kept part's place in the destination, mirrored with the picture; the pivot stays on its spot.
    if (pivot.x < 0 && pivot.y < 0) pivot = {destination.width / 2, destination.height / 2};
    // For a source 100 wide drawn 200 wide, with columns 9 to 21 kept, scaleX is 2: the part lands
    // 18 from the left and is 24 wide. Flipped, it lands (100 - 21) * 2 = 158 from the left.
    const float scaleX = destination.width / sw, scaleY = destination.height / sh;
    const float left = (flipX ? sx + sw - x1 : x0 - sx) * scaleX;
    const float top = (flipY ? sy + sh - y1 : y0 - sy) * scaleY;
    destination = {destination.x + left, destination.y + top, (x1 - x0) * scaleX, (y1 - y0) * scaleY};
    pivot = {pivot.x - left, pivot.y - top};
    return true;
}

std::optional<Texture::Stretched> Texture::FindStretch(Region region, int width, int height) const {
    const Stretch& s = _stretch;
    // A width of 0 marks that no copy is held. The region and both sizes must match exactly, since
    // a copy is not stretched again.
    if (s.width == 0 || s.region != region || s.width != width || s.height != height) return std::nullopt;
    // A hit counts as a use and puts off eviction. The pointer returned holds only until this
    // texture's copy is replaced, taken or dropped, which keeping a copy for another texture can
    // also cause.
    _stretchUse = ++g_stretchClock;
    return Stretched{s.pixels.data(), s.window, s.covers};
}

Texture::Stretched Texture::KeepStretch(Region region, int width, int height, Region window,
                                        std::vector<std::uint8_t> pixels, Region covers) const {
    // The previous copy goes first, while its capacity can still be taken off the total.
    DropStretch();
    _stretch = {region, width, height, window, covers, std::move(pixels)};
    _stretchUse = ++g_stretchClock;
    WithStretch().insert(this);
    g_stretchedBytes += _stretch.pixels.capacity();
    // The least recently used copies go until the rest fit, this one last of all.
    while (g_stretchedBytes > MAX_STRETCHED_BYTES && WithStretch().size() > 1) {
        // With more than one holder in the set, at least one is not this texture, so oldest is not
        // null after the loop. Dropping it shrinks the set, which ends the eviction; a single copy
        // above the limit is therefore still kept.
        const Texture* oldest = nullptr;
        for (const Texture* texture : WithStretch())
            if (texture != this && (!oldest || texture->_stretchUse < oldest->_stretchUse)) oldest = texture;
        oldest->DropStretch();
    }
    return {_stretch.pixels.data(), _stretch.window, _stretch.covers};
}

// Hands this texture's old buffer to the caller for the next stretch, sparing an allocation. The
// copy stops being findable and its bytes leave the total until KeepStretch takes a buffer back.
std::vector<std::uint8_t> Texture::StretchBuffer(std::size_t bytes) const {
    // The capacity must be read before the move below, which leaves the vector without its buffer.
    if (WithStretch().erase(this)) g_stretchedBytes -= _stretch.pixels.capacity();
    std::vector<std::uint8_t> pixels = std::move(_stretch.pixels);
    _stretch = {};
    // Growing, it keeps a quarter to spare, so that a picture growing frame by frame is not given a new
    // buffer each time. The buffer outgrown goes as a dropped copy does.
    if (pixels.capacity() < bytes) {
        soft::FreeLater(std::exchange(pixels, {}));
        // A request for 1000 bytes reserves 1250, so later ones up to 1250 reuse the buffer.
        pixels.reserve(bytes + bytes / 4);
    }
    // Reused bytes keep their old values, so the caller must write every pixel it means to show.
    pixels.resize(bytes);
    return pixels;
}

void Texture::DropStretch() const {
    // Being in the set is what says that a copy is held and counted, so a second call changes
    // nothing.
    if (!WithStretch().erase(this)) return;
    g_stretchedBytes -= _stretch.pixels.capacity();
    soft::FreeLater(std::move(_stretch.pixels));
    _stretch = {};
}

bool Texture::DrawnAtNewSize(Region region, int width, int height) const {
    // Draws of one region at widths 100, 110 and 110 answer false, true and false. A first draw or
    // another region answers false as well.
    const bool resized = _lastDrawn.width != 0 && _lastDrawn.region == region &&
                         (_lastDrawn.width != width || _lastDrawn.height != height);
    // Recorded on every call, so asking counts as a draw: the same question asked twice can get
    // two answers.
    _lastDrawn.region = region, _lastDrawn.width = width, _lastDrawn.height = height;
    return resized;
}

std::size_t Texture::StretchedBytes() {
    return g_stretchedBytes;
}

} // namespace engine
