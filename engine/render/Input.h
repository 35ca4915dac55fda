#pragma once
// Input: the queue of InputEvents and the pointer state, for the main thread.
//   Push         adds an event for the next frame (window backend, driver).
//   Events       the events of the current frame, in the order they were pushed. The first call in a
//                frame (by Time::FrameCount) takes everything pushed since, so every reader in one frame
//                sees the same list and nothing pushed mid-frame is lost: it waits for the next frame.
// The pointer state (position, down) follows the events as they are taken.
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/InputEvent.h"

namespace engine {

class Input {
public:
    static void Push(InputEvent event);
    static const std::vector<InputEvent>& Events();

    // The pointer as of this frame's events: last known position in screen pixels, and whether it is down.
    static Vector2 PointerPosition();
    static bool IsPointerDown();

    // Forgets every event and the pointer state (a new run, tests).
    static void Reset();
};

} // namespace engine
