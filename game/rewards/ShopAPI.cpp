/*
 * Switches the shop between its two tabs and plays the click sound for its buttons. Both tab
 * handlers go through SetActivePremium for the offers and then swap the two button pictures, so
 * the offers and the highlighted tab change together.
 */
#include "game/rewards/ShopAPI.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "game/widgets/AudioManager.h"

namespace {

void PlayClick() {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySoundClickButton();
}

void Show(const engine::Ref<engine::Image>& button, const engine::SpritePtr& sprite) {
    if (engine::Image* image = button.Get()) image->SetSprite(sprite);
}

} // namespace

void ShopAPI::OnclickPremium() {
    PlayClick();
    SetActivePremium(true);
    Show(_btnPremium, _onClick);
    Show(_btnSpecial, _noClick);
}

void ShopAPI::OnclickSpecial() {
    PlayClick();
    SetActivePremium(false);
    Show(_btnPremium, _noClick);
    Show(_btnSpecial, _onClick);
}

// One loop drives both lists by the same index; the size check keeps a shorter _special from being
// read past its end.
void ShopAPI::SetActivePremium(bool isActive) {
    for (std::size_t i = 0; i < _premium.size(); ++i) {
        if (engine::GameObject* premium = _premium[i].Get()) premium->SetActive(isActive);
        if (i < _special.size())
            if (engine::GameObject* special = _special[i].Get()) special->SetActive(!isActive);
    }
}

void ShopAPI::OnclickPremium1() {
    PlayClick();
}
void ShopAPI::OnclickPremium2() {
    PlayClick();
}
void ShopAPI::OnClickSpecial1() {
    PlayClick();
}
void ShopAPI::OnClickSpecial2() {
    PlayClick();
}

void ShopAPI::OnClickBack() {
    PlayClick();
    // Closes with no follow-up action.
    OnClickHide(nullptr);
}
