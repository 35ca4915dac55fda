#include "game/home/CaptureImage.h"

#include <string>

#include "engine/core/GameObject.h"
#include "game/home/Home.h"
#include "game/home/SaveImageToGallary.h"
#include "game/persistence/GameConst.h"
#include "game/sdk/MediationManager.h"
#include "game/sdk/SDKManager.h"
#include "game/widgets/AudioManager.h"
#include "platform/storage/Prefs.h"

namespace Vestiary {

namespace {

void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (engine::GameObject* go = object.Get()) go->SetActive(active);
}

void MovePanels() {
    if (Home* home = Home::Instance()) home->OnClickMove(true);
}

} // namespace

void CaptureImage::OnclickCapture() {
    // The photo button goes with the panels, so a second photo cannot start while one runs.
    if (_photo.IsRunning()) return;
    SetActive(_btnBack, false);
    MovePanels();
    _photo = StartRoutine(Photo());
}

engine::Routine CaptureImage::Photo() {
    co_await engine::WaitForSeconds{PANELS_OUT_TIME};

    const int count = platform::Prefs::GetInt(GameConst::TIMES_PIC);
    if (count <= MAX_PIC_EVENT) KelvaneSDK::SDKManager::AddTrackingEvent("Pic_take_" + std::to_string(count));
    platform::Prefs::SetInt(GameConst::TIMES_PIC, count + 1);
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySoundCamera();
    SaveImageToGallary* saver = SaveImageToGallary::Instance();
    if (saver) saver->ScreenShot();
    co_await engine::WaitForSeconds{TOAST_DELAY};

    MovePanels();
    SetActive(_btnBack, true);
    if ((saver = SaveImageToGallary::Instance())) saver->ShowResultToast();
    co_await engine::WaitForSeconds{AD_DELAY};

    if (KelvaneSDK::MediationManager* ads = KelvaneSDK::MediationManager::Instance())
        ads->ShowInterstitials(false, nullptr);
    if (Home* home = Home::Instance()) home->ActiveScaleBtnMagic();
}

} // namespace Vestiary
