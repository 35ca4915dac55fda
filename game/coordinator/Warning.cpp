#include "game/coordinator/Warning.h"

#include "game/coordinator/UIManager.h"
#include "game/dressup/Gameplay.h"
#include "game/widgets/AudioManager.h"

namespace {
void PlayClick() {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySoundClickButton();
}
} // namespace

void Warning::OnclickCancel() {
    PlayClick();
    OnClickHide(nullptr);
}

void Warning::OnClickOK() {
    // While the dialog pops in or out it could not close: it would stay up over the home screen.
    if (!IsAllowClick()) return;
    PlayClick();
    if (UIManager* ui = UIManager::Instance())
        ui->DisplayTransition(true, [] {
            if (Vestiary::Gameplay* gameplay = Vestiary::Gameplay::Instance()) gameplay->DeleteDataDoll();
            if (UIManager* manager = UIManager::Instance()) manager->ChangeSceneToHome();
        });
    OnClickHide(nullptr);
}
