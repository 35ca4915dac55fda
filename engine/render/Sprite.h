#pragma once
// Sprite: a picture ready to draw: a texture region, its size in pixels and its pixels-per-unit, which
// fixes its size in world units (pixels / pixelsPerUnit) and a pivot (0..1 of its size, x right and y up
// from the bottom-left corner; default centre).
// Sprites are shared (std::shared_ptr<Sprite>) between renderers, thumbnails and the picture cache.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class Texture; // pixels kept for drawing and for alpha tests; engine/render/Texture.h

class Sprite {
public:
    Sprite(std::shared_ptr<Texture> texture, Rect pixelRect, float pixelsPerUnit,
           Vector2 pivot = {0.5f, 0.5f}, std::string name = {});

    const std::shared_ptr<Texture>& GetTexture() const { return _texture; }
    Rect PixelRect() const { return _pixelRect; } // region of the texture, in pixels
    float PixelsPerUnit() const { return _pixelsPerUnit; }
    Vector2 Pivot() const { return _pivot; }
    Vector2 WorldSize() const {
        return {_pixelRect.width / _pixelsPerUnit, _pixelRect.height / _pixelsPerUnit};
    }
    const std::string& Name() const { return _name; } // the asset path it was loaded from, when any

    // Alpha (0..255) of the pixel under a point given in sprite-local world units (origin at the pivot);
    // 0 outside the picture. Colliders shaped from the picture use it.
    std::uint8_t AlphaAt(Vector2 local) const;

    // The part of PixelRect holding any visible pixel (alpha > 0), relative to PixelRect's top-left; the
    // whole rect when the texture keeps no pixels. Drawing skips the rest. Worked out on first use.
    Rect VisibleRect() const;

private:
    std::shared_ptr<Texture> _texture;
    Rect _pixelRect;
    float _pixelsPerUnit;
    Vector2 _pivot;
    std::string _name;
    mutable Rect _visible{-1, -1, -1, -1}; // not yet worked out
};

using SpritePtr = std::shared_ptr<Sprite>;

// The visible part of sprite as a sprite of its own (the same texture, pixels per unit and name, pivot
// centred), for showing what a picture draws rather than its whole canvas; sprite itself when all of it
// is visible or none is, and null for null.
SpritePtr CropToVisible(const SpritePtr& sprite);

} // namespace engine
