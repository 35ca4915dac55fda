#pragma once
// Slider: a value between MinValue and MaxValue (0..1 by default), set by pressing or dragging along the
// slider from left to right. The fill rectangle's right anchor and the handle's anchors follow the
// normalised value; the pointer is measured along the handle's parent (else the fill's parent, else the
// slider itself). onValueChanged fires whenever the value changes, except through SetValueWithoutNotify.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/UIEvent.h"

namespace engine {

class RectTransform;

class Slider : public Component, public IPointerDownHandler, public IDragHandler {
public:
    UIEvent<float> onValueChanged;

    float MinValue() const { return _minValue; }
    float MaxValue() const { return _maxValue; }
    void SetRange(float minValue, float maxValue); // keeps the value inside, notifying a change
    bool WholeNumbers() const { return _wholeNumbers; }
    void SetWholeNumbers(bool whole) { _wholeNumbers = whole; }

    float Value() const { return _value; }
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    float NormalizedValue() const;
    void SetNormalizedValue(float value);

    void SetFillRect(RectTransform* fill);
    void SetHandleRect(RectTransform* handle);

    bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }
    bool IsInteractable() const;

    void OnPointerDown(const UIPointerEvent& event) override;
    void OnBeginDrag(const UIPointerEvent& event) override;
    void OnDrag(const UIPointerEvent& event) override;
    void OnEndDrag(const UIPointerEvent&) override {}
    bool UsesDragThreshold() const override { return false; }

private:
    void Set(float value, bool notify);
    void UpdateVisuals();
    void FollowPointer(Vector2 screenPoint);
    float Clean(float value) const;

    float _minValue = 0;
    float _maxValue = 1;
    bool _wholeNumbers = false;
    float _value = 0;
    bool _interactable = true;
    Ref<RectTransform> _fill;
    Ref<RectTransform> _handle;
};

} // namespace engine
