#pragma once
// The frame, in the one place that states its order:
//   1. time advances (the clock gives the unscaled delta; scaled delta = unscaled x time scale)
//   2. Input       pointer and keyboard events are delivered (hook)
//   3. Start       components enabled since the last frame get Start, once, in scene order
//   4. Update      every active, enabled component, in scene order
//   5. Routines    waits that are due resume, in start order
//   6. DelayedCalls Invoke calls that are due run, in due-time order
//   7. Tweens      (hook)
//   8. Destruction objects and components destroyed "at frame end" or whose delay ran out are removed
//   9. Layout      (hook) layouts take in what this frame changed, whether or not the frame is drawn
//  10. Render      (hook)
//  11. EndOfFrame  routines waiting for EndOfFrame resume
// Work added during a pass (a new object, routine, tween or call) runs from the next pass on.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Time.h"

namespace engine {

enum class FramePhase { Input, Tweens, Layout, Render };

class FrameLoop {
public:
    FrameLoop();
    ~FrameLoop();
    void SetClock(std::unique_ptr<IFrameClock> clock); // default: FixedStepClock(1/60)
    IFrameClock& Clock();

    // Runs one whole frame of the current scene.
    void RunFrame();

    // CPU time the calling thread spent on the last frame: in the Render phase, and in the rest.
    struct FrameCost {
        std::int64_t updateMicroseconds = 0;
        std::int64_t renderMicroseconds = 0;
    };
    const FrameCost& LastFrameCost() const { return _lastCost; }
    // CPU time used so far by the calling thread (not wall time: waiting costs nothing).
    static std::int64_t ThreadCpuMicroseconds();

    using HookId = int;
    HookId AddHook(FramePhase phase, std::function<void()> hook);
    void RemoveHook(HookId id);

private:
    struct Hook {
        HookId id;
        FramePhase phase;
        std::function<void()> call;
    };
    void RunHooks(FramePhase phase);
    std::unique_ptr<IFrameClock> _clock;
    std::vector<Hook> _hooks;
    HookId _nextHook = 1;
    int _runningHooks = 0; // while hooks run, removal only blanks an entry
    FrameCost _lastCost;
};

} // namespace engine
