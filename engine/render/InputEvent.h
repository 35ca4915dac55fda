#pragma once
// One input event of the frame, already translated from the platform: the window backend makes them
// from SDL events, the scripted-play driver injects the same ones headless. Positions are screen pixels
// with the origin at the top-left corner (the game's screen, not the window: letterbox bars removed).
// Only one pointer exists: the mouse, or the first finger that touched the screen.
#include <string>

#include "engine/core/Math.h"

namespace engine {

enum class InputEventType {
    PointerDown, // position
    PointerMove, // position; sent whether or not the pointer is down
    PointerUp,   // position
    Key,         // key
    Text,        // text (UTF-8), typed characters for the focused input field
    FocusGained, // the application got focus back
    FocusLost,   // the application lost focus (another window, the home button)
    Minimized,   // the application is paused
    Restored,    // the application resumes
    Resized,     // width, height: the new window size in window pixels (the screen size does not change)
    Quit,        // the player closed the window
};

enum class Key { None, Back, Enter, Backspace };

struct InputEvent {
    InputEventType type = InputEventType::PointerMove;
    Vector2 position;
    Key key = Key::None;
    std::string text;
    int width = 0, height = 0;

    static InputEvent PointerDown(Vector2 p) { return {InputEventType::PointerDown, p, Key::None, {}, 0, 0}; }
    static InputEvent PointerMove(Vector2 p) { return {InputEventType::PointerMove, p, Key::None, {}, 0, 0}; }
    static InputEvent PointerUp(Vector2 p) { return {InputEventType::PointerUp, p, Key::None, {}, 0, 0}; }
    static InputEvent KeyPress(Key k) { return {InputEventType::Key, {}, k, {}, 0, 0}; }
    static InputEvent TextInput(std::string t) {
        return {InputEventType::Text, {}, Key::None, std::move(t), 0, 0};
    }
    static InputEvent Of(InputEventType type) { return {type, {}, Key::None, {}, 0, 0}; }
};

} // namespace engine
