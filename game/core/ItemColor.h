#pragma once
// ItemColor: one swatch of the hair colour palette. A tap on a palette swatch recolours the hair; the
// custom swatch (the last one) opens the RGB dialog instead.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"

namespace engine {
class GameObject;
class Image;
} // namespace engine

namespace Vestiary {

class ItemColor : public engine::Component {
public:
    engine::Ref<engine::Image> _image;
    engine::Ref<engine::GameObject> _selected; // shown while this swatch's colour is the hair's; may be unset
    engine::Color _color = engine::Color::White();
    bool _isColorGPR = false;

    engine::Color Color() const { return _color; }

    void InitColor(engine::Color color, bool isColorGPR);
    void SetImage(engine::SpritePtr sprite);
    void SetSelected(bool selected);
    void OnclickColor();
};

} // namespace Vestiary
