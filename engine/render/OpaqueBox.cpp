/*
 * Grows half-open bounds from the centre of the texture's kept pixels, fixing the width before
 * seeking the height, so the box need not be the largest opaque one.
 */
#include "engine/render/OpaqueBox.h"

#include <cstring>

namespace engine {

namespace {
constexpr std::uint8_t OPAQUE = 255;

struct KeptAlpha {
    const std::uint8_t* rgba;
    int width;
    // Four bytes a pixel, alpha last: with width 5, pixel (2, 1) has its alpha at (5 + 2) * 4 + 3
    // = 31.
    bool At(int x, int y) const { return rgba[(static_cast<std::size_t>(y) * width + x) * 4 + 3] == OPAQUE; }
    bool Row(int y, int from, int to) const {
        for (int x = from; x < to; ++x)
            if (!At(x, y)) return false;
        return true;
    }
};
} // namespace

Texture::Region OpaqueBox(const Texture& texture) {
    const Texture::Region kept = texture.Kept();
    if (!texture.HasPixels() || kept.w <= 0 || kept.h <= 0) return {};
    const KeptAlpha alpha{texture.Pixels().data(), kept.w};
    const int cx = kept.w / 2, cy = kept.h / 2;
    if (!alpha.At(cx, cy)) return {};
    int left = cx, right = cx + 1;
    while (left > 0 && alpha.At(left - 1, cy))
        --left;
    while (right < kept.w && alpha.At(right, cy))
        ++right;
    int top = cy, bottom = cy + 1;
    while (top > 0 && alpha.Row(top - 1, left, right))
        --top;
    while (bottom < kept.h && alpha.Row(bottom, left, right))
        ++bottom;
    // Moves the bounds from the kept region to the whole picture: kept.x 10, left 2 and right 8
    // give x 12, w 6.
    return {kept.x + left, kept.y + top, right - left, bottom - top};
}

} // namespace engine
