#include "game/core/ColorPicker.h"

#include "engine/core/Log.h"
#include "game/core/ColorText.h"

namespace Vestiary {

namespace {

void ReadColorInto(std::string_view rgb, engine::Color& target) {
    if (auto color = ColorFromText(rgb))
        target = *color;
    else
        engine::Debug::LogError("Save Color Failed");
}

} // namespace

void ColorPicker::Awake() {
    _selectColor = engine::Color::White();
}

void ColorPicker::SetRGB(std::string_view rgb) {
    ReadColorInto(rgb, _selectColor);
}

void ColorPicker::SetRGBForSkin(std::string_view rgb) {
    ReadColorInto(rgb, _colorSkin);
}

void ColorPicker::TogglePanel(bool isEnable) {
    SetActiveScrollRect(isEnable);
}

void ColorPicker::SetActiveScrollRect(bool isEnable) {
    if (auto* panel = _scrollRect.Get()) panel->SetActive(isEnable);
}

} // namespace Vestiary
