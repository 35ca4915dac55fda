#include "engine/render/Sprite.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Texture.h"

namespace engine {

Sprite::Sprite(std::shared_ptr<Texture> texture, Rect pixelRect, float pixelsPerUnit, Vector2 pivot,
               std::string name)
    : _texture(std::move(texture)), _pixelRect(pixelRect),
      _pixelsPerUnit(pixelsPerUnit > 0 ? pixelsPerUnit : 128), _pivot(pivot), _name(std::move(name)) {}

std::uint8_t Sprite::AlphaAt(Vector2 local) const {
    if (!_texture) return 0;
    float px = _pivot.x * _pixelRect.width + local.x * _pixelsPerUnit;
    float pyUp = _pivot.y * _pixelRect.height + local.y * _pixelsPerUnit;
    float py = _pixelRect.height - pyUp; // texture rows run top to bottom
    if (px < 0 || py < 0 || px >= _pixelRect.width || py >= _pixelRect.height) return 0;
    return _texture->AlphaAt(static_cast<int>(_pixelRect.x) + static_cast<int>(std::floor(px)),
                             static_cast<int>(_pixelRect.y) + static_cast<int>(std::floor(py)));
}

Rect Sprite::VisibleRect() const {
    if (_visible.width >= 0) return _visible;
    _visible = {0, 0, _pixelRect.width, _pixelRect.height};
    if (!_texture || !_texture->HasPixels()) return _visible;
    int x0 = static_cast<int>(_pixelRect.x), y0 = static_cast<int>(_pixelRect.y);
    int w = static_cast<int>(_pixelRect.width), h = static_cast<int>(_pixelRect.height);
    int minX = w, minY = h, maxX = -1, maxY = -1;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (_texture->AlphaAt(x0 + x, y0 + y) != 0) {
                minX = std::min(minX, x), maxX = std::max(maxX, x);
                minY = std::min(minY, y), maxY = std::max(maxY, y);
            }
    _visible = maxX < 0 ? Rect{0, 0, 0, 0}
                        : Rect{float(minX), float(minY), float(maxX - minX + 1), float(maxY - minY + 1)};
    return _visible;
}

SpritePtr CropToVisible(const SpritePtr& sprite) {
    if (!sprite) return nullptr;
    Rect visible = sprite->VisibleRect();
    Rect whole = sprite->PixelRect();
    if (visible.width <= 0 || visible.height <= 0 ||
        (visible.width == whole.width && visible.height == whole.height))
        return sprite;
    return std::make_shared<Sprite>(
        sprite->GetTexture(), Rect{whole.x + visible.x, whole.y + visible.y, visible.width, visible.height},
        sprite->PixelsPerUnit(), Vector2{0.5f, 0.5f}, sprite->Name());
}

} // namespace engine
