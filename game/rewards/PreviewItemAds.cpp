#include "game/rewards/PreviewItemAds.h"

#include <algorithm>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"

void PreviewItemAds::SetData(engine::SpritePtr sprite) {
    engine::Image* image = _spritePreview.Get();
    if (!image) return;
    image->SetSprite(std::move(sprite));
    image->SetNativeSize();
    const engine::Vector2 size = image->NativeSize();
    const float largest = std::max(size.x, size.y);
    const float scale = largest <= FIT_SIZE ? 1 : FIT_SIZE / largest;
    image->GetTransform().SetLocalScale({scale, scale, scale});
}

void PreviewItemAds::OnClickClaim() {
    // A second tap while the popup closes finds the gate shut; the action goes with the first.
    if (!IsAllowClick()) return;
    OnClickHide(std::exchange(_onClaim, nullptr));
}
