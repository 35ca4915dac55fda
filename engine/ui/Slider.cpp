/*
 * Every new value, whether given directly, as a 0..1 fraction or by a pointer position, goes
 * through one setter that limits it to the range, stores it, moves the anchors of the fill and
 * handle, and then tells listeners. Pressing and dragging share one path, which turns the screen
 * point into a fraction of the track's width.
 */
#include "engine/ui/Slider.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Slider::SetRange(float minValue, float maxValue) {
    _minValue = minValue;
    _maxValue = maxValue;
    Set(_value, true);
}

void Slider::SetValue(float value) {
    Set(value, true);
}

void Slider::SetValueWithoutNotify(float value) {
    Set(value, false);
}

float Slider::NormalizedValue() const {
    // An empty range would divide by zero, so it counts as 0. A reversed range works: from 10 down
    // to 0, a value of 7.5 gives -2.5 / -10 = 0.25.
    if (_maxValue == _minValue) return 0;
    return Clamp01((_value - _minValue) / (_maxValue - _minValue));
}

void Slider::SetNormalizedValue(float value) {
    Set(Lerp(_minValue, _maxValue, Clamp01(value)), true);
}

void Slider::SetFillRect(RectTransform* fill) {
    _fill = fill ? fill->AsRef<RectTransform>() : Ref<RectTransform>();
    UpdateVisuals();
}

void Slider::SetHandleRect(RectTransform* handle) {
    _handle = handle ? handle->AsRef<RectTransform>() : Ref<RectTransform>();
    UpdateVisuals();
}

bool Slider::IsInteractable() const {
    return _interactable && IsActiveAndEnabled() && CanvasGroup::AllowsInteraction(GetGameObject());
}

float Slider::Clean(float value) const {
    // std::clamp needs low <= high, so the ends are sorted first.
    float low = std::min(_minValue, _maxValue), high = std::max(_minValue, _maxValue);
    value = std::clamp(value, low, high);
    return _wholeNumbers ? std::round(value) : value;
}

void Slider::Set(float value, bool notify) {
    float clean = Clean(value);
    bool changed = clean != _value;
    _value = clean;
    // Runs after _value is stored, because it reads the value back through NormalizedValue, and
    // before the event, so listeners find the anchors already moved.
    UpdateVisuals();
    if (changed && notify) onValueChanged.Invoke(_value);
}

void Slider::UpdateVisuals() {
    float n = NormalizedValue();
    if (RectTransform* fill = _fill.Get()) {
        fill->SetAnchorMin({0, fill->AnchorMin().y});
        fill->SetAnchorMax({n, fill->AnchorMax().y});
    }
    if (RectTransform* handle = _handle.Get()) {
        handle->SetAnchorMin({n, handle->AnchorMin().y});
        handle->SetAnchorMax({n, handle->AnchorMax().y});
    }
}

void Slider::FollowPointer(Vector2 screenPoint) {
    if (!IsInteractable()) return;
    const RectTransform* track = GetGameObject().GetComponent<RectTransform>();
    // Anchors are fractions of the parent's rectangle, so the pointer is measured in that same
    // rectangle.
    for (const Ref<RectTransform>& part : {_handle, _fill}) {
        if (RectTransform* p = part.Get(); p && p->GetTransform().Parent()) {
            if (auto* parentRect =
                    p->GetTransform().Parent()->GetGameObject().GetComponent<RectTransform>()) {
                track = parentRect;
                break;
            }
        }
    }
    if (!track) return;
    auto local = track->ScreenToLocalPoint(screenPoint);
    Rect r = track->LocalRect();
    if (!local || r.width <= 0) return;
    // With r.x = -100 and width 200, a local x of 50 gives 0.75; a point past either end is
    // clamped by SetNormalizedValue.
    SetNormalizedValue((local->x - r.x) / r.width);
}

void Slider::OnPointerDown(const UIPointerEvent& event) {
    FollowPointer(event.position);
}

void Slider::OnBeginDrag(const UIPointerEvent& event) {
    FollowPointer(event.position);
}

void Slider::OnDrag(const UIPointerEvent& event) {
    FollowPointer(event.position);
}

} // namespace engine
