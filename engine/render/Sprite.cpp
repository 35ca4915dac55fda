#include "engine/render/Sprite.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Texture.h"

namespace engine {

Sprite::Sprite(std::shared_ptr<Texture> texture, Rect pixelRect, float pixelsPerUnit, Vector2 pivot,
               std::string name)
    : _texture(std::move(texture)), _pixelRect(pixelRect),
      _pixelsPerUnit(pixelsPerUnit > 0 ? pixelsPerUnit : 128), _pivot(pivot), _name(std::move(name)) {}

SpritePtr Sprite::Deferred(std::function<Parts()> prepare, Vector2 pivot, std::string name, Parts size) {
    auto sprite =
        std::make_shared<Sprite>(nullptr, size.pixelRect, size.pixelsPerUnit, pivot, std::move(name));
    sprite->_sizeKnown = size.pixelRect.width > 0 && size.pixelRect.height > 0;
    sprite->_prepare = std::move(prepare);
    return sprite;
}

SpritePtr Sprite::Deferred(std::function<Parts()> prepare, Vector2 pivot, std::string name) {
    return Deferred(std::move(prepare), pivot, std::move(name), Parts{nullptr, Rect{}, 128});
}

void Sprite::Prepare() const {
    // Taken first: nothing the parts' making reads of this sprite may start it again.
    auto prepare = std::move(_prepare);
    _prepare = nullptr;
    Parts parts = prepare();
    // A picture that failed keeps the size it was given, and draws nothing.
    if (!parts.texture && _sizeKnown) return;
    _texture = std::move(parts.texture);
    _pixelRect = parts.pixelRect;
    _pixelsPerUnit = parts.pixelsPerUnit > 0 ? parts.pixelsPerUnit : 128;
}

std::uint8_t Sprite::AlphaAt(Vector2 local) const {
    Ready();
    if (!_texture) return 0;
    float px = _pivot.x * _pixelRect.width + local.x * _pixelsPerUnit;
    float pyUp = _pivot.y * _pixelRect.height + local.y * _pixelsPerUnit;
    float py = _pixelRect.height - pyUp; // texture rows run top to bottom
    if (px < 0 || py < 0 || px >= _pixelRect.width || py >= _pixelRect.height) return 0;
    return _texture->AlphaAt(static_cast<int>(_pixelRect.x) + static_cast<int>(std::floor(px)),
                             static_cast<int>(_pixelRect.y) + static_cast<int>(std::floor(py)));
}

Rect Sprite::VisibleRect() const {
    Ready();
    if (_visible.width >= 0) return _visible;
    _visible = {0, 0, _pixelRect.width, _pixelRect.height};
    if (!_texture || !_texture->HasPixels()) return _visible;
    int x0 = static_cast<int>(_pixelRect.x), y0 = static_cast<int>(_pixelRect.y);
    int w = static_cast<int>(_pixelRect.width), h = static_cast<int>(_pixelRect.height);
    // The region may reach past the texture; only the pixels inside it can be visible.
    x0 = std::max(x0, 0), y0 = std::max(y0, 0);
    int x1 = std::min(static_cast<int>(_pixelRect.x) + w, _texture->Width());
    int y1 = std::min(static_cast<int>(_pixelRect.y) + h, _texture->Height());
    const std::uint8_t* pixels = _texture->Pixels().data();
    const int offsetX = x0 - static_cast<int>(_pixelRect.x), offsetY = y0 - static_cast<int>(_pixelRect.y);
    int minX = w, minY = h, maxX = -1, maxY = -1;
    for (int y = y0; y < y1; ++y) {
        const std::uint8_t* row = pixels + (static_cast<std::size_t>(y) * _texture->Width()) * 4 + 3;
        // Only the columns outside what is known visible need looking at, from each end of the row.
        int first = -1, last = -1;
        for (int x = x0; x < x1; ++x)
            if (row[static_cast<std::size_t>(x) * 4]) {
                first = x;
                break;
            }
        if (first < 0) continue;
        for (int x = x1 - 1; x >= first; --x)
            if (row[static_cast<std::size_t>(x) * 4]) {
                last = x;
                break;
            }
        int ry = y - y0 + offsetY;
        minX = std::min(minX, first - x0 + offsetX), maxX = std::max(maxX, last - x0 + offsetX);
        minY = std::min(minY, ry), maxY = std::max(maxY, ry);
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
