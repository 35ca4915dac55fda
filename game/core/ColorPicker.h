#pragma once
// ColorPicker: the scene singleton that holds the colours the doll, the save flow and the doll loader
// share — the selected hair colour, the last custom colour and the skin colour — with the custom-colour
// mode flag, and shows or hides the colour panel. The palette and the RGB dialog build on it.
#include <functional>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Singleton.h"
#include "engine/core/Template.h"
#include "engine/render/Sprite.h"

namespace Vestiary {

class ItemColor;
class ModelController;

class ColorPicker : public engine::Singleton<ColorPicker> {
public:
    engine::Color SelectedColor() const { return _selectColor; }
    engine::Color CustomColor() const { return _customColor; }
    engine::Color ColorSkin() const { return _colorSkin; }

    void SetColorSkin(engine::Color color) { _colorSkin = color; }
    // Read the stored text form (ColorText.h) into SelectedColor / ColorSkin. A text that does not parse
    // logs the error "Save Color Failed" and keeps the old value. The hair is not recoloured here.
    void SetRGB(std::string_view rgb);
    void SetRGBForSkin(std::string_view rgb);

    // Both set the colour panel's active flag (no panel wired: nothing happens).
    void TogglePanel(bool isEnable);
    void SetActiveScrollRect(bool isEnable);

    // Layout wiring: the panel object shown and hidden as a whole.
    void SetScrollRect(engine::Ref<engine::GameObject> panel) { _scrollRect = std::move(panel); }

    // The hair palette, wired by the layout; the panel is built as soon as it is wired.
    struct Palette {
        std::vector<engine::Color> colors;      // in panel order; the last is the custom swatch
        engine::Template templateItemColor;     // an ItemColor at its root
        engine::SpritePtr spriteRGB;            // the custom swatch's picture
        engine::Ref<engine::Transform> content; // the panel's list the swatches go into
        engine::Ref<ModelController> model;     // the dress-up screen's doll
        std::function<void()> openCustomColor;  // opens the RGB dialog
    };
    void SetPalette(Palette palette);
    // Makes one swatch per palette colour under the panel's content.
    void InitColor();
    const std::vector<engine::Ref<ItemColor>>& ItemColors() const { return itemColors; }

    void SelectColor(const ItemColor& itemColor);
    // The selected colour, put on every visible hair of the dress-up doll.
    void SetGameColor(engine::Color color);
    // Shows the mark on the swatch of the selected colour (the custom one for a colour of its own).
    void MarkSelected();
    void SetCustomColor(engine::Color color);
    void OpenCustomColor();

    // Custom-colour mode: true after the custom swatch was pressed, false after a palette swatch.
    bool isRGB = false;

protected:
    void Awake() override;

private:
    engine::Ref<engine::GameObject> _scrollRect;
    Palette _palette;
    std::vector<engine::Ref<ItemColor>> itemColors;
    engine::Color _selectColor = engine::Color::White();
    engine::Color _customColor = engine::Color::Clear();
    engine::Color _colorSkin = engine::Color::Clear();
};

} // namespace Vestiary
