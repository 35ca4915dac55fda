/*
 * A rectangle of a texture with a scale and a pivot, whose picture may be made late. Deferred
 * stores a callback, and Prepare runs it to fill in the texture, rectangle and scale. AlphaAt and
 * VisibleRect call Ready before they read those fields. VisibleRect keeps its answer in the
 * sprite, and CropToVisible uses it to build a smaller sprite on the same texture.
 */
#include "engine/render/Sprite.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Texture.h"

namespace engine {

// A zero, negative or NaN scale becomes 128, as it does in Prepare.
Sprite::Sprite(std::shared_ptr<Texture> texture, Rect pixelRect, float pixelsPerUnit, Vector2 pivot,
               std::string name)
    : _texture(std::move(texture)), _pixelRect(pixelRect),
      _pixelsPerUnit(pixelsPerUnit > 0 ? pixelsPerUnit : 128), _pivot(pivot), _name(std::move(name)) {}

SpritePtr Sprite::Deferred(std::function<Parts()> prepare, Vector2 pivot, std::string name, Parts size) {
    auto sprite =
        std::make_shared<Sprite>(nullptr, size.pixelRect, size.pixelsPerUnit, pivot, std::move(name));
    // Both sides must be positive for the size to count as known; Prepare relies on this when no
    // texture comes back.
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
    // A moved-from std::function may still hold a target, so it is emptied explicitly.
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
    // The point is measured from the pivot, with y upward. For a 100 x 50 rectangle, pivot (0.5,
    // 0.5) and scale 100, local (0.25, 0.1) gives px 75, pyUp 35 and so py 15.
    float px = _pivot.x * _pixelRect.width + local.x * _pixelsPerUnit;
    float pyUp = _pivot.y * _pixelRect.height + local.y * _pixelsPerUnit;
    float py = _pixelRect.height - pyUp; // texture rows run top to bottom
    // The right and bottom edges are exclusive, so a neighbouring picture in the same texture is
    // not read.
    if (px < 0 || py < 0 || px >= _pixelRect.width || py >= _pixelRect.height) return 0;
    return _texture->AlphaAt(static_cast<int>(_pixelRect.x) + static_cast<int>(std::floor(px)),
                             static_cast<int>(_pixelRect.y) + static_cast<int>(std::floor(py)));
}

Rect Sprite::VisibleRect() const {
    Ready();
    // A negative width means not yet worked out; a fully clear picture stores width 0 and is not
    // scanned again.
    if (_visible.width >= 0) return _visible;
    _visible = {0, 0, _pixelRect.width, _pixelRect.height};
    if (!_texture || !_texture->HasPixels()) return _visible;
    const int rx = static_cast<int>(_pixelRect.x), ry = static_cast<int>(_pixelRect.y);
    const int w = static_cast<int>(_pixelRect.width), h = static_cast<int>(_pixelRect.height);
    // Only the kept pixels inside the region can be visible.
    const Texture::Region kept = _texture->Kept();
    const int x0 = std::max(rx, kept.x), y0 = std::max(ry, kept.y);
    const int x1 = std::min(rx + w, kept.x + kept.w), y1 = std::min(ry + h, kept.y + kept.h);
    // A region holding all of a trimmed picture's kept pixels shows the box its trimming found.
    if (x0 == kept.x && y0 == kept.y && x1 == kept.x + kept.w && y1 == kept.y + kept.h)
        if (auto box = _texture->TrimmedVisibleBox()) {
            _visible = box->w <= 0
                           ? Rect{0, 0, 0, 0}
                           : Rect{float(box->x - rx), float(box->y - ry), float(box->w), float(box->h)};
            return _visible;
        }
    const std::uint8_t* pixels = _texture->Pixels().data();
    const std::size_t pitch = static_cast<std::size_t>(kept.w) * 4;
    int minX = w, minY = h, maxX = -1, maxY = -1;
    for (int y = y0; y < y1; ++y) {
        // Rows are counted from the top of the kept pixels, not of the texture; alpha is the
        // fourth byte of each pixel.
        const std::uint8_t* alpha = pixels + (y - kept.y) * pitch + 3;
        auto visible = [&](int x) { return alpha[static_cast<std::size_t>(x - kept.x) * 4] != 0; };
        // Only the columns outside what is known visible need looking at, from each end of the row.
        int first = x0;
        while (first < x1 && !visible(first))
            ++first;
        if (first == x1) continue;
        int last = x1 - 1;
        while (last > first && !visible(last))
            --last;
        minX = std::min(minX, first - rx), maxX = std::max(maxX, last - rx);
        minY = std::min(minY, y - ry), maxY = std::max(maxY, y - ry);
    }
    // Both ends are inclusive, hence the + 1: columns 3 to 7 give width 5. maxX is still -1 if no
    // visible pixel was found.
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
    // The pivot becomes the centre of the cropped rectangle; the old one is not carried over.
    return std::make_shared<Sprite>(
        sprite->GetTexture(), Rect{whole.x + visible.x, whole.y + visible.y, visible.width, visible.height},
        sprite->PixelsPerUnit(), Vector2{0.5f, 0.5f}, sprite->Name());
}

} // namespace engine
