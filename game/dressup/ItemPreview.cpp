/*
 * Turns an item into a thumbnail and a click into wearing or unlocking it. InitItem stores the
 * item, clears the selection, then has UpdateVisual fit the picture and SetState work out the
 * lock. OnClickItem branches on that stored lock: an open item goes to Gameplay's SelectPreview, a
 * locked one to CheckUnlock, which asks UserData again before it starts an unlock. Because
 * thumbnails are reused, an advertisement's answer is matched against the item shown at that
 * moment.
 */
#include "game/dressup/ItemPreview.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "game/core/ColorPicker.h"
#include "game/core/ItemPictures.h"
#include "game/core/ItemSO.h"
#include "game/dressup/Gameplay.h"
#include "game/localization/Localization.h"
#include "game/localization/TextIds.h"
#include "game/persistence/UserData.h"
#include "game/sdk/MediationManager.h"
#include "game/widgets/AudioManager.h"
#include "game/widgets/NoInternet.h"

namespace Vestiary {

namespace {

void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (engine::GameObject* go = object.Get()) go->SetActive(active);
}

void Toast(const std::string& message) {
    if (Gameplay* gameplay = Gameplay::Instance()) gameplay->ShowToast(message);
}

bool IsHair(SLOT_ID slot) {
    return slot == SLOT_ID::HAIR_FRONT || slot == SLOT_ID::HAIR_BACK;
}

} // namespace

void ItemPreview::PrepareThumbnail(const ItemSO& item) {
    if (const std::string* path = ThumbnailPath(item); path && !item.IsNone()) LoadItemPicture(*path);
}

void ItemPreview::InitItem(const ItemSO* data) {
    // Stored first, since both calls below decide from it whether the none marker is shown.
    _itemData = data;
    SelectPreview(false);
    UpdateVisual();
}

void ItemPreview::SelectPreview(bool isSelected) {
    if (isSelected) ResetIcon();
    _isSelected = isSelected;
    SetActive(_icSelected, isSelected);
    // The none marker is the thumbnail's face and the way to wear nothing again: it is back as soon as
    // another thumbnail is chosen.
    if (!isSelected && ShowsNone()) SetActive(_icNone, true);
}

bool ItemPreview::ShowsNone() const {
    return !_itemData || _itemData->IsNone();
}

void ItemPreview::ResetIcon() {
    SetActive(_icAds, false);
    SetActive(_icLock, false);
    SetActive(_icNone, false);
}

void ItemPreview::UpdateVisual() {
    ResetIcon();
    // The same item again (its tab reopened): its picture, size, tint and fit are what they were.
    engine::Image* image = _imgPreview.Get();
    // The separate flag is needed because no item is a valid state too: on a new thumbnail
    // _fittedItem and _itemData may both be null, and comparing them alone would skip hiding the
    // image.
    if (image && !(_fitted && _fittedItem == _itemData)) {
        FitPicture(*image);
        _fitted = true;
        _fittedItem = _itemData;
    }
    if (ShowsNone()) SetActive(_icNone, true);
    SetState();
}

void ItemPreview::FitPicture(engine::Image& image) {
    if (!ShowsNone()) {
        image.GetGameObject().SetActive(true);
        const std::string* path = ThumbnailPath(*_itemData);
        image.SetSprite(path ? LoadItemPicture(*path) : nullptr);
        image.SetNativeSize();
        image.SetColor(_itemData->ItemColor());
    } else {
        image.GetGameObject().SetActive(false);
    }
    const engine::Vector2 size = image.NativeSize();
    const float largest = std::max(size.x, size.y);
    // Pictures are only ever shrunk, by their longer side: 140 by 100 gives 70 / 140 = 0.5 and
    // shows as 70 by 50, while 60 by 40 keeps scale 1. A picture of size zero also takes the first
    // branch, so nothing is divided by zero.
    const float scale = largest <= FIT_SIZE ? 1 : FIT_SIZE / largest;
    image.GetTransform().SetLocalScale({scale, scale, scale});
}

void ItemPreview::SetState() {
    // Cleared before the early return, or a reused thumbnail would keep the lock of its previous
    // item.
    _isLock = false;
    if (!_itemData || _itemData->LockType() == LOCK_TYPE::NONE) return;
    UserData* unlocks = UserData::Instance();
    // Without UserData nothing can prove the unlock, so an item with a lock type counts as locked.
    _isLock = !(unlocks && unlocks->CheckUnlockData(*_itemData));
    if (!_isLock) return;
    const LOCK_TYPE lock = _itemData->LockType();
    if (lock == LOCK_TYPE::SHOP || lock == LOCK_TYPE::BONUS) SetActive(_icLock, true);
    if (lock == LOCK_TYPE::ADS) SetActive(_icAds, true);
}

void ItemPreview::OnClickItem() {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySoundClickItem();
    // The lock is tested before the selection, so even a selected thumbnail goes to CheckUnlock
    // while this flag is set.
    if (_isLock) {
        CheckUnlock();
        return;
    }
    if (_isSelected || !_itemData) return;
    if (Gameplay* gameplay = Gameplay::Instance()) gameplay->SelectPreview(this);
    // An item without a catalog counts as DEFAULT, which is neither hair nor a dress, so it closes
    // the colour picker and is not counted below.
    const SLOT_ID slot = _itemData->Catalog() ? _itemData->Catalog()->SlotID() : SLOT_ID::DEFAULT;
    DisplayColorPicker(IsHair(slot));
    if (slot == SLOT_ID::DRESS || slot == SLOT_ID::JACKET) {
        if (NoInternet* watcher = NoInternet::Instance()) ++watcher->CountClickDress;
    }
}

void ItemPreview::PrepareToWear() {
    if (_isLock || _isSelected || ShowsNone()) return;
    LoadWornPictures(*_itemData);
}

void ItemPreview::CheckUnlock() {
    if (!_itemData) return;
    UserData* unlocks = UserData::Instance();
    // _isLock is only as fresh as the last SetState, and the item may have been unlocked since;
    // then the click wears it without an advertisement.
    if (unlocks && unlocks->CheckUnlockData(*_itemData)) {
        if (!_isSelected) {
            if (Gameplay* gameplay = Gameplay::Instance()) gameplay->SelectPreview(this);
        }
        return;
    }
    switch (_itemData->LockType()) {
    case LOCK_TYPE::BONUS:
        if (Localization* texts = Localization::Instance()) Toast(texts->GetStr(TextId::BONUS_ITEM_LOCKED));
        break;
    case LOCK_TYPE::ADS:
        // The thumbnail may show another item by the time the advertisement answers (the pool is reused),
        // so the reward goes to the item that was asked for.
        ShowRewardedAd([self = AsRef<ItemPreview>(), item = _itemData](bool rewarded) {
            if (!rewarded) {
                Toast("No Ads Available");
                return;
            }
            ItemPreview* preview = self.Get();
            // Both parts matter: the thumbnail may be gone, or may have been given another item
            // while the video ran. The item is captured as a plain pointer and has to outlive the
            // advertisement.
            const bool stillShown = preview && preview->_itemData == item;
            if (stillShown) {
                if (Gameplay* gameplay = Gameplay::Instance()) gameplay->SelectPreview(preview);
            }
            // Saved whether or not the thumbnail still shows the item, so an earned reward is kept
            // after the player has changed tabs.
            if (UserData* records = UserData::Instance()) records->SaveUnlockData(*item);
            if (stillShown) preview->_isLock = false;
        });
        break;
    case LOCK_TYPE::SHOP:
    case LOCK_TYPE::NONE:
        break;
    }
}

void ItemPreview::ShowRewardedAd(std::function<void(bool)> onDone) {
    // Packs the request so that the offer hook can start it later; until the hook calls watch, no
    // video is asked for and onDone is not called.
    std::function<void()> watch = [onDone = std::move(onDone)] {
        if (KelvaneSDK::MediationManager* ads = KelvaneSDK::MediationManager::Instance())
            ads->ShowRewarded(onDone);
    };
    if (_offerAds && _itemData)
        _offerAds(*_itemData, std::move(watch));
    else
        watch();
}

void ItemPreview::OnclickItemNone() {
    // Choosing none again while it is selected would only repeat the clearing.
    if (_isSelected) return;
    if (Gameplay* gameplay = Gameplay::Instance()) gameplay->SelectPreviewNone(this);
}

void ItemPreview::DisplayColorPicker(bool isDisplay) {
    if (ColorPicker* picker = ColorPicker::Instance()) picker->TogglePanel(isDisplay);
}

} // namespace Vestiary
