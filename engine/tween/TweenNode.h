#pragma once
// Internal to the tween module: the state of one tween or sequence, shared by the manager (which owns
// top-level nodes), sequences (which own their parts) and handles (which only observe).
#include <functional>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "engine/tween/TweenCurve.h"
#include "engine/tween/TweenTarget.h"

namespace engine::detail {

using TweenId = std::variant<std::monostate, int, std::string>;

class TweenNode : public std::enable_shared_from_this<TweenNode> {
public:
    TweenNode() = default;
    TweenNode(const TweenNode&) = delete;
    TweenNode& operator=(const TweenNode&) = delete;
    virtual ~TweenNode() = default;

    // Options, set through the builder.
    TweenId id;
    TweenTarget target;
    double delay = 0;
    int loops = 1; // at least 1, or -1 for endless
    LoopType loopType = LoopType::Restart;
    bool unscaled = false;
    bool paused = false;
    bool nested = false; // owned and stepped by a sequence, no longer by the manager
    std::function<void()> onComplete;
    std::function<void()> onUpdate;

    bool IsDone() const { return _done; }
    bool HasRun() const { return _elapsed > 0 || _begun; }
    double Elapsed() const { return _elapsed; }
    // Seconds from the first step to the end, delay included; infinity when endless.
    double Span() const;

    // Moves to `time` seconds after the first step (delay included, forward only): the value there,
    // then OnUpdate, then OnComplete once the last loop has ended. A target that is gone ends the
    // tween quietly instead.
    void Goto(double time);
    // Jumps to the end value and runs OnComplete, without OnUpdate (sequences first run all their parts
    // still due). Endless loops end at the end of one forward run.
    void Complete();
    // Ends the tween without completion.
    void Stop() { _done = true; }

    virtual double Duration() const = 0; // one loop, delay excluded

protected:
    virtual void Begin() {}                          // the delay is over: read start values
    virtual void Apply(double time, bool atEnd) = 0; // show the state `time` seconds into the current loop

private:
    void Run(double time, bool toEnd);
    double _elapsed = 0;
    bool _begun = false;
    bool _done = false;
};

// A tween of one property: the ease, duration and relative flag that sequences do not have.
class ValueTweenNode : public TweenNode {
public:
    double Duration() const override { return duration; }
    double duration = 0;
    Ease ease = DEFAULT_EASE;
    bool relative = false; // the end value is added to the start value
};

// Hands a new node to the manager of the current scene; it takes its first step in the next pass.
void RegisterTween(const std::shared_ptr<TweenNode>& node);

} // namespace engine::detail
