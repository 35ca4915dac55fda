/*
 * Works out where a sprite, or a plain rectangle when there is no texture, lands on the screen,
 * and draws it there. Place decides this for both DrawGraphic and OpaqueArea, so the reported area
 * starts from the same rectangle as the drawing. OpaqueArea then insets its answer, and keeps the
 * texture's opaque box between calls until the sprite's texture changes.
 */
#include "engine/ui/Image.h"

#include "engine/core/GameObject.h"

#include "engine/render/OpaqueBox.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/Texture.h"
#include "engine/ui/RectTransform.h"

namespace engine {

Vector2 Image::NativeSize() const {
    if (!_sprite || _sprite->PixelsPerUnit() <= 0) return {0, 0};
    Rect pixels = _sprite->PixelRect();
    // A picture 256 pixels wide at 64 pixels per unit has scale 128 / 64 = 2 and a native width of
    // 512.
    float scale = REFERENCE_PIXELS_PER_UNIT / _sprite->PixelsPerUnit();
    return {pixels.width * scale, pixels.height * scale};
}

void Image::SetNativeSize() {
    if (!_sprite) return;
    if (auto* rect = GetGameObject().GetComponent<RectTransform>()) {
        // With stretched anchors the size delta is relative; collapse them so the size is absolute.
        rect->SetAnchorMax(rect->AnchorMin());
        rect->SetSizeDelta(NativeSize());
    }
}

Image::Placement Image::Place(const UIDrawContext& context) const {
    Placement placed{nullptr, {}, context.screenRect, DrawTint(GetColor(), context.alpha)};
    placed.texture = _sprite ? _sprite->GetTexture().get() : nullptr;
    if (!placed.texture) {
        // There is no picture to crop here, so the fill only narrows the rectangle from the right.
        placed.destination.width *= _fillAmount;
        return placed;
    }
    Rect& source = placed.source;
    Rect& destination = placed.destination;
    source = _sprite->PixelRect();
    if (_preserveAspect && source.width > 0 && source.height > 0 && destination.width > 0 &&
        destination.height > 0) {
        float aspect = source.width / source.height;
        // When the element is wider in proportion than the picture, its height sets the size: a
        // square picture in a 200 by 100 element becomes 100 wide and moves right by 50. Otherwise
        // the width sets it and the picture is centred vertically.
        if (destination.width / destination.height > aspect) {
            float width = destination.height * aspect;
            destination.x += (destination.width - width) / 2;
            destination.width = width;
        } else {
            float height = destination.width / aspect;
            destination.y += (destination.height - height) / 2;
            destination.height = height;
        }
    }
    // Source and destination shrink by the same factor, so the picture is cropped and not
    // squeezed. This has to follow the aspect fit, which needs the uncropped proportions.
    source.width *= _fillAmount;
    destination.width *= _fillAmount;
    return placed;
}

void Image::DrawGraphic(const UIDrawContext& context) {
    if (DrawTint(GetColor(), context.alpha).a <= 0 || _fillAmount <= 0) return;
    const Placement placed = Place(context);
    if (!placed.texture) {
        context.device.FillRect(placed.destination, placed.tint);
        return;
    }
    context.device.DrawTexture(*placed.texture, placed.source, placed.destination, placed.tint);
}

std::optional<Rect> Image::OpaqueArea(const UIDrawContext& context) {
    // Only a tint at full alpha leaves opaque pixels opaque.
    if (DrawTint(GetColor(), context.alpha).a < 1 || _fillAmount < 1) return std::nullopt;
    const Placement placed = Place(context);
    if (!placed.texture) {
        // A fill truncates its rectangle to whole pixels: its edges may fall a pixel short.
        const Rect& fill = placed.destination;
        if (fill.width <= 2 || fill.height <= 2) return std::nullopt;
        return Rect{fill.x + 1, fill.y + 1, fill.width - 2, fill.height - 2};
    }
    const std::shared_ptr<Texture>& texture = _sprite->GetTexture();
    // The weak pointer does not keep the old texture alive. Once that texture is gone, lock gives
    // null, which differs from the present texture, so the box is worked out again.
    if (_opaqueBoxOf.lock() != texture) {
        _opaqueBox = OpaqueBox(*texture);
        _opaqueBoxOf = texture;
    }
    const Rect& source = placed.source;
    const Rect& to = placed.destination;
    if (_opaqueBox.w <= 0 || source.width <= 0 || source.height <= 0) return std::nullopt;
    const float scaleX = to.width / source.width, scaleY = to.height / source.height;
    // A stretched pixel mixes its source neighbours: the box's edge pixels and the drawn pixels next to
    // them are left out.
    const float insetX = 2 * scaleX + 2, insetY = 2 * scaleY + 2;
    // Maps the box from texture pixels to the screen, relative to the source's corner. With a
    // source 100 wide at 0 drawn 200 wide at 0, the scale is 2 and the inset 6, so a box from 10
    // to 90 gives 26 to 174.
    const float x0 = to.x + (float(_opaqueBox.x) - source.x) * scaleX + insetX;
    const float y0 = to.y + (float(_opaqueBox.y) - source.y) * scaleY + insetY;
    const float x1 = to.x + (float(_opaqueBox.x + _opaqueBox.w) - source.x) * scaleX - insetX;
    const float y1 = to.y + (float(_opaqueBox.y + _opaqueBox.h) - source.y) * scaleY - insetY;
    // The insets can use up a small box: at scale 1 they take 4 from each side, so a box 8 pixels
    // wide leaves nothing.
    if (x1 <= x0 || y1 <= y0) return std::nullopt;
    return Rect{x0, y0, x1 - x0, y1 - y0};
}

} // namespace engine
