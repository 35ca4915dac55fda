/*
 * Keeps what has been pushed apart from what is being read. Push only appends to g_pending; the
 * first reader of a frame swaps that into g_frame and replays it over the pointer state, so both
 * pointer getters call Events before they answer. Reset returns all of it to its starting values.
 */
#include "engine/render/Input.h"

#include "engine/core/ProcessState.h"
#include "engine/core/Time.h"

namespace engine {

namespace {
std::vector<InputEvent> g_pending;
std::vector<InputEvent> g_frame;
std::int64_t g_frameNumber = -1;
Vector2 g_pointer;
bool g_down = false;

[[maybe_unused]] const bool g_resetRegistered = ProcessState::Register(ResetStage::Input, &Input::Reset);
} // namespace

void Input::Push(InputEvent event) {
    g_pending.push_back(std::move(event));
}

const std::vector<InputEvent>& Input::Events() {
    if (Time::FrameCount() != g_frameNumber) {
        g_frameNumber = Time::FrameCount();
        g_frame.swap(g_pending);
        g_pending.clear();
        // A press and a release taken in one frame leave g_down false; such a tap shows only in
        // the event list.
        for (const InputEvent& e : g_frame) {
            switch (e.type) {
            case InputEventType::PointerDown:
                g_down = true, g_pointer = e.position;
                break;
            case InputEventType::PointerMove:
                g_pointer = e.position;
                break;
            case InputEventType::PointerUp:
                g_down = false, g_pointer = e.position;
                break;
            default:
                break;
            }
        }
    }
    return g_frame;
}

Vector2 Input::PointerPosition() {
    Events();
    return g_pointer;
}

bool Input::IsPointerDown() {
    Events();
    return g_down;
}

void Input::Reset() {
    g_pending.clear();
    g_frame.clear();
    // Otherwise events pushed after a Reset would stay queued until the frame count next changed.
    g_frameNumber = -1;
    g_pointer = {};
    g_down = false;
}

} // namespace engine
