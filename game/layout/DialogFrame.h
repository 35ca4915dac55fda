#pragma once
// The look every dialog shares: a dimming mask over the whole screen, a panel with a title and a message,
// and a row of pill buttons along its bottom. Templates of the popups build on it.
#include <functional>

namespace engine {
class GameObject;
class RectTransform;
} // namespace engine
class Popup;

namespace DialogFrame {

enum class ButtonStyle { Main, Second };

// Gives root (a popup template's root) a full-screen rectangle, the mask and the panel, titled with the
// text ids given (no message for a negative id), and wires them into popup. Answers the panel.
engine::RectTransform* Build(engine::GameObject& root, Popup& popup, int titleTextId, int messageTextId);

// A button on the panel's bottom row, named after the handler its click calls; slot 0 of 1 sits in the
// middle, slots 0 and 1 of 2 on the left and right.
void AddButton(engine::RectTransform& panel, const char* name, int textId, ButtonStyle style, int slot,
               int slots, std::function<void()> onClick);

} // namespace DialogFrame
