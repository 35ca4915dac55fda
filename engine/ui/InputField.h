#pragma once
// InputField: one line of editable text. A press on it gives it the focus (one field has the focus at a
// time; a press anywhere else takes it away) and asks for the on-screen keyboard (SDL text input). While
// focused it takes typed UTF-8 text (SDL text input, the driver's `type`), Backspace removes the last
// whole character and Enter ends editing. CharacterLimit (0: none) caps the length in characters.
// onSelect fires when the field takes the focus; onValueChanged after every change of the text;
// onEndEdit when the focus ends, with the text.
// The text shows in the text component; the placeholder object is shown only while the text is empty.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/UIEvent.h"

namespace engine {

class Text;
class GameObject;

class InputField : public Component, public IPointerDownHandler {
public:
    UIEvent<> onSelect;
    UIEvent<const std::string&> onValueChanged;
    UIEvent<const std::string&> onEndEdit;

    const std::string& GetText() const { return _text; }
    void SetText(std::string text); // trimmed to the limit; notifies a change
    void SetTextWithoutNotify(std::string text);

    int CharacterLimit() const { return _characterLimit; }
    void SetCharacterLimit(int limit);

    void SetTextComponent(Text* text);
    void SetPlaceholder(GameObject* placeholder);

    bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }
    bool IsInteractable() const;

    bool IsFocused() const;
    void ActivateInputField();   // takes the focus
    void DeactivateInputField(); // gives it up, ending the edit

    // Typing, while focused (the EventSystem sends the frame's text and keys here).
    void AppendText(std::string_view typed);
    void Backspace();

    void OnPointerDown(const UIPointerEvent& event) override;

protected:
    void Awake() override { UpdateDisplay(); }
    void OnDisable() override;

private:
    friend class EventSystem;
    void Assign(std::string text, bool notify);
    void UpdateDisplay();
    void FocusChanged(bool focused); // from the EventSystem

    std::string _text;
    int _characterLimit = 0;
    bool _interactable = true;
    Ref<Text> _textComponent;
    Ref<GameObject> _placeholder;
};

} // namespace engine
