#include "engine/ui/Image.h"

#include "engine/core/GameObject.h"

#include "engine/render/RenderDevice.h"
#include "engine/render/Texture.h"
#include "engine/ui/RectTransform.h"

namespace engine {

Vector2 Image::NativeSize() const {
    if (!_sprite || _sprite->PixelsPerUnit() <= 0) return {0, 0};
    Rect pixels = _sprite->PixelRect();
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

void Image::DrawGraphic(const UIDrawContext& context) {
    Color tint = DrawTint(GetColor(), context.alpha);
    if (tint.a <= 0 || _fillAmount <= 0) return;
    Rect destination = context.screenRect;
    Texture* texture = _sprite ? _sprite->GetTexture().get() : nullptr;
    if (!texture) {
        destination.width *= _fillAmount;
        context.device.FillRect(destination, tint);
        return;
    }
    Rect source = _sprite->PixelRect();
    if (_preserveAspect && source.width > 0 && source.height > 0 && destination.width > 0 &&
        destination.height > 0) {
        float aspect = source.width / source.height;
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
    source.width *= _fillAmount;
    destination.width *= _fillAmount;
    context.device.DrawTexture(*texture, source, destination, tint);
}

} // namespace engine
