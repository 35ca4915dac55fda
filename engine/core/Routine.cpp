#include "engine/core/Routine.h"

#include <algorithm>
#include <exception>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/Time.h"

namespace engine {

namespace {
// Timed waits compare accumulated double time with a float duration; this absorbs the rounding of both.
constexpr double TIME_EPSILON = 1e-6;
} // namespace

Routine& Routine::operator=(Routine&& o) noexcept {
    if (this != &o) {
        if (_coroutine) _coroutine.destroy();
        _coroutine = std::exchange(o._coroutine, {});
    }
    return *this;
}

Routine::~Routine() {
    if (_coroutine) _coroutine.destroy();
}

std::coroutine_handle<> Routine::await_suspend(Handle awaiting) {
    promise_type& nested = _coroutine.promise();
    nested.state = awaiting.promise().state;
    nested.continuation = awaiting;
    if (nested.state) nested.state->current = _coroutine;
    return _coroutine;
}

void Routine::promise_type::unhandled_exception() const {
    std::string what = "unknown exception";
    try {
        throw;
    } catch (const std::exception& e) {
        what = e.what();
    } catch (...) {
    }
    Debug::LogError("Routine stopped by an exception: " + what);
    if (state) state->stopRequested = true;
}

bool RoutineHandle::IsRunning() const {
    auto state = _state.lock();
    return state && !state->finished && !state->stopRequested;
}

void RoutineHandle::Stop() {
    if (auto state = _state.lock()) state->Stop();
}

namespace detail {

bool WaitAwaiter::await_ready() const {
    if (kind != WaitKind::Until) return false;
    return !condition || condition();
}

void WaitAwaiter::await_suspend(std::coroutine_handle<> suspended) {
    state->current = suspended;
    state->wait = kind;
    state->waitFrame = Time::FrameCount();
    state->condition = std::move(condition);
    if (kind == WaitKind::Scaled) state->resumeAt = Time::TimeSinceStart() + seconds;
    if (kind == WaitKind::Realtime) state->resumeAt = Time::UnscaledTime() + seconds;
}

std::coroutine_handle<> FinalAwaiter::await_suspend(Routine::Handle finished) noexcept {
    Routine::promise_type& promise = finished.promise();
    // A nested routine hands control back to its caller, unless an exception stopped the whole routine.
    if (promise.continuation && promise.state && !promise.state->stopRequested) {
        promise.state->current = promise.continuation;
        return promise.continuation;
    }
    return std::noop_coroutine();
}

void RoutineState::Stop() {
    if (finished) return;
    if (running) {
        stopRequested = true;
        return;
    }
    Finish();
}

void RoutineState::Finish() {
    finished = true;
    owner = nullptr;
    condition = nullptr;
    current = {};
    // Destroying the frame runs the destructors of its locals, which may stop this routine again;
    // the handle is cleared first so that does nothing.
    if (auto frame = std::exchange(root, {})) frame.destroy();
}

RoutineHandle RoutineScheduler::Start(Component& owner, Routine routine) {
    Routine::Handle handle = routine.Release();
    if (!handle) return {};
    auto state = std::make_shared<RoutineState>();
    handle.promise().state = state.get();
    state->owner = &owner;
    state->root = handle;
    state->current = handle;
    _routines.push_back(state);
    Resume(*state);
    return RoutineHandle(state);
}

void RoutineScheduler::StopAll(const Component& owner) {
    // By index: stopping destroys frames, whose destructors may start or stop routines.
    for (std::size_t i = 0; i < _routines.size(); ++i) {
        auto state = _routines[i];
        if (state->owner == &owner) state->Stop();
    }
}

void RoutineScheduler::Resume(RoutineState& state) {
    state.running = true;
    state.current.resume();
    state.running = false;
    if (state.stopRequested || state.root.done()) state.Finish();
}

template <class Due> void RoutineScheduler::Walk(Due&& due) {
    ++_walking;
    // Only the routines present when the pass began; those started during it wait for the next pass.
    const std::size_t count = _routines.size();
    for (std::size_t i = 0; i < count; ++i) {
        std::shared_ptr<RoutineState> state = _routines[i];
        if (state->finished || state->running) continue;
        if (!state->owner || !state->owner->IsActiveAndEnabled()) {
            state->Stop(); // e.g. started in Awake, then disabled before it was ever enabled
            continue;
        }
        if (due(*state)) Resume(*state);
    }
    if (--_walking == 0) std::erase_if(_routines, [](const auto& state) { return state->finished; });
}

void RoutineScheduler::RunDue() {
    const std::int64_t frame = Time::FrameCount();
    Walk([frame](RoutineState& state) {
        if (state.waitFrame >= frame) return false;
        switch (state.wait) {
        case WaitKind::Scaled:
            return Time::TimeSinceStart() + TIME_EPSILON >= state.resumeAt;
        case WaitKind::Realtime:
            return Time::UnscaledTime() + TIME_EPSILON >= state.resumeAt;
        case WaitKind::NextFrame:
            return true;
        case WaitKind::EndOfFrame:
            return false;
        case WaitKind::Until:
            return !state.condition || state.condition();
        }
        return false;
    });
}

void RoutineScheduler::RunEndOfFrame() {
    Walk([](RoutineState& state) { return state.wait == WaitKind::EndOfFrame; });
}

void RoutineScheduler::Clear() {
    for (std::size_t i = 0; i < _routines.size(); ++i) {
        auto state = _routines[i];
        state->Stop();
    }
    _routines.clear();
}

} // namespace detail
} // namespace engine
