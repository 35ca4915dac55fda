#pragma once
// Sprite: a picture ready to draw: a texture region, its size in pixels and its pixels-per-unit, which
// fixes its size in world units (pixels / pixelsPerUnit) and a pivot (0..1 of its size, x right and y up
// from the bottom-left corner; default centre).
// Sprites are shared (std::shared_ptr<Sprite>) between renderers, thumbnails and the picture cache.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class Texture; // pixels kept for drawing and for alpha tests; engine/render/Texture.h

class Sprite;
using SpritePtr = std::shared_ptr<Sprite>;

class Sprite {
public:
    Sprite(std::shared_ptr<Texture> texture, Rect pixelRect, float pixelsPerUnit,
           Vector2 pivot = {0.5f, 0.5f}, std::string name = {});

    // What a sprite being prepared elsewhere (a picture still rasterising) turns out to be; a null texture
    // for a picture that failed, which then draws nothing.
    struct Parts {
        std::shared_ptr<Texture> texture;
        Rect pixelRect;
        float pixelsPerUnit = 128;
    };
    // A sprite whose parts are asked of prepare the first time they are needed (prepare may wait for them
    // then). When size gives a pixel rect and pixels-per-unit ahead (its texture null), the sprite's size
    // is answered from it without waiting, and the texture alone is prepared at its first use; the parts
    // prepared win where they differ. Main thread only, like every sprite.
    static SpritePtr Deferred(std::function<Parts()> prepare, Vector2 pivot, std::string name, Parts size);
    static SpritePtr Deferred(std::function<Parts()> prepare, Vector2 pivot, std::string name);

    // Whether the parts are there: a deferred sprite answers false until it is first used.
    bool IsPrepared() const { return !_prepare; }
    const std::shared_ptr<Texture>& GetTexture() const {
        Ready();
        return _texture;
    }
    Rect PixelRect() const { // region of the texture, in pixels
        ReadySize();
        return _pixelRect;
    }
    float PixelsPerUnit() const {
        ReadySize();
        return _pixelsPerUnit;
    }
    Vector2 Pivot() const { return _pivot; }
    Vector2 WorldSize() const {
        ReadySize();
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
    void Ready() const {
        if (_prepare) Prepare();
    }
    void ReadySize() const {
        if (_prepare && !_sizeKnown) Prepare();
    }
    void Prepare() const;

    mutable std::function<Parts()> _prepare; // set until a deferred sprite has its parts
    bool _sizeKnown = false;                 // a deferred sprite's size was given ahead
    mutable std::shared_ptr<Texture> _texture;
    mutable Rect _pixelRect;
    mutable float _pixelsPerUnit;
    Vector2 _pivot;
    std::string _name;
    mutable Rect _visible{-1, -1, -1, -1}; // not yet worked out
};

// The visible part of sprite as a sprite of its own (the same texture, pixels per unit and name, pivot
// centred), for showing what a picture draws rather than its whole canvas; sprite itself when all of it
// is visible or none is, and null for null.
SpritePtr CropToVisible(const SpritePtr& sprite);

} // namespace engine
