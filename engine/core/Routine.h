#pragma once
// Routines: C++20 coroutines owned by a component, written as the steps they perform:
//
//     engine::Routine Popup::CloseAfter(float seconds) {
//         co_await engine::WaitForSeconds(seconds);   // scaled game time: stands still at time scale 0
//         Close();
//     }
//     _closing = StartRoutine(CloseAfter(2));          // Component::StartRoutine
//
// A routine runs synchronously up to its first wait when started. It is resumed by the frame loop in the
// routines phase (after Update), or in the end-of-frame phase for EndOfFrame(). Deactivating or
// destroying the owner stops it; a stopped routine's frame is destroyed, so locals are released.
// A routine may co_await another Routine, which runs to completion as part of it.
// No wait ends in the frame it began, except EndOfFrame: WaitForSeconds(0) and NextFrame both resume in
// the next frame's routines phase. A timed wait ends in the first routines phase at which its clock has
// advanced by the given seconds. An exception escaping a routine logs an error and stops it.
#include <coroutine>
#include <functional>
#include <memory>
#include <utility>

namespace engine {

namespace detail {
struct RoutineState; // scheduler bookkeeping shared by a routine and its handles
}

class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : _coroutine(h) {}
    Routine(Routine&& o) noexcept : _coroutine(std::exchange(o._coroutine, {})) {}
    Routine& operator=(Routine&& o) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    // Awaiting a Routine from another routine runs it as a nested step.
    bool await_ready() const noexcept { return !_coroutine || _coroutine.done(); }
    std::coroutine_handle<> await_suspend(Handle awaiting);
    void await_resume() const noexcept {}

    Handle Release() { return std::exchange(_coroutine, {}); }

private:
    Handle _coroutine;
};

// Waits. Each names its clock.
struct WaitForSeconds {
    float seconds; // scaled time
};
struct WaitForSecondsRealtime {
    float seconds; // unscaled time
};
struct NextFrame {};  // resumes in the next frame's routines phase
struct EndOfFrame {}; // resumes after this frame's render
struct WaitUntil {
    // Checked when awaited (true: no wait), then once a frame in the routines phase.
    std::function<bool()> condition;
};

// Names a started routine so it can be stopped. Copyable; a default handle names nothing.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<detail::RoutineState> state) : _state(std::move(state)) {}
    bool IsRunning() const;
    void Stop(); // no effect when the routine has finished or was already stopped
    explicit operator bool() const { return IsRunning(); }

private:
    std::weak_ptr<detail::RoutineState> _state;
};

} // namespace engine

#include "engine/core/RoutinePromise.h" // promise_type and the awaiters; not part of the interface
