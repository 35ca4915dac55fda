/*
 * Dresses the doll from a list of outfits and keeps the button's face in step with the stored
 * number of free shuffles. OnclickShuffle reads that number afresh on each click: above zero it
 * wears an outfit at once and stores one less, otherwise the outfit waits for the advertisement's
 * answer. Both ways end in WearNextOutfit, which moves the index on.
 */
#include "game/dressup/ShuffleManager.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/dressup/Gameplay.h"
#include "game/dressup/ShuffleSO.h"
#include "game/persistence/GameConst.h"
#include "game/sdk/MediationManager.h"
#include "game/sdk/SDKManager.h"
#include "game/widgets/AudioManager.h"
#include "platform/storage/Prefs.h"

namespace Vestiary {

namespace {
int FreeShuffles() {
    return platform::Prefs::GetInt(GameConst::TIME_OF_SHUFFLE, 0);
}
} // namespace

void ShuffleManager::Start() {
    UpdateStatusShuffle();
}

void ShuffleManager::UpdateStatusShuffle() {
    const int left = FreeShuffles();
    if (left == 0) {
        SetStatusShuffle(true);
        return;
    }
    SetStatusShuffle(false);
    if (engine::Text* count = _countOfShuffle.Get()) count->SetText(std::to_string(left));
}

void ShuffleManager::SetStatusShuffle(bool isCheck) {
    if (engine::GameObject* icon = _iconShuffle.Get()) icon->SetActive(isCheck);
    if (engine::Text* count = _countOfShuffle.Get()) count->GetGameObject().SetActive(!isCheck);
}

void ShuffleManager::OnclickShuffle() {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySoundClickButton();
    const int left = FreeShuffles();
    if (left <= 0) {
        ShowRewardedAd([self = AsRef<ShuffleManager>()](bool rewarded) {
            // The button may be gone when the video ends; then neither the event nor the outfit
            // follows.
            ShuffleManager* shuffle = self.Get();
            if (!rewarded || !shuffle) return;
            KelvaneSDK::SDKManager::AddTrackingEvent("Shuffle_reward");
            shuffle->WearNextOutfit();
        });
        return;
    }
    KelvaneSDK::SDKManager::AddTrackingEvent("Shuffle_free");
    // The shuffle is spent even when there is no outfit to wear, as the button promised one.
    WearNextOutfit();
    // Stored before the refresh, which reads the count back: from 1 it becomes 0 and the
    // advertisement icon replaces the number.
    platform::Prefs::SetInt(GameConst::TIME_OF_SHUFFLE, left - 1);
    UpdateStatusShuffle();
}

void ShuffleManager::WearNextOutfit() {
    const std::size_t outfits = _shuffle ? _shuffle->ListItems.size() : 0;
    Gameplay* gameplay = Gameplay::Instance();
    if (!gameplay) return;
    gameplay->ClearAllSlotInModel();
    gameplay->ShowEffectModel();
    // The doll is already undressed here, so an empty list leaves it bare; returning also keeps
    // the indexing below off an empty list.
    if (outfits == 0) return;
    // The index is a public field, so it is brought into range before use; a negative one would
    // turn into a huge position in the cast.
    if (random < 0 || static_cast<std::size_t>(random) >= outfits) random = 0;
    for (const ItemSO* item : _shuffle->ListItems[static_cast<std::size_t>(random)].items)
        gameplay->UpdateModel(item);
    ++random;
    // Wraps round: with 3 outfits, wearing index 2 makes it 3, which becomes 0.
    if (static_cast<std::size_t>(random) >= outfits) random = 0;
}

void ShuffleManager::ShowRewardedAd(std::function<void(bool)> onDone) {
    if (KelvaneSDK::MediationManager* ads = KelvaneSDK::MediationManager::Instance())
        ads->ShowRewarded(std::move(onDone));
}

} // namespace Vestiary
