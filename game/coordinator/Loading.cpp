#include "game/coordinator/Loading.h"

#include "engine/core/GameObject.h"
#include "game/coordinator/UIManager.h"
#include "game/dressup/Gameplay.h"
#include "game/sdk/AppOpenAdManager.h"
#include "game/widgets/AudioManager.h"

void Loading::OnClickTapToPlay() {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySoundClickButton();
    UIManager* ui = UIManager::Instance();
    if (!ui) return;
    ui->DisplayTransition(true, [self = AsRef<Loading>()] {
        if (Loading* loading = self.Get()) loading->GetGameObject().SetActive(false);
        UIManager* manager = UIManager::Instance();
        if (!manager) return;
        // Until the home screen exists the game opens on the dress-up screen with a new doll.
        manager->ChangeToGamePlay();
        if (Vestiary::Gameplay* gameplay = Vestiary::Gameplay::Instance()) gameplay->SetItemWhenCreateDoll();
        manager->DisplayTutorial();
        if (AppOpenAdManager* appOpen = AppOpenAdManager::Instance()) appOpen->IsInGame = true;
    });
}
