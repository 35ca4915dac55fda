#include "engine/core/FrameLoop.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace engine {

FrameLoop::FrameLoop() : _clock(std::make_unique<FixedStepClock>()) {}

FrameLoop::~FrameLoop() = default;

void FrameLoop::SetClock(std::unique_ptr<IFrameClock> clock) {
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
    Time::BeginFrame(_clock->NextDelta());
    RunHooks(FramePhase::Input);
    scene.RunStartPass();
    scene.RunUpdatePass();
    scene.RunRoutinePass();
    scene.RunDelayedCallPass();
    RunHooks(FramePhase::Tweens);
    scene.RunDestructionPass();
    RunHooks(FramePhase::Layout);
    RunHooks(FramePhase::Render);
    scene.RunEndOfFramePass();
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
    for (std::size_t i = 0; i < count; ++i) {
        if (_hooks[i].phase != phase || !_hooks[i].call) continue;
        const std::function<void()> call = _hooks[i].call; // a copy: the hook may add hooks
        call();
    }
    if (--_runningHooks == 0) std::erase_if(_hooks, [](const Hook& h) { return !h.call; });
}

} // namespace engine
