#pragma once
// Engine-internal: the routines of one scene and the bookkeeping each started routine carries.
#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Routine.h"

namespace engine {

class Component;

namespace detail {

struct RoutineState {
    Component* owner = nullptr;      // cleared when the routine ends; owners stop theirs before they go
    std::coroutine_handle<> root;    // the started routine; destroying it releases nested ones too
    std::coroutine_handle<> current; // the innermost routine, the one to resume
    WaitKind wait = WaitKind::NextFrame;
    double resumeAt = 0;        // for timed waits, on the wait's clock
    std::int64_t waitFrame = 0; // frame in which the wait began: no wait ends in the frame it began
    std::function<bool()> condition;
    bool running = false;
    bool stopRequested = false; // stopped while running: ends as soon as it suspends
    bool finished = false;

    // Ends the routine: its frame is destroyed now, or, while it runs, as soon as it suspends.
    void Stop();
    void Finish();
};

class RoutineScheduler {
public:
    RoutineScheduler() = default;
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;
    ~RoutineScheduler() { Clear(); }

    // Runs the routine up to its first wait and keeps it, in start order.
    RoutineHandle Start(Component& owner, Routine routine);
    void StopAll(const Component& owner);
    void RunDue();        // the routines phase
    void RunEndOfFrame(); // the end-of-frame phase
    void Clear();

private:
    template <class Due> void Walk(Due&& due);
    static void Resume(RoutineState& state);
    std::vector<std::shared_ptr<RoutineState>> _routines;
    int _walking = 0;
};

} // namespace detail
} // namespace engine
