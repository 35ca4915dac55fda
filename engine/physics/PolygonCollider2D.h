#pragma once
// PolygonCollider2D: a 2D hit shape taken from a picture's outline. When it is added (Awake) it takes
// the sprite of the SpriteRenderer on its object; a point is inside where that picture's alpha is above
// AlphaThreshold, through the object's world transform as the renderer draws it (flips included).
// Changing the renderer's sprite later does not change the shape: call Rebuild, or destroy the collider
// and add a new one, as the placed objects do when they are set up.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Sprite.h"

namespace engine {

class SpriteRenderer;

class PolygonCollider2D : public Component {
public:
    static constexpr std::uint8_t DEFAULT_ALPHA_THRESHOLD = 25; // about 10 % opacity

    // Takes the shape again from the renderer's current sprite.
    void Rebuild();
    const SpritePtr& Shape() const { return _shape; }

    std::uint8_t AlphaThreshold() const { return _alphaThreshold; }
    void SetAlphaThreshold(std::uint8_t threshold) { _alphaThreshold = threshold; }

    // True when the world point (z ignored) falls on a solid pixel of the shape. False without a shape,
    // without a renderer, or when the collider or its object is not active and enabled.
    bool OverlapPoint(Vector2 worldPoint) const;

    // The renderer that draws this object (draw order of hits); null when there is none.
    SpriteRenderer* Renderer() const;

protected:
    void Awake() override;

private:
    SpritePtr _shape;
    std::uint8_t _alphaThreshold = DEFAULT_ALPHA_THRESHOLD;
};

} // namespace engine
