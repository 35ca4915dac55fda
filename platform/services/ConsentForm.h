#pragma once
// The consent form of the simulated consent SDK: a calm card over a dimmed screen on its own top-most
// canvas, a short question and two buttons, "ConsentForm/Accept" and "ConsentForm/Deny". The dimmer
// takes every press, so the game underneath gets none while it is up. The first answer, a tap or the
// automatic one, calls onAnswer once and takes the form down.
#include <functional>
#include <optional>

#include "engine/core/Component.h"

namespace platform {

class ConsentForm : public engine::Component {
public:
    // Sorted above the full-screen ads: nothing may cover the question.
    static constexpr int SORTING_ORDER = 32500;

    // autoAnswer: the answer given by itself after autoSeconds of real time, or none to wait for a tap.
    static ConsentForm* Open(std::function<void(bool accepted)> onAnswer, std::optional<bool> autoAnswer,
                             float autoSeconds);

    // Takes the form down without answering (its SDK is going away).
    void Dismiss();

private:
    engine::Routine AnswerAfter(bool accepted, float seconds);
    void Answer(bool accepted);

    std::function<void(bool)> _onAnswer;
    bool _answered = false;
};

} // namespace platform
