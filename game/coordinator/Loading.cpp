/*
 * Handles the tap on the start screen: plays the click, then hands UIManager a callback that makes
 * the switch to the home screen. With no UIManager, only the click happens.
 */
#include "game/coordinator/Loading.h"

#include "engine/core/GameObject.h"
#include "game/coordinator/UIManager.h"
#include "game/dressup/Gameplay.h"
#include "game/sdk/AppOpenAdManager.h"
#include "game/widgets/AudioManager.h"
#include "game/widgets/TutorialManager.h"

void Loading::OnClickTapToPlay() {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySoundClickButton();
    UIManager* ui = UIManager::Instance();
    if (!ui) return;
    // The callback may run after this component is gone, so it holds a handle and looks each
    // manager up again instead of capturing pointers.
    ui->DisplayTransition(true, [self = AsRef<Loading>()] {
        if (Loading* loading = self.Get()) loading->GetGameObject().SetActive(false);
        if (UIManager* manager = UIManager::Instance()) manager->DisplayTutorial();
        if (TutorialManager* tutorial = TutorialManager::Instance()) tutorial->SetActiveTutorial_1();
        if (AppOpenAdManager* appOpen = AppOpenAdManager::Instance()) appOpen->IsInGame = true;
        // The home screen is up: the dress-up screen's pieces are made while the player looks at it.
        if (Vestiary::Gameplay* gameplay = Vestiary::Gameplay::Instance()) gameplay->PrepareVisit();
    });
}
