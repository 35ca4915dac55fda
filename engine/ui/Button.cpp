/*
 * Turns pointer events into listener calls, with _pressed pairing each reported release with an
 * accepted press.
 */
#include "engine/ui/Button.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"

namespace engine {

bool Button::IsInteractable() const {
    return _interactable && IsActiveAndEnabled() && CanvasGroup::AllowsInteraction(GetGameObject());
}

void Button::OnPointerDown(const UIPointerEvent&) {
    if (!IsInteractable()) return;
    _pressed = true;
    onPressed.Invoke();
}

void Button::OnPointerUp(const UIPointerEvent&) {
    // Interactability is not asked again, so a button disabled during a press still reports its
    // release.
    if (!_pressed) return;
    _pressed = false;
    onReleased.Invoke();
}

void Button::OnPointerClick(const UIPointerEvent&) {
    if (IsInteractable()) onClick.Invoke();
}

} // namespace engine
