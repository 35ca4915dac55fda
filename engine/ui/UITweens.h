#pragma once
// Tweens of UI properties, on the engine's tween manager (scaled time unless SetUnscaled is asked for).
// Placement tweens (anchored position) target the element's Transform, like the scale tween of
// TransformTweens.h, so Tweens::Kill(transform) stops every movement and scaling of an element at once.
// Alpha and fill tweens target the component they change.
#include "engine/tween/Tween.h"

namespace engine {

class CanvasGroup;
class Graphic;
class Image;
class RectTransform;

namespace Tweens {

Tween AnchorPos(RectTransform& rect, Vector2 to, float duration);
Tween AnchorPosX(RectTransform& rect, float to, float duration);
Tween AnchorPosY(RectTransform& rect, float to, float duration);
// The alpha of an Image's or a Text's colour; the colour itself is kept.
Tween Fade(Graphic& graphic, float to, float duration);
Tween Fade(CanvasGroup& group, float to, float duration);
Tween FillAmount(Image& image, float to, float duration);

} // namespace Tweens

} // namespace engine
