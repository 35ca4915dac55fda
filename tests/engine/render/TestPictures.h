#pragma once
// Small pictures and pixel probes shared by the render and physics tests.
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

namespace testing_pictures {

struct Rgba {
    std::uint8_t r, g, b, a;
    bool operator==(const Rgba&) const = default;
};

// A width x height picture whose pixel (x, y) (y from the top) is colour(x, y).
inline engine::SpritePtr MakeSprite(int width, int height, float pixelsPerUnit,
                                    const std::function<Rgba(int, int)>& colour) {
    std::vector<std::uint8_t> pixels;
    pixels.reserve(static_cast<std::size_t>(width) * height * 4);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            Rgba c = colour(x, y);
            pixels.insert(pixels.end(), {c.r, c.g, c.b, c.a});
        }
    auto texture = engine::Texture::FromRgba(width, height, std::move(pixels));
    texture->SetSmooth(false);
    return std::make_shared<engine::Sprite>(texture, engine::Rect{0, 0, float(width), float(height)},
                                            pixelsPerUnit);
}

inline engine::SpritePtr SolidSprite(int width, int height, float pixelsPerUnit, Rgba colour) {
    return MakeSprite(width, height, pixelsPerUnit, [colour](int, int) { return colour; });
}

// The same picture with its texture trimmed to its visible part (Texture::Trim).
inline engine::SpritePtr TrimmedCopy(const engine::SpritePtr& sprite) {
    const engine::Texture& texture = *sprite->GetTexture();
    auto trimmed = engine::Texture::FromTrimmed(engine::Texture::Trim(
        texture.Pixels().data(), texture.Width() * 4, texture.Width(), texture.Height()));
    trimmed->SetSmooth(texture.Smooth());
    return std::make_shared<engine::Sprite>(trimmed, sprite->PixelRect(), sprite->PixelsPerUnit(),
                                            sprite->Pivot());
}

// Pixel (x, y) of RGBA8 rows of the given width.
inline Rgba PixelAt(const std::vector<std::uint8_t>& pixels, int width, int x, int y) {
    std::size_t i = (static_cast<std::size_t>(y) * width + x) * 4;
    return {pixels[i], pixels[i + 1], pixels[i + 2], pixels[i + 3]};
}

} // namespace testing_pictures
