#include "engine/render/Sprite.h"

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

} // namespace engine
