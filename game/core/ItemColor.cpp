/*
 * Paints one palette swatch and passes its tap to the shared ColorPicker; a setter whose target
 * reference is unset leaves the screen unchanged.
 */
#include "game/core/ItemColor.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "game/core/ColorPicker.h"

namespace Vestiary {

void ItemColor::InitColor(engine::Color color, bool isColorGPR) {
    // Kept even without an image, so Color() still answers.
    _color = color;
    if (engine::Image* image = _image.Get()) image->SetColor(color);
    _isColorGPR = isColorGPR;
}

void ItemColor::SetImage(engine::SpritePtr sprite) {
    if (engine::Image* image = _image.Get()) image->SetSprite(std::move(sprite));
}

void ItemColor::SetSelected(bool selected) {
    if (engine::GameObject* mark = _selected.Get()) mark->SetActive(selected);
}

void ItemColor::OnclickColor() {
    ColorPicker* picker = ColorPicker::Instance();
    if (!picker) return;
    // Written on both paths, so a palette tap also puts the flag back to false.
    picker->isRGB = _isColorGPR;
    if (_isColorGPR)
        picker->OpenCustomColor();
    else
        picker->SelectColor(*this);
}

} // namespace Vestiary
