#pragma once
// What the EventSystem delivers to UI components. A press goes to the element the ray cast hit; each
// kind of event then goes to the nearest object, from the hit element up, that has an active, enabled
// component handling it (so a Button's label passes its press to the Button, and a drag on a thumbnail
// inside a scroll view reaches the ScrollRect). Drag, release and click go to the objects chosen at the
// press, wherever the pointer is by then.
#include "engine/core/Math.h"

namespace engine {

struct UIPointerEvent {
    Vector2 position;      // screen pixels, top-left origin
    Vector2 pressPosition; // where this press started
    Vector2 delta;         // movement since the previous event of this press
};

class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(const UIPointerEvent& event) = 0;
};

// Sent at release to the object that got the press.
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(const UIPointerEvent& event) = 0;
};

// A click: released over the element that was pressed, without moving beyond the drag threshold.
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(const UIPointerEvent& event) = 0;
};

// A drag starts once the pointer has moved beyond the drag threshold from the press (or at the first
// move, for handlers that do not use the threshold); a drag cancels the click. A handler that cannot use
// a drag now (a scroll view that scrolls on neither axis) declines it, and it goes to the next one up.
class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnBeginDrag(const UIPointerEvent& event) = 0;
    virtual void OnDrag(const UIPointerEvent& event) = 0;
    virtual void OnEndDrag(const UIPointerEvent& event) = 0;
    virtual bool UsesDragThreshold() const { return true; }
    virtual bool WantsDrag() const { return true; }
};

} // namespace engine
