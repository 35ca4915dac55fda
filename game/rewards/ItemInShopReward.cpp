/*
 * Fills a reward cell with its item and picture and switches its badges when the item is claimed.
 */
#include "game/rewards/ItemInShopReward.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"

// The badge's active flag is the only record of the claim, so a cell without _done stays false
// even after SetDone.
bool ItemInShopReward::IsDone() const {
    const engine::GameObject* done = _done.Get();
    return done && done->ActiveSelf();
}

void ItemInShopReward::SetData(const Vestiary::ItemSO* item, engine::SpritePtr sprite) {
    _item = item;
    if (engine::Image* image = icon.Get()) image->SetSprite(std::move(sprite));
}

void ItemInShopReward::SetDone() {
    if (engine::GameObject* badge = _unlock.Get()) badge->SetActive(false);
    if (engine::GameObject* badge = _done.Get()) badge->SetActive(true);
}
