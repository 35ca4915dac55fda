#pragma once
// Texture: a picture on the render device. It keeps its decoded RGBA pixels (8 bits a channel, rows top to
// bottom, straight alpha) for alpha tests, for re-uploading and for drawing on the CPU, and creates the SDL
// texture on the current device the first time it is drawn there (again after the device changes).
// A picture may keep only the rectangle of it that holds visible pixels (Kept): everywhere else it is clear,
// and it reads and draws as if those clear pixels were there. Its size is the whole picture's either way.
// Render-target textures (RenderTarget) have no kept pixels and live on the device that made them. Shared
// through std::shared_ptr<Texture>; main thread only.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Math.h"

struct SDL_Surface;
struct SDL_Texture;

namespace engine {

// Shared from this: a draw the device holds back keeps its texture until it is drawn.
class Texture : public std::enable_shared_from_this<Texture> {
public:
    // A rectangle of a picture's pixels.
    struct Region {
        int x = 0, y = 0, w = 0, h = 0;
        bool operator==(const Region&) const = default;
    };
    // Where a picture is one opaque colour (the colour of its centre), row by row: the colour (RGBA bytes)
    // and, for each row of the kept pixels, its longest run of that colour [from, to) in the picture's
    // columns (from == to: none worth filling). Where both rows a stretched row mixes have that colour,
    // the stretch is that colour throughout, so a stretched draw fills it instead of mixing it (a
    // patterned curtain growing across the screen). rows is empty when the picture has little of it.
    struct FlatRuns {
        struct Run {
            int from = 0, to = 0;
        };
        std::uint32_t rgba = 0;
        std::vector<Run> rows;
    };
    // A picture's pixels reduced to the part that holds visible ones (alpha > 0) and a ring of one pixel
    // around it: a picture stretched when drawn mixes each visible pixel with its neighbours, and the
    // rasteriser gives the clear pixels next to painted ones the painted colour, so that ring keeps a
    // stretched edge exactly as it was. kept is empty for a picture with nothing visible.
    struct Trimmed {
        int width = 0, height = 0; // the whole picture
        Region kept;
        std::vector<std::uint8_t> rgba; // kept.w * kept.h * 4 bytes
        FlatRuns flat;                  // found by Trim
    };

    // From RGBA8 pixels (width * height * 4 bytes), all of them kept. Null, with a warning, when the sizes
    // do not agree.
    static std::shared_ptr<Texture> FromRgba(int width, int height, std::vector<std::uint8_t> rgba);
    // From what Trim gives (or a copy of it). Null, with a warning, when the sizes do not agree.
    static std::shared_ptr<Texture> FromTrimmed(Trimmed trimmed);
    // From any SDL surface (text rendering makes them): the pixels are converted and copied; the caller
    // keeps the surface. Null, with a warning, for a null or unconvertible surface.
    static std::shared_ptr<Texture> FromSurface(SDL_Surface* surface);
    // A surface's pixels as RGBA8 rows (the caller keeps the surface); empty when it cannot be converted,
    // with SDL's error set and no log line, so worker threads may call it.
    static std::vector<std::uint8_t> RgbaPixels(SDL_Surface* surface);
    // Width x height RGBA8 pixels, rows pitch bytes apart, trimmed; no log line, so worker threads may
    // call it.
    static Trimmed Trim(const std::uint8_t* rgba, int pitch, int width, int height);
    // A surface's pixels trimmed (the caller keeps the surface); width 0 when it cannot be converted, with
    // SDL's error set and no log line.
    static Trimmed TrimSurface(SDL_Surface* surface);

    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;
    ~Texture();

    int Width() const { return _width; }
    int Height() const { return _height; }
    // Whether the pixels are kept on the CPU: every picture, not a render target.
    bool HasPixels() const { return _keepsPixels; }
    // Where the kept pixels lie in the picture; the rest of it is clear.
    Region Kept() const { return _kept; }
    // The box of the visible pixels (alpha > 0) among the kept ones, found from the kept region's edges,
    // for pixels trimmed by Trim (the only ones whose clear ring says where the visible part ends); empty
    // when nothing is visible. Nothing for other pictures.
    std::optional<Region> TrimmedVisibleBox() const;
    // The picture's runs of one opaque colour (see FlatRuns); only Trim finds them.
    const FlatRuns& Flat() const { return _flat; }
    // The kept pixels: Kept().h rows of Kept().w pixels.
    const std::vector<std::uint8_t>& Pixels() const { return _pixels; }
    // Bytes the picture takes: its kept pixels, or a render target's on the device.
    std::size_t KeptBytes() const {
        return _keepsPixels ? _pixels.size() : static_cast<std::size_t>(_width) * _height * 4;
    }
    // Alpha of pixel (x, y), 0 outside the picture or without kept pixels.
    std::uint8_t AlphaAt(int x, int y) const;

    // Smooth (linear) scaling when drawn at another size; pictures use it, pixel art and tests may not.
    bool Smooth() const { return _smooth; }
    void SetSmooth(bool smooth);

    // The SDL texture on the current device, created on demand; null when there is no device or it failed,
    // or when nothing of the picture is kept. It holds the kept pixels only: see ToNative.
    SDL_Texture* Native();
    // Whether Native would answer without creating one.
    bool HasNative() const;
    // A draw of source (the picture's pixels) into destination, rotated about pivot (pixels from
    // destination's top-left; negative: its centre) and mirrored by the flips, moved onto the native
    // texture: the source within it, and the destination and pivot of the part of the source kept. Exact
    // when the source lies within Kept() or the draw is unscaled; false when nothing of it is kept.
    bool ToNative(Rect& source, Rect& destination, Vector2& pivot, bool flipX, bool flipY) const;

    // Inside the render module: the last stretched copy the CPU made of a region of the picture, so a
    // picture shown at another size is stretched once rather than every frame. A copy may hold only a
    // window of the stretched region (rows of window.w pixels), outside which it is clear, within the
    // part of the stretched region it was made for (covers: the whole of it, or the part a draw showed). The
    // copies of all textures together are bounded (MAX_STRETCHED_BYTES): the least recently used go first.
    static constexpr std::size_t MAX_STRETCHED_BYTES = 24u << 20;
    struct Stretched {
        const std::uint8_t* pixels = nullptr;
        Region window;
        Region covers;
    };
    // The copy of that region at that size, if it is the one kept.
    std::optional<Stretched> FindStretch(Region region, int width, int height) const;
    // A buffer of that many bytes for the next copy, the last copy's (dropped) when it has room: a picture
    // whose size is tweened is stretched anew each frame.
    std::vector<std::uint8_t> StretchBuffer(std::size_t bytes) const;
    // Keeps pixels as the copy of that region at that size, in place of the last one; returns them.
    Stretched KeepStretch(Region region, int width, int height, Region window,
                          std::vector<std::uint8_t> pixels, Region covers) const;
    // Bytes of every texture's stretched copy.
    static std::size_t StretchedBytes();
    // Notes a stretched draw of the region at that size that found no copy to use; true when the draw
    // before it was at another size: a picture whose size is tweened, not worth a copy of its own.
    bool DrawnAtNewSize(Region region, int width, int height) const;

private:
    struct Stretch {
        Region region;             // of the picture
        int width = 0, height = 0; // its stretched size; 0 without a copy
        Region window, covers;
        std::vector<std::uint8_t> pixels;
    };

    friend class RenderTarget;
    Texture(int width, int height, std::vector<std::uint8_t> rgba);
    explicit Texture(Trimmed trimmed);
    void ReleaseNative();
    void DropStretch() const;

    int _width = 0, _height = 0;
    Region _kept;
    FlatRuns _flat;
    std::vector<std::uint8_t> _pixels;
    bool _keepsPixels = false;
    bool _trimmed = false; // _kept is what Trim left: the visible part and its clear ring
    bool _smooth = true;
    mutable Stretch _stretch;
    mutable Stretch _lastDrawn;            // region and size of the last stretched draw noted; no pixels
    mutable std::uint64_t _stretchUse = 0; // when the copy was last kept or found
    SDL_Texture* _native = nullptr;
    unsigned _nativeDevice = 0; // serial of the device _native belongs to
};

using TexturePtr = std::shared_ptr<Texture>;

} // namespace engine
