#pragma once
// ItemInShopReward: one item cell of an online reward card: the item's picture under a locked badge that
// turns into a claimed badge once the item is claimed. The badges are optional.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"

namespace engine {
class GameObject;
class Image;
} // namespace engine
namespace Vestiary {
class ItemSO;
}

class ItemInShopReward : public engine::Component {
public:
    engine::Ref<engine::GameObject> _unlock; // locked badge
    engine::Ref<engine::GameObject> _done;   // claimed badge
    engine::Ref<engine::Image> icon;

    const Vestiary::ItemSO* Item() const { return _item; }
    bool IsDone() const;

    void SetData(const Vestiary::ItemSO* item, engine::SpritePtr sprite);
    void SetDone();

private:
    const Vestiary::ItemSO* _item = nullptr; // an authored asset that outlives the scene
};
