#pragma once
// ScrollRect: a scroll view. Its content (a RectTransform that is a direct child of the viewport) is
// dragged inside the viewport (the ScrollRect's own rectangle unless another is set), which clips it.
// Released, the content keeps moving with its drag speed and slows down (inertia: the speed is
// multiplied by DecelerationRate every second). At the ends:
//   Elastic      the content can be pulled past an end with growing resistance and springs back
//                (Elasticity is the spring's time in seconds);
//   Clamped      the content stops at its ends;
//   Unrestricted no ends.
// Scrolling runs on unscaled time. The normalised position is 0..1 per axis: horizontal 0 shows the
// left end, vertical 1 shows the top. The viewport takes the pointer over its whole area, drawn or not,
// so a drag between the items still scrolls; a view that scrolls on neither axis leaves its drags to the
// view it lies in.
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIEvent.h"

namespace engine {

class ScrollRect : public Component, public IDragHandler {
public:
    enum class MovementType { Unrestricted, Elastic, Clamped };

    UIEvent<Vector2> onValueChanged; // the normalised position, after every move of the content

    RectTransform* Content() const { return _content.Get(); }
    void SetContent(RectTransform* content);
    // The viewport; also gives it a RectMask2D so the content is clipped to it.
    RectTransform* Viewport() const;
    void SetViewport(RectTransform* viewport);

    bool Horizontal() const { return _horizontal; }
    void SetHorizontal(bool horizontal) { _horizontal = horizontal; }
    bool Vertical() const { return _vertical; }
    void SetVertical(bool vertical) { _vertical = vertical; }
    MovementType Movement() const { return _movement; }
    void SetMovement(MovementType movement) { _movement = movement; }
    float Elasticity() const { return _elasticity; }
    void SetElasticity(float seconds) { _elasticity = seconds; }
    bool Inertia() const { return _inertia; }
    void SetInertia(bool inertia) { _inertia = inertia; }
    float DecelerationRate() const { return _decelerationRate; }
    void SetDecelerationRate(float rate) { _decelerationRate = Clamp01(rate); }

    Vector2 Velocity() const { return _velocity; } // canvas units per second
    void StopMovement() { _velocity = {0, 0}; }
    bool IsDragging() const { return _dragging; }

    Vector2 NormalizedPosition() const;
    float HorizontalNormalizedPosition() const;
    float VerticalNormalizedPosition() const;
    void SetNormalizedPosition(Vector2 position);
    void SetHorizontalNormalizedPosition(float value);
    void SetVerticalNormalizedPosition(float value);
    void ScrollToTop(); // vertical position 1, movement stopped

    // Moves the content the least distance that shows target (a descendant of the content) wholly, as
    // far as the content's ends allow, and stops any movement. True when it is then wholly inside the
    // viewport.
    bool ScrollToShow(const RectTransform& target);

    void OnBeginDrag(const UIPointerEvent& event) override;
    void OnDrag(const UIPointerEvent& event) override;
    void OnEndDrag(const UIPointerEvent& event) override;
    // Only a view with content and an axis to scroll takes drags (and the pointer over its viewport).
    bool WantsDrag() const override { return _content && (_horizontal || _vertical); }

protected:
    void Awake() override;
    void OnDisable() override;
    void Update() override;

private:
    struct Bounds {
        Vector2 min, max;
        Vector2 Size() const { return max - min; }
    };
    Bounds ViewBounds() const;
    // In the viewport's frame, grown to the viewport's size when smaller; none while the viewport is
    // scaled flat (a view that cannot be measured neither moves nor takes a drag).
    std::optional<Bounds> ContentBounds() const;
    // How far content, moved by delta, lies past the ends.
    Vector2 CalculateOffset(const Bounds& content, Vector2 delta) const;
    void SetContentPosition(Vector2 position);
    void SetNormalizedAxis(int axis, float value);
    float NormalizedAxis(int axis) const;

    Ref<RectTransform> _content;
    Ref<RectTransform> _viewport;
    bool _horizontal = false;
    bool _vertical = true;
    MovementType _movement = MovementType::Elastic;
    float _elasticity = 0.1f;
    bool _inertia = true;
    float _decelerationRate = 0.135f;

    bool _dragging = false;
    Vector2 _pointerStart;
    Vector2 _contentStart;
    Vector2 _velocity;
    Vector2 _previousPosition;
    bool _hasPrevious = false;
};

} // namespace engine
