/*
 * Runs the dialog's two modes through the itemModel reference: bound to a hair, the sliders
 * recolour that hair, otherwise the plain swatch. SetData chooses the mode and loads the sliders,
 * so it has to come before the change and button handlers. The colour being edited lives on the
 * hair or swatch itself, and the buttons hand a colour to ColorPicker before hiding the dialog.
 */
#include "game/dressup/DashboardColor.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "game/core/ColorPicker.h"
#include "game/core/ItemModel.h"
#include "game/widgets/AudioManager.h"

namespace Vestiary {

namespace {

void PlayClick() {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySoundClickButton();
}

// A missing slider counts as 1, a full channel, so with no sliders at all SliderColor gives white.
float ValueOf(const engine::Ref<engine::Slider>& slider) {
    const engine::Slider* s = slider.Get();
    return s ? s->Value() : 1;
}

// Sets without notifying, so loading the three channels one after another raises no change with a
// half-loaded colour.
void SetValue(const engine::Ref<engine::Slider>& slider, float value) {
    if (engine::Slider* s = slider.Get()) s->SetValueWithoutNotify(value);
}

} // namespace

// With no item the colour argument is ignored: the sliders start at white and the preview is left
// as it was.
void DashboardColor::SetData(ItemModel* item, engine::Color color) {
    engine::Image* swatch = image.Get();
    engine::Image* preview = _imgPreview.Get();
    if (!item) {
        if (swatch) swatch->GetGameObject().SetActive(true);
        itemModel = {};
        SetSliders(engine::Color::White());
        return;
    }
    if (swatch) swatch->GetGameObject().SetActive(false);
    if (preview) {
        preview->GetGameObject().SetActive(true);
        // The hair's own shape, not the doll-sized canvas it is drawn on.
        preview->SetSprite(engine::CropToVisible(item->GetSprite()));
        preview->SetPreserveAspect(true);
    }
    itemModel = item->AsRef<ItemModel>();
    // The custom colour is all zeros until one is chosen in this run.
    if (color == engine::Color::Clear()) color = engine::Color::White();
    // A black chosen with the sliders is (0, 0, 0, 1) and differs from the all-zero "none chosen"
    // value, so it survives the test above.
    item->SetColor(color);
    SetSliders(color);
    if (preview) preview->SetColor(color);
}

void DashboardColor::SetSliders(engine::Color color) {
    SetValue(slider_R, color.r);
    SetValue(slider_G, color.g);
    SetValue(slider_B, color.b);
}

engine::Color DashboardColor::SliderColor() const {
    return {ValueOf(slider_R), ValueOf(slider_G), ValueOf(slider_B), 1};
}

// A hair destroyed while the dialog is open makes itemModel empty, and the change then goes to the
// swatch.
void DashboardColor::OnValueChange() {
    const engine::Color color = SliderColor();
    if (ItemModel* item = itemModel.Get())
        item->SetColor(color);
    else if (engine::Image* swatch = image.Get())
        swatch->SetColor(color);
    if (engine::Image* preview = _imgPreview.Get()) preview->SetColor(color);
}

// Reads the colour back from the hair or swatch rather than from the sliders, and falls back to
// white when neither exists.
void DashboardColor::OnclickBtnYes() {
    PlayClick();
    engine::Color chosen = engine::Color::White();
    if (const ItemModel* item = itemModel.Get())
        chosen = item->GetColor();
    else if (const engine::Image* swatch = image.Get())
        chosen = swatch->GetColor();
    if (ColorPicker* picker = ColorPicker::Instance()) picker->SetCustomColor(chosen);
    OnClickHide(nullptr);
}

void DashboardColor::OnclickBtnNo() {
    PlayClick();
    if (ColorPicker* picker = ColorPicker::Instance()) picker->SetCustomColor(picker->SelectedColor());
    OnClickHide(nullptr);
}

} // namespace Vestiary
