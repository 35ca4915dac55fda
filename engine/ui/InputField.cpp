/*
 * Holds the text of an editable field and keeps the text component and placeholder in step with
 * it. Changes set by code, typed or erased all pass through Assign, which applies the limit and
 * refreshes the display before it notifies. The focus itself is kept by EventSystem: the field
 * asks for it or gives it up there, and FocusChanged carries out the effects on this side.
 */
#include "engine/ui/InputField.h"

#include <SDL.h>

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "engine/ui/Utf8.h"

namespace engine {

void InputField::SetText(std::string text) {
    Assign(std::move(text), true);
}

void InputField::SetTextWithoutNotify(std::string text) {
    Assign(std::move(text), false);
}

void InputField::SetCharacterLimit(int limit) {
    _characterLimit = limit > 0 ? limit : 0;
    // Assigning the current text again trims it to the new limit. If it already fits, Assign finds
    // no change and no event fires.
    Assign(_text, true);
}

void InputField::SetTextComponent(Text* text) {
    _textComponent = text ? text->AsRef<Text>() : Ref<Text>();
    UpdateDisplay();
}

void InputField::SetPlaceholder(GameObject* placeholder) {
    _placeholder = placeholder ? placeholder->AsRef() : Ref<GameObject>();
    UpdateDisplay();
}

bool InputField::IsInteractable() const {
    return _interactable && IsActiveAndEnabled() && CanvasGroup::AllowsInteraction(GetGameObject());
}

bool InputField::IsFocused() const {
    return EventSystem::FocusedField() == this;
}

void InputField::ActivateInputField() {
    if (IsInteractable()) EventSystem::SetFocus(this);
}

void InputField::DeactivateInputField() {
    if (IsFocused()) EventSystem::SetFocus(nullptr);
}

void InputField::AppendText(std::string_view typed) {
    if (!IsFocused()) return;
    std::string clean = Utf8::CleanTyped(typed);
    // The limit cuts the joined text: at a limit of 5, "abc" plus "def" becomes "abcde".
    if (!clean.empty()) Assign(_text + clean, true);
}

void InputField::Backspace() {
    if (!IsFocused() || _text.empty()) return;
    // Shortens a copy because Assign compares with _text; editing _text in place would look like
    // no change, skipping the display and the event.
    std::string shorter = _text;
    Utf8::PopBack(shorter);
    Assign(std::move(shorter), true);
}

void InputField::OnPointerDown(const UIPointerEvent&) {
    ActivateInputField();
}

void InputField::OnDisable() {
    // Without this, a disabled field could remain the focused one.
    DeactivateInputField();
}

void InputField::Assign(std::string text, bool notify) {
    if (_characterLimit > 0) text = Utf8::Prefix(text, static_cast<std::size_t>(_characterLimit));
    // Also ends the recursion when an onValueChanged listener sets the same text again.
    if (text == _text) return;
    _text = std::move(text);
    UpdateDisplay();
    if (notify) onValueChanged.Invoke(_text);
}

void InputField::UpdateDisplay() {
    if (Text* text = _textComponent.Get()) text->SetText(_text);
    if (GameObject* placeholder = _placeholder.Get()) placeholder->SetActive(_text.empty());
}

void InputField::FocusChanged(bool focused) {
    // The on-screen keyboard; with no video (tests, headless) there is nothing to show.
    if (SDL_WasInit(SDL_INIT_VIDEO) != 0) {
        if (focused)
            SDL_StartTextInput();
        else
            SDL_StopTextInput();
    }
    if (focused)
        onSelect.Invoke();
    else
        onEndEdit.Invoke(_text);
}

} // namespace engine
