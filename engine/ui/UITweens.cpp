/*
 * Builds tweens for anchored position, alpha and image fill. The three position tweens share
 * OnRect, which wraps a getter and a setter around a handle to the RectTransform and names its
 * Transform as the target. The others hand Tween::To a handle to the component with its own getter
 * and setter.
 */
#include "engine/ui/UITweens.h"

#include "engine/core/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace engine::Tweens {

namespace {
// Getter and setter go through the component's handle: the tween's target is the Transform, which can
// outlive a RectTransform removed from it.
template <class T>
Tween OnRect(RectTransform& rect, T to, float duration, std::function<T(const RectTransform&)> get,
             std::function<void(RectTransform&, T)> set) {
    Ref<RectTransform> handle = rect.AsRef<RectTransform>();
    return Tween::To<T>(
               [handle, get] {
                   const RectTransform* r = handle.Get();
                   // With the RectTransform gone the getter yields a zero value and the setter
                   // does nothing, so a tween still running changes no element.
                   return r ? get(*r) : T{};
               },
               [handle, set](T value) {
                   if (RectTransform* r = handle.Get()) set(*r, value);
               },
               to, duration)
        .SetTarget(TweenTarget(rect.GetTransform()));
}
} // namespace

// Writes both axes at each step, so it overrides an AnchorPosX or AnchorPosY running on the same
// element.
Tween AnchorPos(RectTransform& rect, Vector2 to, float duration) {
    return OnRect<Vector2>(
        rect, to, duration, [](const RectTransform& r) { return r.AnchoredPosition(); },
        [](RectTransform& r, Vector2 v) { r.SetAnchoredPosition(v); });
}

Tween AnchorPosX(RectTransform& rect, float to, float duration) {
    return OnRect<float>(
        rect, to, duration, [](const RectTransform& r) { return r.AnchoredPosition().x; },
        [](RectTransform& r, float x) {
            // Reads y afresh at each step, so an AnchorPosY on the same element can run alongside.
            // If that one has brought y to 40 when x reaches 100, this writes {100, 40}.
            r.SetAnchoredPosition({x, r.AnchoredPosition().y});
        });
}

Tween AnchorPosY(RectTransform& rect, float to, float duration) {
    return OnRect<float>(
        rect, to, duration, [](const RectTransform& r) { return r.AnchoredPosition().y; },
        [](RectTransform& r, float y) {
            r.SetAnchoredPosition({r.AnchoredPosition().x, y});
        });
}

Tween Fade(Graphic& graphic, float to, float duration) {
    return Tween::To(graphic.AsRef<Graphic>(), &Graphic::Alpha, &Graphic::SetAlpha, to, duration);
}

Tween Fade(CanvasGroup& group, float to, float duration) {
    return Tween::To(group.AsRef<CanvasGroup>(), &CanvasGroup::Alpha, &CanvasGroup::SetAlpha, to, duration);
}

Tween FillAmount(Image& image, float to, float duration) {
    return Tween::To(image.AsRef<Image>(), &Image::FillAmount, &Image::SetFillAmount, to, duration);
}

} // namespace engine::Tweens
