/*
 * Builds the hair swatches and keeps the selected colour, the mark on the swatches and the doll's
 * hair in step. SetPalette stores the wiring and then makes the swatches from it. SelectColor and
 * SetCustomColor both end in SetGameColor, which stores the colour, moves the mark and recolours
 * the doll. SetRGB stops after the mark, and the skin colour is only stored.
 */
#include "game/core/ColorPicker.h"

#include <string>

#include "engine/core/Log.h"
#include "game/core/ColorText.h"
#include "game/core/ItemColor.h"
#include "game/core/ModelController.h"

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
    MarkSelected();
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

void ColorPicker::SetPalette(Palette palette) {
    _palette = std::move(palette);
    InitColor();
}

// Swatches are appended to itemColors, and earlier entries stay. Without a content transform
// nothing is made.
void ColorPicker::InitColor() {
    engine::Transform* content = _palette.content.Get();
    if (!content) return;
    for (std::size_t i = 0; i < _palette.colors.size(); ++i) {
        ItemColor* swatch = _palette.templateItemColor.Instantiate<ItemColor>();
        if (!swatch) {
            engine::Debug::LogError("ColorPicker: the swatch template makes no ItemColor");
            return;
        }
        swatch->GetGameObject().SetName("Swatch" + std::to_string(i)); // for scripts
        swatch->GetGameObject().SetActive(true);
        swatch->GetTransform().SetParent(content, false);
        swatch->GetTransform().SetLocalScale(engine::Vector3::One());
        // With five colours, index 4 is the custom swatch; a palette of one colour holds only that
        // one.
        const bool isCustom = i + 1 == _palette.colors.size();
        swatch->InitColor(_palette.colors[i], isCustom);
        if (isCustom) swatch->SetImage(_palette.spriteRGB);
        itemColors.push_back(swatch->AsRef<ItemColor>());
    }
    MarkSelected();
}

void ColorPicker::MarkSelected() {
    // A palette colour marks its swatch, the custom dialog's colour the custom swatch; the untinted
    // hair of a new doll marks none.
    const bool custom = _selectColor == _customColor;
    // The loop has no break, so the last match wins. _customColor starts clear and _selectColor
    // white, so the custom swatch stays unmarked until the two agree.
    ItemColor* marked = nullptr;
    for (const engine::Ref<ItemColor>& ref : itemColors)
        if (ItemColor* swatch = ref.Get())
            if (swatch->_isColorGPR ? custom : swatch->Color() == _selectColor) marked = swatch;
    // Sets every living swatch, not just the marked one, so the former mark is cleared; with
    // marked null all are cleared.
    for (const engine::Ref<ItemColor>& ref : itemColors)
        if (ItemColor* swatch = ref.Get()) swatch->SetSelected(swatch == marked);
}

void ColorPicker::SelectColor(const ItemColor& itemColor) {
    SetGameColor(itemColor.Color());
}

void ColorPicker::SetGameColor(engine::Color color) {
    _selectColor = color;
    MarkSelected();
    if (ModelController* model = _palette.model.Get()) model->UpdateHairColor(_selectColor);
}

void ColorPicker::SetCustomColor(engine::Color color) {
    // Stored first because SetGameColor runs MarkSelected, which compares the selection with
    // _customColor.
    _customColor = color;
    SetGameColor(color);
}

void ColorPicker::OpenCustomColor() {
    // Calling an empty std::function would throw, hence the test.
    if (_palette.openCustomColor) _palette.openCustomColor();
}

} // namespace Vestiary
