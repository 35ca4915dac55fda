#pragma once
// DashboardColor: the custom hair colour dialog. Three sliders (red, green, blue) preview the colour live
// on the hair being dressed, or on a plain swatch when no hair of the tab is worn; yes keeps it as the
// custom and selected colour, no puts the selected colour back.
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/widgets/Popup.h"

namespace engine {
class Image;
class Slider;
} // namespace engine

namespace Vestiary {

class ItemModel;

class DashboardColor : public Popup {
public:
    engine::Ref<engine::Slider> slider_R;
    engine::Ref<engine::Slider> slider_G;
    engine::Ref<engine::Slider> slider_B;
    engine::Ref<engine::Image> image; // the plain swatch, shown when no hair is bound
    engine::Ref<ItemModel> itemModel; // the bound hair, or none
    engine::Ref<engine::Image> _imgPreview;

    void SetData(ItemModel* item, engine::Color color);
    void OnValueChange();
    void OnclickBtnYes();
    void OnclickBtnNo();

private:
    void SetSliders(engine::Color color);
    engine::Color SliderColor() const;
};

} // namespace Vestiary
