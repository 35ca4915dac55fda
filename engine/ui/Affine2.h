#pragma once
// A 2D scale-then-translate map, the only placement UI elements need (rotation is not used by the UI).
#include "engine/core/Math.h"

namespace engine {

struct Affine2 {
    Vector2 scale{1, 1};
    Vector2 offset{0, 0};

    constexpr Vector2 Apply(Vector2 p) const { return {offset.x + scale.x * p.x, offset.y + scale.y * p.y}; }
    // Inverse map; a zero scale axis maps everything to the offset.
    constexpr Vector2 Unapply(Vector2 p) const {
        return {scale.x != 0 ? (p.x - offset.x) / scale.x : 0, scale.y != 0 ? (p.y - offset.y) / scale.y : 0};
    }
    // this after inner: first inner, then this.
    constexpr Affine2 operator*(const Affine2& inner) const {
        return {{scale.x * inner.scale.x, scale.y * inner.scale.y}, Apply(inner.offset)};
    }
    // The rectangle covered by mapping r (y-up rectangles: x, y is the lower-left corner).
    constexpr Rect ApplyRect(Rect r) const {
        Vector2 a = Apply({r.x, r.y});
        Vector2 b = Apply({r.x + r.width, r.y + r.height});
        float x0 = a.x < b.x ? a.x : b.x, y0 = a.y < b.y ? a.y : b.y;
        float x1 = a.x < b.x ? b.x : a.x, y1 = a.y < b.y ? b.y : a.y;
        return {x0, y0, x1 - x0, y1 - y0};
    }
};

} // namespace engine
