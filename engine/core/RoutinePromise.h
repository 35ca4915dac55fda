#pragma once
// The coroutine machinery behind Routine (included by Routine.h; use Routine.h).
#include <coroutine>
#include <functional>

namespace engine {

namespace detail {

enum class WaitKind { Scaled, Realtime, NextFrame, EndOfFrame, Until };

// Suspends the running routine on one wait; the scheduler resumes it when the wait is over.
struct WaitAwaiter {
    RoutineState* state;
    WaitKind kind;
    double seconds = 0;
    std::function<bool()> condition;

    bool await_ready() const; // a WaitUntil whose condition already holds does not wait
    void await_suspend(std::coroutine_handle<> suspended);
    void await_resume() const noexcept {}
};

// At the end of a nested routine, control passes back to the routine that awaited it.
struct FinalAwaiter {
    bool await_ready() const noexcept { return false; }
    std::coroutine_handle<> await_suspend(Routine::Handle finished) noexcept;
    void await_resume() const noexcept {}
};

} // namespace detail

struct Routine::promise_type {
    detail::RoutineState* state = nullptr; // set when the routine is started or awaited
    std::coroutine_handle<> continuation;  // the routine awaiting this one, when nested

    Routine get_return_object() noexcept { return Routine(Handle::from_promise(*this)); }
    // Routines start suspended; StartRoutine (or the awaiting routine) runs them.
    std::suspend_always initial_suspend() const noexcept { return {}; }
    detail::FinalAwaiter final_suspend() const noexcept { return {}; }
    void return_void() const noexcept {}
    void unhandled_exception() const; // logs and stops the whole routine

    detail::WaitAwaiter await_transform(WaitForSeconds w) const {
        return {state, detail::WaitKind::Scaled, w.seconds, {}};
    }
    detail::WaitAwaiter await_transform(WaitForSecondsRealtime w) const {
        return {state, detail::WaitKind::Realtime, w.seconds, {}};
    }
    detail::WaitAwaiter await_transform(NextFrame) const {
        return {state, detail::WaitKind::NextFrame, 0, {}};
    }
    detail::WaitAwaiter await_transform(EndOfFrame) const {
        return {state, detail::WaitKind::EndOfFrame, 0, {}};
    }
    detail::WaitAwaiter await_transform(WaitUntil w) const {
        return {state, detail::WaitKind::Until, 0, std::move(w.condition)};
    }
    Routine& await_transform(Routine& nested) const noexcept { return nested; }
    Routine&& await_transform(Routine&& nested) const noexcept { return std::move(nested); }
};

} // namespace engine
