#pragma once
// ItemPreviewInHome: one tile of a home picture tab (a background, sticker, chat box or letter), with the
// badge of its lock: an advertisement badge for a picture a rewarded advertisement unlocks, a lock badge
// for one that cannot be unlocked here (SHOP, BONUS; a tap does nothing). A tap on an unlocked picture
// places it as a decoration or, on the backgrounds' tab, shows it as the background and stores its index
// in "indexBackGroundSelected". An unlock is stored for good as "unlock_item" + CatalogName + index.
// Home keeps a pool of these tiles and sets one up again for each picture of the tab it shows.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "game/core/ItemSO.h"

namespace engine {
class GameObject;
class Image;
} // namespace engine
namespace Vestiary {
class CatalogSO;
}

class ItemPreviewInHome : public engine::Component {
public:
    engine::Ref<engine::Image> _image;
    engine::Ref<engine::GameObject> _none; // only ever hidden
    engine::Ref<engine::GameObject> _ads;
    engine::Ref<engine::GameObject> _lock;

    int Id() const { return _id; }
    bool IsLock() const { return _isLock; }
    Vestiary::LOCK_TYPE LockType() const { return _lockType; }
    const Vestiary::CatalogSO* Catalog() const { return _catalog; }

    void SetData(int id, engine::SpritePtr sprite, Vestiary::LOCK_TYPE type,
                 const Vestiary::CatalogSO* catalog);
    void OnClickItem();
    void SetState();
    void ResetIcon();
    void CheckUnlock();

private:
    int _id = 0;
    Vestiary::LOCK_TYPE _lockType = Vestiary::LOCK_TYPE::NONE;
    engine::SpritePtr _sprite;
    bool _isLock = false;
    const Vestiary::CatalogSO* _catalog = nullptr;
};
