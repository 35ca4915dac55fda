#pragma once
// SpriteRenderer: draws one sprite in world space at its object's transform, tinted by a colour.
// Draw order: cameras draw the layers they are set to show; within them, lower SortingOrder first, ties
// in scene order. An inactive object, a disabled renderer or a null sprite draws nothing.
// The sprite's pivot sits at the object's world position; world scale sizes it (a negative scale
// mirrors it) and the world rotation about Z turns it.
#include "engine/core/Math.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace engine {

class SpriteRenderer : public Renderer {
public:
    const SpritePtr& GetSprite() const { return _sprite; }
    void SetSprite(SpritePtr sprite) { _sprite = std::move(sprite); }
    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    bool FlipX() const { return _flipX; }
    void SetFlipX(bool flip) { _flipX = flip; }
    bool FlipY() const { return _flipY; }
    void SetFlipY(bool flip) { _flipY = flip; }

    // World-space bounds of the drawn picture (axis-aligned, y up: (x, y) is the lower-left corner),
    // empty without a sprite.
    Rect WorldBounds() const;
    // The same for the part of the picture holding visible pixels (Sprite::VisibleRect); empty when none
    // is visible.
    Rect VisibleWorldBounds() const;
    // The point in sprite-local world units (origin at the pivot, y up, flips undone) under a world
    // point; colliders shaped from the picture test its alpha there.
    Vector2 WorldToSpriteLocal(Vector3 world) const;

    void Draw(RenderDevice& device, const Camera& camera) override;

private:
    Rect LocalToWorldBounds(float x0, float x1, float y0, float y1) const;

    SpritePtr _sprite;
    Color _color = Color::White();
    bool _flipX = false;
    bool _flipY = false;
};

} // namespace engine
