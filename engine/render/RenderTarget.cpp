/*
 * Makes off-screen pictures on the current device and copies their pixels back to memory. Create
 * wraps an SDL target texture in a Texture stamped with the device's serial. Reading binds the
 * target for a moment and then puts the caller's target back; ToSprite builds its picture on that
 * read.
 */
#include "engine/render/RenderTarget.h"

#include <SDL.h>

#include "engine/core/Log.h"
#include "engine/render/RenderDevice.h"

namespace engine {

std::shared_ptr<RenderTarget> RenderTarget::Create(int width, int height) {
    if (!RenderDevice::HasCurrent() || width <= 0 || height <= 0) {
        Debug::LogWarning("RenderTarget: no device, or a bad size");
        return nullptr;
    }
    RenderDevice& device = RenderDevice::Current();
    SDL_Texture* native = SDL_CreateTexture(device.NativeRenderer(), SDL_PIXELFORMAT_ARGB8888,
                                            SDL_TEXTUREACCESS_TARGET, width, height);
    if (!native) {
        Debug::LogWarning(std::string("RenderTarget: cannot make one: ") + SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureBlendMode(native, SDL_BLENDMODE_BLEND);
    TexturePtr texture(new Texture(width, height, {}));
    texture->_native = native;
    texture->_nativeDevice = device.Serial();
    auto target = std::shared_ptr<RenderTarget>(new RenderTarget(std::move(texture)));

    // SDL does not define what a new target texture holds, so it is cleared before anyone can draw
    // it or read it.
    RenderTarget* previous = device.BoundTarget();
    device.BindTarget(target.get());
    device.Clear(Color::Clear());
    device.BindTarget(previous);
    return target;
}

std::vector<std::uint8_t> RenderTarget::ReadPixels() const {
    if (!RenderDevice::HasCurrent() || !_texture->Native()) return {};
    RenderDevice& device = RenderDevice::Current();
    RenderTarget* previous = device.BoundTarget();
    device.BindTarget(const_cast<RenderTarget*>(this));
    // If the bind did not take, a read would return some other target's pixels, so the result
    // stays empty instead.
    auto pixels = device.BoundTarget() == this ? device.ReadTargetPixels() : std::vector<std::uint8_t>{};
    device.BindTarget(previous);
    return pixels;
}

SpritePtr RenderTarget::ToSprite(float pixelsPerUnit, Vector2 pivot) const {
    auto pixels = ReadPixels();
    if (pixels.empty()) return nullptr;
    // Built from the pixels just read, so later drawing into this target does not change the
    // sprite.
    auto texture = Texture::FromRgba(Width(), Height(), std::move(pixels));
    if (!texture) return nullptr;
    return std::make_shared<Sprite>(texture, Rect{0, 0, float(Width()), float(Height())}, pixelsPerUnit,
                                    pivot);
}

} // namespace engine
