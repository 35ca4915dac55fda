#pragma once
// RenderTarget: an off-screen picture that cameras (Camera::SetTargetTexture) or direct drawing can
// render into, then read back to pixels or turn into a Sprite. It lives on the device that made it.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

namespace engine {

class RenderTarget {
public:
    // A width x height target, cleared to transparent. Null, with a warning, without a device or on failure.
    static std::shared_ptr<RenderTarget> Create(int width, int height);

    int Width() const { return _texture->Width(); }
    int Height() const { return _texture->Height(); }
    const TexturePtr& GetTexture() const { return _texture; }

    // RGBA8 pixels, rows top to bottom; empty when the device is gone or the read fails.
    std::vector<std::uint8_t> ReadPixels() const;
    // A new picture holding a copy of the current pixels (null when the read fails).
    SpritePtr ToSprite(float pixelsPerUnit, Vector2 pivot = {0.5f, 0.5f}) const;

private:
    explicit RenderTarget(TexturePtr texture) : _texture(std::move(texture)) {}
    TexturePtr _texture;
};

using RenderTargetPtr = std::shared_ptr<RenderTarget>;

} // namespace engine
