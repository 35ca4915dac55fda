/*
 * Shows and retires tutorial steps 1 and 2, using saved integer flags as the only record of
 * progress. Each SetActive method returns early once its flag is set; each SetDone method hides
 * the shared effect first, then does the remaining cleanup and writes the flag only if the step
 * was still open. Repeated calls are therefore harmless to the flags.
 */
#include "game/widgets/TutorialManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/AttentionAnimator.h"
#include "game/persistence/GameConst.h"
#include "game/widgets/Tutorial_1.h"
#include "platform/storage/Prefs.h"

namespace {

void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (engine::GameObject* go = object.Get()) go->SetActive(active);
}

bool Done(std::string_view key) {
    return platform::Prefs::GetInt(key) != 0;
}

} // namespace

void TutorialManager::SetActiveTutorial_1() {
    if (Done(GameConst::TUTORIAL_1)) return;
    if (Tutorial_1* overlay = Tus1.Get()) overlay->GetGameObject().SetActive(true);
    SetActive(_partical, true);
    SetActive(_particalStar, true);
    SetActive(_maskTus1, true);
}

void TutorialManager::SetDoneTutorial1() {
    engine::Debug::Log("da done tus 1");
    SetActive(_partical, false);
    if (platform::Prefs::GetInt(GameConst::TUTORIAL_1) == 1) return;
    if (Tutorial_1* overlay = Tus1.Get()) {
        // Stops the hand's glide before its overlay is deactivated.
        overlay->OnClickTutorialAdd();
        overlay->GetGameObject().SetActive(false);
    }
    SetActive(_maskTus1, false);
    SetActive(_particalStar, false);
    // OnClickTutorialAdd has already written this flag when Tus1 is set; writing it here covers an
    // unset overlay.
    platform::Prefs::SetInt(GameConst::TUTORIAL_1, 1);
}

void TutorialManager::SetActiveTutorial_2() {
    if (Done(GameConst::TUTORIDAL_2)) return;
    engine::AttentionAnimator* pulse = _btnDownLoad.Get();
    if (!pulse) return;
    pulse->SetEnabled(true);
    // Another call while the pulse is playing leaves it running instead of starting it over.
    if (!pulse->IsPlaying()) pulse->Play("pulse");
}

void TutorialManager::SetDoneTutorial2() {
    SetActive(_partical, false);
    if (Done(GameConst::TUTORIDAL_2)) return;
    platform::Prefs::SetInt(GameConst::TUTORIDAL_2, 1);
    if (engine::AttentionAnimator* pulse = _btnDownLoad.Get()) pulse->SetEnabled(false);
}
