#pragma once
// Image: a sprite stretched over the element's rectangle, tinted by the colour; without a sprite, a
// plain rectangle of the colour (masks, dimming panels). PreserveAspect fits the sprite inside the
// rectangle, centred. FillAmount (0..1) draws only the left part of the picture, for horizontal bars.
#include <memory>

#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/Graphic.h"

namespace engine {

class Image : public Graphic {
public:
    // A sprite's native size in canvas units is its pixel size at this many pixels per unit, so a
    // picture keeps one native size whatever scale it was rasterised at.
    static constexpr float REFERENCE_PIXELS_PER_UNIT = 128;

    const SpritePtr& GetSprite() const { return _sprite; }
    void SetSprite(SpritePtr sprite) { _sprite = std::move(sprite); }
    bool PreserveAspect() const { return _preserveAspect; }
    void SetPreserveAspect(bool preserve) { _preserveAspect = preserve; }
    float FillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount) { _fillAmount = Clamp01(amount); }

    // The sprite's native size in canvas units; (0, 0) without a sprite.
    Vector2 NativeSize() const;
    // Sets the size delta to the native size (no effect without a sprite).
    void SetNativeSize();

    void DrawGraphic(const UIDrawContext& context) override;
    std::optional<Rect> OpaqueArea(const UIDrawContext& context) override;

private:
    // What a draw with context copies from where to where; no texture for a plain rectangle.
    struct Placement {
        Texture* texture = nullptr;
        Rect source, destination;
        Color tint;
    };
    Placement Place(const UIDrawContext& context) const;

    SpritePtr _sprite;
    bool _preserveAspect = false;
    float _fillAmount = 1;
    // The sprite's opaque box, worked out once for the texture it was found in.
    std::weak_ptr<Texture> _opaqueBoxOf;
    Texture::Region _opaqueBox;
};

} // namespace engine
