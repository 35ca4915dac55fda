/*
 * SetData fills a tile with a picture, and SetState works out whether it is locked from the lock
 * type and the stored unlocks. A tap then either uses the picture at once or goes to CheckUnlock,
 * which can ask for a rewarded advertisement; the reward uses the picture and stores the unlock.
 */
#include "game/home/ItemPreviewInHome.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "game/core/CatalogSO.h"
#include "game/home/Home.h"
#include "game/persistence/GameConst.h"
#include "game/sdk/MediationManager.h"
#include "game/widgets/AudioManager.h"
#include "platform/storage/Prefs.h"

using Vestiary::LOCK_TYPE;
using Vestiary::SLOT_ID;

namespace {

void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (engine::GameObject* go = object.Get()) go->SetActive(active);
}

// Picture 3 of a catalog named Sticker gets the prefix followed by Sticker3. Renaming a catalog or
// reordering its pictures therefore detaches stored unlocks from the pictures they were earned
// for.
std::string UnlockKey(const Vestiary::CatalogSO* catalog, int id) {
    return std::string(GameConst::UNLOCK_ITEM) + (catalog ? catalog->CatalogName() : std::string()) +
           std::to_string(id);
}

// What an unlocked tap does with a picture: place it, or show and store it as the background.
void UsePicture(const Vestiary::CatalogSO* catalog, const engine::SpritePtr& sprite, int id) {
    Home* home = Home::Instance();
    if (!home || !catalog) return;
    if (catalog->SlotID() != SLOT_ID::DEFAULT) {
        home->CreateItemInHome(catalog, sprite, id, "");
        return;
    }
    home->ChangeBackGround(sprite);
    platform::Prefs::SetInt(GameConst::INDEX_BACKGOUND_SELECED, id);
}

} // namespace

void ItemPreviewInHome::SetData(int id, engine::SpritePtr sprite, LOCK_TYPE type,
                                const Vestiary::CatalogSO* catalog) {
    ResetIcon();
    _id = id;
    if (engine::Image* image = _image.Get()) image->SetSprite(sprite);
    _sprite = std::move(sprite);
    _lockType = type;
    _catalog = catalog;
    // Must come last: it reads _id, _lockType and _catalog, which are set just above.
    SetState();
}

void ItemPreviewInHome::ResetIcon() {
    SetActive(_ads, false);
    SetActive(_lock, false);
    SetActive(_none, false);
}

void ItemPreviewInHome::SetState() {
    ResetIcon();
    // Only the presence of the key counts, not the value stored under it.
    if (_lockType == LOCK_TYPE::NONE || platform::Prefs::HasKey(UnlockKey(_catalog, _id))) {
        _isLock = false;
        return;
    }
    _isLock = true;
    SetActive(_lockType == LOCK_TYPE::ADS ? _ads : _lock, true);
}

void ItemPreviewInHome::OnClickItem() {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySoundClickButton();
    if (_isLock) {
        CheckUnlock();
        return;
    }
    UsePicture(_catalog, _sprite, _id);
}

void ItemPreviewInHome::CheckUnlock() {
    if (_lockType != LOCK_TYPE::ADS) return;
    KelvaneSDK::MediationManager* ads = KelvaneSDK::MediationManager::Instance();
    if (!ads) return;
    // The pooled tile may show another tab's picture by the time the advertisement answers, so the reward
    // goes to the picture that was asked for.
    ads->ShowRewarded(
        [self = AsRef<ItemPreviewInHome>(), catalog = _catalog, sprite = _sprite, id = _id](bool rewarded) {
            // An advertisement that ends without a reward leaves the picture locked and unused.
            if (!rewarded) return;
            UsePicture(catalog, sprite, id);
            platform::Prefs::SetInt(UnlockKey(catalog, id), 1);
            ItemPreviewInHome* tile = self.Get();
            // The tile may be gone or set up for another picture by now. Only one that still shows
            // this picture drops its badge, and SetState finds it unlocked because the key was
            // written just before.
            if (tile && tile->_catalog == catalog && tile->_id == id) tile->SetState();
        });
}
