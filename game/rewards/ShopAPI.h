#pragma once
// ShopAPI: the two-tab shop. Each tab shows its own offers; the selected tab's button carries _onClick,
// the other _noClick. The offers only play the click sound: nothing is bought or unlocked here.
#include <vector>

#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "game/widgets/Popup.h"

namespace engine {
class GameObject;
class Image;
} // namespace engine

class ShopAPI : public Popup {
public:
    std::vector<engine::Ref<engine::GameObject>> _premium; // shown on the premium tab
    std::vector<engine::Ref<engine::GameObject>> _special; // shown on the special tab; at least as many
    engine::Ref<engine::Image> _btnPremium;
    engine::Ref<engine::Image> _btnSpecial;
    engine::SpritePtr _onClick; // the selected tab's button
    engine::SpritePtr _noClick;

    void SetData() { OnclickPremium(); }
    void OnclickPremium();
    void OnclickSpecial();
    // Entry i of _premium takes isActive, entry i of _special the opposite.
    void SetActivePremium(bool isActive);
    void OnclickPremium1();
    void OnclickPremium2();
    void OnClickSpecial1();
    void OnClickSpecial2();
    void OnClickBack();
};
