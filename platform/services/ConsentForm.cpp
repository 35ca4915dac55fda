/*
 * Builds a question card in code and turns whichever answer comes first into a single callback.
 * Open creates the canvas, attaches the component and wires both buttons and, when asked, a timed
 * routine; all of them end in Answer, which lets the first one through. Dismiss sets the same
 * guard but drops the callback, so the caller hears nothing.
 */
#include "platform/services/ConsentForm.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "platform/services/AdCanvas.h"

namespace platform {
namespace {

// Alpha 0.55 leaves 45% of the game's picture showing through; the other colours are opaque.
constexpr engine::Color DIM_COLOR{0, 0, 0, 0.55f};
constexpr engine::Color CARD_COLOR{0.98f, 0.97f, 0.95f, 1};
constexpr engine::Color TITLE_COLOR{0.16f, 0.16f, 0.2f, 1};
constexpr engine::Color BODY_COLOR{0.38f, 0.38f, 0.44f, 1};
constexpr engine::Color ACCEPT_COLOR{0.29f, 0.62f, 0.58f, 1};
constexpr engine::Color DENY_COLOR{0.88f, 0.88f, 0.9f, 1};
constexpr engine::Color LIGHT_TEXT{1, 1, 1, 1};

engine::Text* Line(engine::Transform& frame, const char* name, const std::string& text, float y, int size,
                   engine::Color color) {
    auto* rect = AdCanvas::Element(name, frame, {0.5f, 0.5f}, {0.5f, 0.5f}, {560, 56});
    rect->SetAnchoredPosition({0, y});
    engine::Text* label = AdCanvas::Label(rect->GetTransform(), text, size);
    label->SetColor(color);
    return label;
}

// Both buttons are 250 wide and Open puts them at x -140 and 140, so 280 - 250 = 30 units stay
// free between them.
engine::Button* AnswerButton(engine::Transform& frame, const char* name, const char* caption, float x,
                             engine::Color fill, engine::Color textColor) {
    auto* rect = AdCanvas::Element(name, frame, {0.5f, 0.5f}, {0.5f, 0.5f}, {250, 84});
    rect->SetAnchoredPosition({x, -130});
    rect->GetGameObject().AddComponent<engine::Image>()->SetColor(fill);
    AdCanvas::Label(rect->GetTransform(), caption, 32)->SetColor(textColor);
    return rect->GetGameObject().AddComponent<engine::Button>();
}

} // namespace

ConsentForm* ConsentForm::Open(std::function<void(bool accepted)> onAnswer, std::optional<bool> autoAnswer,
                               float autoSeconds) {
    engine::GameObject* root = AdCanvas::Create("ConsentForm", SORTING_ORDER);
    engine::Transform& frame = root->GetTransform();
    // The dimmer is the canvas itself and a button without action, so presses stop here.
    root->AddComponent<engine::Image>()->SetColor(DIM_COLOR);
    root->AddComponent<engine::Button>();
    auto* form = root->AddComponent<ConsentForm>();
    form->_onAnswer = std::move(onAnswer);

    AdCanvas::Element("Card", frame, {0.5f, 0.5f}, {0.5f, 0.5f}, {620, 440})
        ->GetGameObject()
        .AddComponent<engine::Image>()
        ->SetColor(CARD_COLOR);
    Line(frame, "Title", "Your privacy matters", 140, 40, TITLE_COLOR);
    Line(frame, "Body1", "We and our partners show ads.", 60, 28, BODY_COLOR);
    Line(frame, "Body2", "Can they use data about your device?", 15, 28, BODY_COLOR);
    Line(frame, "Body3", "You can change your mind at any time.", -30, 24, BODY_COLOR);

    // The listeners hold a Ref and look the form up on each press, so a press that comes after the
    // form is gone does nothing.
    const engine::Ref<ConsentForm> self = form->AsRef<ConsentForm>();
    AnswerButton(frame, "Deny", "No, thanks", -140, DENY_COLOR, TITLE_COLOR)->onClick.AddListener([self] {
        if (ConsentForm* f = self.Get()) f->Answer(false);
    });
    AnswerButton(frame, "Accept", "Accept", 140, ACCEPT_COLOR, LIGHT_TEXT)->onClick.AddListener([self] {
        if (ConsentForm* f = self.Get()) f->Answer(true);
    });
    if (autoAnswer) form->StartRoutine(form->AnswerAfter(*autoAnswer, autoSeconds));
    return form;
}

engine::Routine ConsentForm::AnswerAfter(bool accepted, float seconds) {
    // Real time: the game's clock stands still while the form is up.
    co_await engine::WaitForSecondsRealtime{seconds};
    // A tap during the wait has already set _answered, so this late answer is ignored.
    Answer(accepted);
}

void ConsentForm::Answer(bool accepted) {
    if (_answered) return;
    _answered = true;
    // The callback is moved to a local before the form is destroyed, so it runs from storage that
    // does not depend on this component.
    std::function<void(bool)> onAnswer = std::move(_onAnswer);
    engine::Destroy(&GetGameObject());
    if (onAnswer) onAnswer(accepted);
}

void ConsentForm::Dismiss() {
    // Marks the form answered, so a tap or the timer arriving before it is gone has no effect.
    _answered = true;
    _onAnswer = nullptr;
    engine::Destroy(&GetGameObject());
}

} // namespace platform
