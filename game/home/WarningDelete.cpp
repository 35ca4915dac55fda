/*
 * Both answers play the click and close the dialog; OK clears the home first, and still closes
 * when there is no Home.
 */
#include "game/home/WarningDelete.h"

#include "game/home/Home.h"
#include "game/widgets/AudioManager.h"

namespace {
void PlayClick() {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySoundClickButton();
}
} // namespace

void WarningDelete::OnclickCancel() {
    PlayClick();
    OnClickHide(nullptr);
}

void WarningDelete::OnClickOK() {
    PlayClick();
    if (Home* home = Home::Instance()) home->OnClickDelete();
    OnClickHide(nullptr);
}
