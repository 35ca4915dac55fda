#pragma once
// SpriteRenderer: draws one sprite in world space at its object's transform, tinted by a colour.
// Draw order: cameras draw the layers they are set to show; within them, lower SortingOrder first, ties
// in scene order. An inactive object, a disabled renderer or a null sprite draws nothing.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Sprite.h"

namespace engine {

class SpriteRenderer : public Component {
public:
    const SpritePtr& GetSprite() const { return _sprite; }
    void SetSprite(SpritePtr sprite) { _sprite = std::move(sprite); }
    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }
    bool FlipX() const { return _flipX; }
    void SetFlipX(bool flip) { _flipX = flip; }

    // World-space bounds of the drawn picture (axis-aligned), empty without a sprite.
    Rect WorldBounds() const;

private:
    SpritePtr _sprite;
    Color _color = Color::White();
    int _sortingOrder = 0;
    bool _flipX = false;
};

} // namespace engine
