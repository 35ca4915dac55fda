#pragma once
// Texture: a picture on the render device. It keeps its decoded RGBA pixels (8 bits a channel, rows top to
// bottom, straight alpha) for alpha tests, for re-uploading and for drawing on the CPU, and creates the SDL
// texture on the current device the first time it is drawn there (again after the device changes).
// Render-target textures (RenderTarget) have no kept pixels and live on the device that made them. Shared
// through std::shared_ptr<Texture>; main thread only.
#include <cstdint>
#include <memory>
#include <vector>

struct SDL_Surface;
struct SDL_Texture;

namespace engine {

class Texture {
public:
    // From RGBA8 pixels (width * height * 4 bytes). Null, with a warning, when the sizes do not agree.
    static std::shared_ptr<Texture> FromRgba(int width, int height, std::vector<std::uint8_t> rgba);
    // From any SDL surface (text rendering makes them): the pixels are converted and copied; the caller
    // keeps the surface. Null, with a warning, for a null or unconvertible surface.
    static std::shared_ptr<Texture> FromSurface(SDL_Surface* surface);
    // A surface's pixels as RGBA8 rows (the caller keeps the surface); empty when it cannot be converted,
    // with SDL's error set and no log line, so worker threads may call it.
    static std::vector<std::uint8_t> RgbaPixels(SDL_Surface* surface);

    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;
    ~Texture();

    int Width() const { return _width; }
    int Height() const { return _height; }
    bool HasPixels() const { return !_pixels.empty(); }
    const std::vector<std::uint8_t>& Pixels() const { return _pixels; }
    // Alpha of pixel (x, y), 0 outside the picture or without kept pixels.
    std::uint8_t AlphaAt(int x, int y) const;

    // Smooth (linear) scaling when drawn at another size; pictures use it, pixel art and tests may not.
    bool Smooth() const { return _smooth; }
    void SetSmooth(bool smooth);

    // The SDL texture on the current device, created on demand; null when there is no device or it failed.
    SDL_Texture* Native();
    // Whether Native would answer without creating one.
    bool HasNative() const;

    // Inside the render module: the last stretched copy the CPU made of a region of the pixels, so a
    // picture shown at another size is stretched once rather than every frame.
    struct Stretch {
        int x = 0, y = 0, w = 0, h = 0; // the region of the pixels
        int width = 0, height = 0;      // its stretched size
        std::vector<std::uint8_t> pixels;
    };
    Stretch& LastStretch() const { return _stretch; }

private:
    friend class RenderTarget;
    Texture(int width, int height, std::vector<std::uint8_t> rgba);
    void ReleaseNative();

    int _width = 0, _height = 0;
    std::vector<std::uint8_t> _pixels;
    bool _smooth = true;
    mutable Stretch _stretch;
    SDL_Texture* _native = nullptr;
    unsigned _nativeDevice = 0; // serial of the device _native belongs to
};

using TexturePtr = std::shared_ptr<Texture>;

} // namespace engine
