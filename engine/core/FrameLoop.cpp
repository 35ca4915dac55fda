/*
 * Runs a frame as a fixed sequence in which the current scene's passes are interleaved with
 * registered hooks. The clock's delta is applied first, so the hooks and passes that follow work
 * with the new time. Hooks may add or remove hooks while they run: removal then only blanks an
 * entry, and the outermost hook run sweeps the blanks out.
 */
#include "engine/core/FrameLoop.h"

#include <algorithm>
#include <ctime>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace engine {

FrameLoop::FrameLoop() : _clock(std::make_unique<FixedStepClock>()) {}

FrameLoop::~FrameLoop() = default;

void FrameLoop::SetClock(std::unique_ptr<IFrameClock> clock) {
    // A null clock brings back the default one, so Clock and RunFrame can dereference _clock
    // without a check.
    _clock = clock ? std::move(clock) : std::make_unique<FixedStepClock>();
}

IFrameClock& FrameLoop::Clock() {
    return *_clock;
}

void FrameLoop::RunFrame() {
    if (!Scene::HasCurrent()) {
        Debug::LogError("RunFrame: no current scene");
        return;
    }
    Scene& scene = Scene::Current();
    const std::int64_t began = ThreadCpuMicroseconds();
    Time::BeginFrame(_clock->NextDelta());
    RunHooks(FramePhase::Input);
    scene.RunStartPass();
    scene.RunUpdatePass();
    scene.RunRoutinePass();
    scene.RunDelayedCallPass();
    RunHooks(FramePhase::Tweens);
    scene.RunDestructionPass();
    RunHooks(FramePhase::Layout);
    const std::int64_t renderBegan = ThreadCpuMicroseconds();
    RunHooks(FramePhase::Render);
    const std::int64_t renderEnded = ThreadCpuMicroseconds();
    scene.RunEndOfFramePass();
    _lastCost.renderMicroseconds = renderEnded - renderBegan;
    // Everything outside Render counts as update, the other hooks included: 5000 in all with 2000
    // for rendering leaves 3000.
    _lastCost.updateMicroseconds = ThreadCpuMicroseconds() - began - _lastCost.renderMicroseconds;
}

std::int64_t FrameLoop::ThreadCpuMicroseconds() {
    timespec now{};
    if (clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now) != 0) return 0;
    // The remainder below a microsecond is cut off: 2 s and 1,500,999 ns give 2,001,500.
    return static_cast<std::int64_t>(now.tv_sec) * 1'000'000 + now.tv_nsec / 1000;
}

FrameLoop::HookId FrameLoop::AddHook(FramePhase phase, std::function<void()> hook) {
    const HookId id = _nextHook++;
    _hooks.push_back({id, phase, std::move(hook)});
    return id;
}

void FrameLoop::RemoveHook(HookId id) {
    auto it = std::find_if(_hooks.begin(), _hooks.end(), [id](const Hook& h) { return h.id == id; });
    if (it == _hooks.end()) return;
    if (_runningHooks > 0)
        it->call = nullptr; // erased once the hooks have run
    else
        _hooks.erase(it);
}

void FrameLoop::RunHooks(FramePhase phase) {
    ++_runningHooks;
    // Hooks added while this runs wait for the next frame.
    const std::size_t count = _hooks.size();
    // By index, because a hook that adds another may move the vector's storage.
    for (std::size_t i = 0; i < count; ++i) {
        if (_hooks[i].phase != phase || !_hooks[i].call) continue;
        const std::function<void()> call = _hooks[i].call; // a copy: the hook may add hooks
        call();
    }
    if (--_runningHooks == 0) std::erase_if(_hooks, [](const Hook& h) { return !h.call; });
}

} // namespace engine
