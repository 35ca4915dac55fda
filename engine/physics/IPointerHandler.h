#pragma once
// IPointerHandler: implemented by a component that wants the pointer on its object's 2D collider.
// Physics2D delivers a press to the handlers of the topmost collider under the pointer (on the collider's
// object, else the nearest ancestor that has one); drag and release then go to that same object, wherever
// the pointer is, until the release. UI elements get the press first (see Physics2D).
#include "engine/core/Math.h"

namespace engine {

struct PointerEvent {
    Vector2 screenPosition; // screen pixels, top-left origin
    Vector3 worldPosition;  // through the camera that found the collider, z = 0
};

class IPointerHandler {
public:
    virtual ~IPointerHandler() = default;
    virtual void OnPointerDown(const PointerEvent& event) = 0;
    virtual void OnDrag(const PointerEvent& event) = 0;
    virtual void OnPointerUp(const PointerEvent& event) = 0;
};

} // namespace engine
