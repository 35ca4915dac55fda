#include "game/rewards/Rating.h"

#include "engine/core/Log.h"
#include "game/sdk/MediationManager.h"
#include "game/widgets/AudioManager.h"
#include "platform/device/Device.h"

namespace {
void PlayClick() {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySoundClickButton();
}
} // namespace

void Rating::OnclickCancel() {
    PlayClick();
    OnClickHide(nullptr);
}

void Rating::OnClickOK() {
    PlayClick();
    // A second tap while the popup closes must not send the player to the store again.
    const bool closing = IsAllowClick();
    OnClickHide(nullptr);
    engine::Debug::Log("rating");
    if (closing) DirectStore();
}

void Rating::DirectStore() {
    KelvaneSDK::MediationManager::IsSkipResumeAds = true;
    platform::Device::OpenUrl(STORE_URL);
}
