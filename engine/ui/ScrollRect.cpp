/*
 * Moves a content rectangle behind a viewport, by drag, by inertia or spring in Update, and by
 * direct calls. Everything is measured in the viewport's frame: ContentBounds gives the content's
 * extent there, and CalculateOffset gives the correction that brings it back within limits. A drag
 * records its start in OnBeginDrag, OnDrag positions the content from that start, and Update
 * meanwhile estimates the velocity that carries on after release. Listeners are told through
 * onValueChanged once a new position has been written.
 */
#include "engine/ui/ScrollRect.h"

#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

float Axis(Vector2 v, int axis) {
    return axis == 0 ? v.x : v.y;
}
void SetAxis(Vector2& v, int axis, float value) {
    (axis == 0 ? v.x : v.y) = value;
}

// A critically damped spring towards target (the content springing back after an elastic pull).
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
    // Keeps the division below finite when the smoothing time is zero.
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2 / smoothTime;
    float x = omega * deltaTime;
    // A cheap approximation of exp(-x), which stays stable for long frames.
    float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    float output = target + (change + temp) * decay;
    // If the step reached or passed the target, land exactly on it and stop, so the spring does
    // not oscillate.
    if ((target - current > 0) == (output > target)) {
        output = target;
        velocity = 0;
    }
    return output;
}

// Resistance to pulling past an end: the further out, the less the content follows the finger.
float RubberDelta(float overStretching, float viewSize) {
    if (viewSize <= 0) return 0;
    // The result keeps the sign of the pull and stays below viewSize in magnitude. With a view of
    // 200, a pull of 100 gives about 43.
    return (1 - 1 / (std::fabs(overStretching) * 0.55f / viewSize + 1)) * viewSize *
           (overStretching < 0 ? -1.f : 1.f);
}

void EnsureMask(RectTransform* viewport) {
    if (viewport && !viewport->GetGameObject().GetComponent<RectMask2D>())
        viewport->GetGameObject().AddComponent<RectMask2D>();
}

// target's rectangle in the frame of frameOwner, when both lie on the same canvas and that frame is not
// squashed flat (a popup's panel opens from scale 0, and nothing can be measured in it then).
std::optional<Rect> RectInFrameOf(const RectTransform& target, const RectTransform& frameOwner) {
    auto targetFrame = FrameOf(target.GetGameObject());
    auto ownerFrame = FrameOf(frameOwner.GetGameObject());
    if (!targetFrame || !ownerFrame || targetFrame->canvas != ownerFrame->canvas) return std::nullopt;
    if (ownerFrame->canvasFromLocal.scale.x == 0 || ownerFrame->canvasFromLocal.scale.y == 0)
        return std::nullopt;
    Rect inCanvas = targetFrame->canvasFromLocal.ApplyRect(targetFrame->rect);
    // Two opposite corners are enough because the map scales and shifts without rotating. A
    // negative scale can swap them, hence the min and fabs below.
    Vector2 a = ownerFrame->canvasFromLocal.Unapply({inCanvas.x, inCanvas.y});
    Vector2 b =
        ownerFrame->canvasFromLocal.Unapply({inCanvas.x + inCanvas.width, inCanvas.y + inCanvas.height});
    return Rect{std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y)};
}

} // namespace

void ScrollRect::SetContent(RectTransform* content) {
    _content = content ? content->AsRef<RectTransform>() : Ref<RectTransform>();
    // The remembered position belongs to the former content; comparing against it would give
    // Update a false velocity.
    _hasPrevious = false;
}

RectTransform* ScrollRect::Viewport() const {
    if (RectTransform* viewport = _viewport.Get()) return viewport;
    return GetGameObject().GetComponent<RectTransform>();
}

void ScrollRect::SetViewport(RectTransform* viewport) {
    _viewport = viewport ? viewport->AsRef<RectTransform>() : Ref<RectTransform>();
    // Viewport() falls back to this object's own rectangle, so passing null puts the mask there.
    EnsureMask(Viewport());
}

void ScrollRect::Awake() {
    EnsureMask(Viewport());
}

void ScrollRect::OnDisable() {
    // With the flag cleared, further OnDrag calls do nothing until a new drag begins.
    _dragging = false;
    _velocity = {0, 0};
}

ScrollRect::Bounds ScrollRect::ViewBounds() const {
    RectTransform* viewport = Viewport();
    if (!viewport) return {};
    Rect r = viewport->LocalRect();
    return {{r.x, r.y}, {r.x + r.width, r.y + r.height}};
}

std::optional<ScrollRect::Bounds> ScrollRect::ContentBounds() const {
    RectTransform* content = _content.Get();
    RectTransform* viewport = Viewport();
    if (!content || !viewport) return std::nullopt;
    auto r = RectInFrameOf(*content, *viewport);
    if (!r) return std::nullopt;
    Bounds bounds{{r->x, r->y}, {r->x + r->width, r->y + r->height}};
    // Content smaller than the view behaves as if it were the view's size, grown about its pivot, so a
    // short list rests where its pivot puts it instead of at an end.
    Vector2 viewSize = ViewBounds().Size();
    Vector2 pivot = content->Pivot();
    for (int axis = 0; axis < 2; ++axis) {
        // For a view 300 high and content 100 high with pivot y 1, 200 is missing: the minimum
        // drops by 200 and the maximum stays, so the content rests at the top.
        float missing = Axis(viewSize, axis) - Axis(bounds.Size(), axis);
        if (missing <= 0) continue;
        SetAxis(bounds.min, axis, Axis(bounds.min, axis) - missing * Axis(pivot, axis));
        SetAxis(bounds.max, axis, Axis(bounds.max, axis) + missing * (1 - Axis(pivot, axis)));
    }
    return bounds;
}

// Returns the correction needed after the content has moved by delta, or zero where it still
// covers the view. For a view from 0 to 300 and content from -100 to 500, a horizontal delta of
// 150 puts the left edge at 50, so the correction is -50. ContentBounds never reports less than
// the view's size, so a gap opens on one side at most and the order of the tests does not matter.
Vector2 ScrollRect::CalculateOffset(const Bounds& content, Vector2 delta) const {
    Vector2 offset{0, 0};
    if (_movement == MovementType::Unrestricted) return offset;
    Bounds view = ViewBounds();
    Vector2 min = content.min, max = content.max;
    if (_horizontal) {
        min.x += delta.x;
        max.x += delta.x;
        if (min.x > view.min.x)
            offset.x = view.min.x - min.x;
        else if (max.x < view.max.x)
            offset.x = view.max.x - max.x;
    }
    if (_vertical) {
        min.y += delta.y;
        max.y += delta.y;
        if (max.y < view.max.y)
            offset.y = view.max.y - max.y;
        else if (min.y > view.min.y)
            offset.y = view.min.y - min.y;
    }
    return offset;
}

void ScrollRect::SetContentPosition(Vector2 position) {
    RectTransform* content = _content.Get();
    if (!content) return;
    Vector2 current = content->AnchoredPosition();
    // An axis that does not scroll keeps its present coordinate, whatever the caller worked out
    // for it.
    if (!_horizontal) position.x = current.x;
    if (!_vertical) position.y = current.y;
    // Listeners hear only of real changes, so a finger held still raises no events.
    if (position == current) return;
    content->SetAnchoredPosition(position);
    onValueChanged.Invoke(NormalizedPosition());
}

void ScrollRect::OnBeginDrag(const UIPointerEvent& event) {
    RectTransform* viewport = Viewport();
    // Returning here leaves _dragging false, which makes the following OnDrag calls do nothing.
    if (!_content || !viewport || !IsActiveAndEnabled() || !ContentBounds()) return;
    // From the press, not from where the drag threshold was crossed, so the content stays under the finger.
    auto local = viewport->ScreenToLocalPoint(event.pressPosition);
    if (!local) return;
    _dragging = true;
    _velocity = {0, 0};
    _pointerStart = *local;
    _contentStart = _content->AnchoredPosition();
}

void ScrollRect::OnDrag(const UIPointerEvent& event) {
    RectTransform* viewport = Viewport();
    if (!_dragging || !_content || !viewport) return;
    auto bounds = ContentBounds();
    auto local = viewport->ScreenToLocalPoint(event.position);
    if (!bounds || !local) return;
    // Worked out from the start of the drag rather than added to the last position, so the
    // resistance applied below does not build up from event to event.
    Vector2 position = _contentStart + (*local - _pointerStart);
    // The bounds were measured with the content where it is now, so the delta is taken from its
    // current position, not from the start of the drag.
    Vector2 offset = CalculateOffset(*bounds, position - _content->AnchoredPosition());
    position = position + offset;
    if (_movement == MovementType::Elastic) {
        Vector2 viewSize = ViewBounds().Size();
        // Adding the offset has already put the content back at its limit; this lets it out again
        // by the reduced amount. Pulled 100 too far to the right in a view 200 wide, the offset is
        // -100 and the content ends about 43 past the limit.
        if (offset.x != 0) position.x -= RubberDelta(offset.x, viewSize.x);
        if (offset.y != 0) position.y -= RubberDelta(offset.y, viewSize.y);
    }
    SetContentPosition(position);
}

void ScrollRect::OnEndDrag(const UIPointerEvent&) {
    _dragging = false;
}

void ScrollRect::Update() {
    RectTransform* content = _content.Get();
    if (!content) return;
    float dt = Time::UnscaledDeltaTime();
    auto bounds = ContentBounds();
    if (dt <= 0 || !bounds) return;
    // A zero delta asks how far out of limits the content is already, for instance after an
    // elastic pull or a change of size.
    Vector2 offset = CalculateOffset(*bounds, {0, 0});
    if (!_dragging && (offset != Vector2{0, 0} || _velocity != Vector2{0, 0})) {
        Vector2 position = content->AnchoredPosition();
        for (int axis = 0; axis < 2; ++axis) {
            float speed = Axis(_velocity, axis);
            if (_movement == MovementType::Elastic && Axis(offset, axis) != 0) {
                float p = Axis(position, axis);
                // The spring's target is the position at which the offset would be zero. It starts
                // from the current speed, so a flick past the end flows into the return.
                SetAxis(position, axis, SmoothDamp(p, p + Axis(offset, axis), speed, _elasticity, dt));
                if (std::fabs(speed) < 1) speed = 0;
            } else if (_inertia) {
                // Raising the rate to the elapsed time makes the slowing independent of frame
                // rate: a rate of 0.1 leaves a tenth of the speed after one second, however many
                // frames that took.
                speed *= std::pow(_decelerationRate, dt);
                // The decay alone would never reach zero; below one unit per second the movement
                // is ended.
                if (std::fabs(speed) < 1) speed = 0;
                SetAxis(position, axis, Axis(position, axis) + speed * dt);
            } else {
                speed = 0;
            }
            SetAxis(_velocity, axis, speed);
        }
        if (_movement == MovementType::Clamped) {
            // Checked against the new position before it is written, so clamped content is not
            // shown past its end. The axis that hit the limit also loses its speed.
            Vector2 clampOffset = CalculateOffset(*bounds, position - content->AnchoredPosition());
            position = position + clampOffset;
            if (clampOffset.x != 0) _velocity.x = 0;
            if (clampOffset.y != 0) _velocity.y = 0;
        }
        SetContentPosition(position);
    }
    if (_dragging && _inertia && _hasPrevious) {
        Vector2 now = (content->AnchoredPosition() - _previousPosition) / dt;
        // Smooths out uneven pointer movement: a frame of 0.02 s takes a fifth of the new speed,
        // and one of 0.1 s or longer takes all of it.
        float blend = std::min(1.f, dt * 10);
        _velocity = {Lerp(_velocity.x, now.x, blend), Lerp(_velocity.y, now.y, blend)};
    }
    // Recorded whether or not a drag is on, so the first frame of a drag has a recent position to
    // compare with.
    _previousPosition = content->AnchoredPosition();
    _hasPrevious = true;
}

float ScrollRect::NormalizedAxis(int axis) const {
    Bounds view = ViewBounds();
    auto measured = ContentBounds();
    if (!measured) return axis == 0 ? 0.f : 1.f; // at its start, as a view that cannot be measured rests
    const Bounds& content = *measured;
    float hidden = Axis(content.Size(), axis) - Axis(view.Size(), axis);
    // This also keeps a zero extent out of the division below.
    if (hidden <= 0) {
        // Nothing to scroll: report where the content sits relative to the view (0 or 1 at rest).
        return Axis(view.min, axis) > Axis(content.min, axis) ? 1.f : 0.f;
    }
    // For a view from 0 to 300 and content from -100 to 500, 300 is hidden and 100 of it lies
    // before the view, giving one third.
    return (Axis(view.min, axis) - Axis(content.min, axis)) / hidden;
}

void ScrollRect::SetNormalizedAxis(int axis, float value) {
    RectTransform* content = _content.Get();
    auto measured = ContentBounds();
    if (!content || !measured) return;
    Bounds view = ViewBounds();
    const Bounds& contentBounds = *measured;
    float hidden = Axis(contentBounds.Size(), axis) - Axis(view.Size(), axis);
    // The inverse of NormalizedAxis. With 300 hidden and the view starting at 0, a value of 0.5
    // wants the content's minimum at -150; if it is at -100 now, the content moves by -50. The
    // value is not limited to 0..1.
    float wantedMin = Axis(view.min, axis) - value * hidden;
    Vector2 position = content->AnchoredPosition();
    float moved = Axis(position, axis) + wantedMin - Axis(contentBounds.min, axis);
    // A move this small is dropped entirely: no write, no event, and the velocity stays as it was.
    if (std::fabs(moved - Axis(position, axis)) < 0.01f) return;
    SetAxis(position, axis, moved);
    // Written directly instead of through SetContentPosition, so this works on an axis that users
    // cannot scroll too.
    content->SetAnchoredPosition(position);
    SetAxis(_velocity, axis, 0);
    onValueChanged.Invoke(NormalizedPosition());
}

float ScrollRect::HorizontalNormalizedPosition() const {
    return NormalizedAxis(0);
}
float ScrollRect::VerticalNormalizedPosition() const {
    return NormalizedAxis(1);
}
Vector2 ScrollRect::NormalizedPosition() const {
    return {NormalizedAxis(0), NormalizedAxis(1)};
}
void ScrollRect::SetHorizontalNormalizedPosition(float value) {
    SetNormalizedAxis(0, value);
}
void ScrollRect::SetVerticalNormalizedPosition(float value) {
    SetNormalizedAxis(1, value);
}
void ScrollRect::SetNormalizedPosition(Vector2 position) {
    // The axes are set one after the other, so listeners can be called twice, the first time with
    // only the horizontal position changed.
    SetNormalizedAxis(0, position.x);
    SetNormalizedAxis(1, position.y);
}

void ScrollRect::ScrollToTop() {
    // Normalized positions grow upwards, so 1 lines up the content's top edge with the view's.
    SetVerticalNormalizedPosition(1);
    StopMovement();
}

// Returns whether the whole target is in view at the end. A target that is not under the content
// is not scrolled to, only tested.
bool ScrollRect::ScrollToShow(const RectTransform& target) {
    RectTransform* content = _content.Get();
    RectTransform* viewport = Viewport();
    if (!content || !viewport) return false;
    StopMovement();
    auto shown = [&]() -> std::optional<Rect> { return RectInFrameOf(target, *viewport); };
    auto r = shown();
    if (!r) return false;
    if (target.GetTransform().IsChildOf(&content->GetTransform())) {
        Bounds view = ViewBounds();
        Vector2 shift{0, 0};
        if (_horizontal) {
            if (r->width > view.Size().x || r->x < view.min.x)
                shift.x = view.min.x - r->x; // too wide: show its left edge
            else if (r->x + r->width > view.max.x)
                shift.x = view.max.x - (r->x + r->width);
        }
        if (_vertical) {
            if (r->height > view.Size().y || r->y + r->height > view.max.y)
                shift.y = view.max.y - (r->y + r->height); // too tall: show its top edge
            else if (r->y < view.min.y)
                shift.y = view.min.y - r->y;
        }
        auto bounds = ContentBounds();
        if (!bounds) return false;
        // Limits the shift so that showing a target near an end does not pull the content past it;
        // unrestricted movement gets no correction.
        shift = shift + CalculateOffset(*bounds, shift);
        SetContentPosition(content->AnchoredPosition() + shift);
        // Measured again because the limits or a locked axis may have left the target partly
        // outside.
        r = shown();
        if (!r) return false;
    }
    Bounds view = ViewBounds();
    // Absorbs rounding from the conversions between frames, so a target lying exactly on an edge
    // counts as shown.
    const float slack = 0.01f;
    return r->x >= view.min.x - slack && r->y >= view.min.y - slack &&
           r->x + r->width <= view.max.x + slack && r->y + r->height <= view.max.y + slack;
}

} // namespace engine
