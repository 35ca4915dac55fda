#include "app/DemoPictures.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "engine/render/Texture.h"

namespace DemoPictures {

namespace {

// Distance inside the shape's edge, in pixels (negative outside), for a point relative to the centre.
float Inside(Shape shape, float x, float y, float radius) {
    switch (shape) {
    case Shape::Disc:
        return radius - std::hypot(x, y);
    case Shape::Square:
        return radius - std::max(std::abs(x), std::abs(y));
    case Shape::Triangle: {
        // Upward equilateral triangle: the smallest distance to its three edges.
        const float s = std::sqrt(3.0f) / 2;
        float bottom = y + radius / 2;
        float left = s * x - 0.5f * y + radius / 2;
        float right = -s * x - 0.5f * y + radius / 2;
        return std::min({bottom, left, right});
    }
    case Shape::Star: {
        float angle = std::atan2(y, x);
        float wave = 0.5f + 0.5f * std::cos(5 * (angle - std::numbers::pi_v<float> / 2));
        return radius * (0.55f + 0.45f * wave) - std::hypot(x, y);
    }
    }
    return -1;
}

std::uint8_t Channel(float value) {
    return static_cast<std::uint8_t>(std::lround(engine::Clamp01(value) * 255));
}

} // namespace

engine::SpritePtr Make(Shape shape, int size, engine::Color color, float pixelsPerUnit) {
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(size) * size * 4, 0);
    const float centre = size / 2.0f, radius = size / 2.0f - 1;
    const float rim = std::max(2.0f, size / 16.0f);
    for (int row = 0; row < size; ++row) {
        for (int col = 0; col < size; ++col) {
            // y up, so the triangle and star point to the top of the picture.
            float inside = Inside(shape, col + 0.5f - centre, centre - (row + 0.5f), radius);
            if (inside <= -0.5f) continue;
            float shade = inside < rim ? 0.6f : 1.0f;
            std::uint8_t* p = &rgba[(static_cast<std::size_t>(row) * size + col) * 4];
            p[0] = Channel(color.r * shade);
            p[1] = Channel(color.g * shade);
            p[2] = Channel(color.b * shade);
            p[3] = Channel(color.a * std::min(1.0f, inside + 0.5f)); // one pixel of edge smoothing
        }
    }
    auto texture = engine::Texture::FromRgba(size, size, std::move(rgba));
    if (!texture) return nullptr;
    return std::make_shared<engine::Sprite>(texture, engine::Rect{0, 0, float(size), float(size)},
                                            pixelsPerUnit);
}

} // namespace DemoPictures
