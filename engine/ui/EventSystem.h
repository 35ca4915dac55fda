#pragma once
// EventSystem: routes the pointer and typed text each frame.
//   Press    the UI ray cast first: the topmost raycast-target graphic or scroll viewport under the
//            point, in draw order, skipping inactive objects, disabled graphics, branches whose
//            CanvasGroup does not block raycasts, and what a RectMask2D (a scroll viewport) clips
//            away. A hit element gets the press, then the drag, release and click (see
//            PointerHandlers.h). When nothing is hit, the press goes to the 2D colliders
//            (Physics2D::DeliverPress), which then get the drag and the release.
//   Focus    a press takes the focus away from the focused InputField unless it lands on that field.
//   Typing   Text events, Backspace and Enter go to the focused InputField.
// The drag threshold is DRAG_THRESHOLD screen pixels from the press.
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/InputEvent.h"

namespace engine {

class GameObject;
class InputField;

class EventSystem {
public:
    static constexpr float DRAG_THRESHOLD = 10;

    // The frame's events, in order (the UI system's input hook passes Input::Events()).
    static void ProcessEvents(const std::vector<InputEvent>& events);

    // The topmost element under a screen point that the pointer would hit; null when none.
    static GameObject* RaycastUI(Vector2 screenPoint);
    static bool IsPointerOverUI(Vector2 screenPoint) { return RaycastUI(screenPoint) != nullptr; }
    // At the pointer's current position.
    static bool IsPointerOverUI();

    static InputField* FocusedField();
    static void SetFocus(InputField* field); // null clears it; the old field ends its edit

    // Whether the current press went to the UI (false while none is down or it went to the colliders).
    static bool IsPressOnUI();

    // Forgets the press and the focus (a new run, tests).
    static void Reset();
};

} // namespace engine
