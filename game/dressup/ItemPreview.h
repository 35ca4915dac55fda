#pragma once
// ItemPreview: one thumbnail of the dress-up screen's item list. It shows the item's picture fitted into
// a 70-unit square and the lock, advertisement, none and selection markers, and on a click either wears
// the item (through Gameplay) or runs its unlock flow: a rewarded advertisement for ADS items, a message
// for BONUS items, nothing for SHOP items. Gameplay pools the thumbnails; InitItem fully re-initialises
// one for another item. The layout sets the fields.
#include <functional>
#include <utility>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Image;
} // namespace engine

namespace Vestiary {

class ItemSO;

class ItemPreview : public engine::Component {
public:
    // The side of the square a picture is fitted into, in the picture image's own units.
    static constexpr float FIT_SIZE = 70;

    engine::Ref<engine::Image> _imgPreview;
    engine::Ref<engine::GameObject> _icLock;
    engine::Ref<engine::GameObject> _icAds;
    engine::Ref<engine::GameObject> _icNone;
    engine::Ref<engine::GameObject> _icSelected;

    // Shows an advertised item before its rewarded video; watch starts the video. Handed down by the
    // layout; unset, the video starts at once.
    using OfferAds = std::function<void(const ItemSO& item, std::function<void()> watch)>;
    void SetOfferAds(OfferAds offer) { _offerAds = std::move(offer); }

    const ItemSO* ItemData() const { return _itemData; }
    bool IsLock() const { return _isLock; }
    bool IsSelected() const { return _isSelected; }

    // Looks the item's thumbnail picture up ahead of its first showing, so that opening its tab finds it
    // at hand.
    static void PrepareThumbnail(const ItemSO& item);

    void InitItem(const ItemSO* data);
    // Selecting hides the lock, advertisement and none markers first; deselecting brings back only the
    // none marker of a none item.
    void SelectPreview(bool isSelected);
    void UpdateVisual();
    void ResetIcon();
    void SetState();
    virtual void OnClickItem();
    // A press on the thumbnail, before it is known to be a click: what wearing its item draws starts to
    // unpack on the picture workers while the finger is down, so that the click finds it ready. Nothing
    // is shown or changed; a locked or selected thumbnail, whose click wears nothing, does nothing.
    void PrepareToWear();
    void CheckUnlock();
    void OnclickItemNone();
    void DisplayColorPicker(bool isDisplay);

protected:
    // Offers the item, then asks for a rewarded advertisement; onDone(true) once the reward was earned,
    // else onDone(false).
    virtual void ShowRewardedAd(std::function<void(bool)> onDone);

private:
    // A none item (or no item): its thumbnail shows the none marker instead of a picture.
    bool ShowsNone() const;
    // Shows the item's picture at its native size, tinted, fitted into the square; hides it for a none
    // item.
    void FitPicture(engine::Image& image);

    bool _isLock = false;
    const ItemSO* _itemData = nullptr;
    bool _isSelected = false;
    // The item whose picture the image was last fitted to, once it has been.
    bool _fitted = false;
    const ItemSO* _fittedItem = nullptr;

    OfferAds _offerAds;
};

} // namespace Vestiary
