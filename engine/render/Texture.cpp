#include "engine/render/Texture.h"

#include <SDL.h>

#include <cstring>

#include "engine/core/Log.h"
#include "engine/render/DeviceRegistry.h"
#include "engine/render/RenderDevice.h"

namespace engine {

Texture::Texture(int width, int height, std::vector<std::uint8_t> rgba)
    : _width(width), _height(height), _pixels(std::move(rgba)) {}

Texture::~Texture() {
    ReleaseNative();
}

std::shared_ptr<Texture> Texture::FromRgba(int width, int height, std::vector<std::uint8_t> rgba) {
    if (width <= 0 || height <= 0 || rgba.size() != static_cast<std::size_t>(width) * height * 4) {
        Debug::LogWarning("Texture: pixel data does not match its size");
        return nullptr;
    }
    return std::shared_ptr<Texture>(new Texture(width, height, std::move(rgba)));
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
    SDL_Surface* rgba = surface ? SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
    if (!rgba) return pixels;
    pixels.resize(static_cast<std::size_t>(rgba->w) * rgba->h * 4);
    SDL_LockSurface(rgba);
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(pixels.data() + static_cast<std::size_t>(y) * rgba->w * 4,
                    static_cast<const std::uint8_t*>(rgba->pixels) +
                        static_cast<std::size_t>(y) * rgba->pitch,
                    static_cast<std::size_t>(rgba->w) * 4);
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return pixels;
}

std::uint8_t Texture::AlphaAt(int x, int y) const {
    if (_pixels.empty() || x < 0 || y < 0 || x >= _width || y >= _height) return 0;
    return _pixels[(static_cast<std::size_t>(y) * _width + x) * 4 + 3];
}

void Texture::SetSmooth(bool smooth) {
    _smooth = smooth;
    if (_native) SDL_SetTextureScaleMode(_native, smooth ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
}

void Texture::ReleaseNative() {
    if (_native && detail::IsDeviceAlive(_nativeDevice)) SDL_DestroyTexture(_native);
    _native = nullptr;
    _nativeDevice = 0;
}

bool Texture::HasNative() const {
    return _native && RenderDevice::HasCurrent() && _nativeDevice == RenderDevice::Current().Serial();
}

SDL_Texture* Texture::Native() {
    if (!RenderDevice::HasCurrent()) return nullptr;
    RenderDevice& device = RenderDevice::Current();
    if (_native && _nativeDevice == device.Serial()) return _native;
    ReleaseNative();
    if (_pixels.empty()) return nullptr; // a render target of a device that is gone
    SDL_Texture* native = SDL_CreateTexture(device.NativeRenderer(), SDL_PIXELFORMAT_ARGB8888,
                                            SDL_TEXTUREACCESS_STATIC, _width, _height);
    if (!native) {
        Debug::LogWarning(std::string("Texture: cannot upload a picture: ") + SDL_GetError());
        return nullptr;
    }
    // Uploaded in the renderers' native layout, so drawing never converts pixels.
    std::vector<std::uint8_t> argb(_pixels.size());
    SDL_ConvertPixels(_width, _height, SDL_PIXELFORMAT_RGBA32, _pixels.data(), _width * 4,
                      SDL_PIXELFORMAT_ARGB8888, argb.data(), _width * 4);
    SDL_UpdateTexture(native, nullptr, argb.data(), _width * 4);
    SDL_SetTextureBlendMode(native, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(native, _smooth ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
    _native = native;
    _nativeDevice = device.Serial();
    return _native;
}

} // namespace engine
