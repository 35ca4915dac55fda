#pragma once
// Button: runs its onClick listeners on a click. onPressed and onReleased fire at the press and at the
// release of the pointer on it (whether or not that ends in a click), for press animations. A button
// that is not interactable (its own flag, or a CanvasGroup above it) ignores the pointer, but still
// stops presses from reaching what lies behind it.
#include "engine/core/Component.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/UIEvent.h"

namespace engine {

class Button : public Component,
               public IPointerDownHandler,
               public IPointerUpHandler,
               public IPointerClickHandler {
public:
    UIEvent<> onClick;
    UIEvent<> onPressed;
    UIEvent<> onReleased;

    bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }
    // Own flag, enabled and active, and every CanvasGroup above allows it.
    bool IsInteractable() const;

    void OnPointerDown(const UIPointerEvent& event) override;
    void OnPointerUp(const UIPointerEvent& event) override;
    void OnPointerClick(const UIPointerEvent& event) override;

private:
    bool _interactable = true;
    bool _pressed = false;
};

} // namespace engine
