#pragma once
// PreviewItemAds: one item's picture with a claim button. The dress-up screen opens it for an item locked
// behind a rewarded video: the claim closes the popup and then runs the claim action the opener handed
// over (the video), once.
#include <functional>

#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "game/widgets/Popup.h"

namespace engine {
class Image;
}

class PreviewItemAds : public Popup {
public:
    // A picture larger than this square, in canvas units, is scaled down to fit it.
    static constexpr float FIT_SIZE = 230;

    engine::Ref<engine::Image> _spritePreview;

    // Shows sprite at its own size (scaled down to FIT_SIZE when larger).
    void SetData(engine::SpritePtr sprite);
    // Runs after the next claim closes the popup; may be empty.
    void SetOnClaim(std::function<void()> onClaim) { _onClaim = std::move(onClaim); }
    void OnClickClaim();

private:
    std::function<void()> _onClaim;
};
