/*
 * Advances one tween along its timeline. Goto and Complete both lead to Run, which finds the loop
 * position with Locate, passes it to the subclass's Apply and then runs the callbacks.
 */
#include "engine/tween/TweenNode.h"

#include <algorithm>
#include <limits>

namespace engine::detail {

double TweenNode::Span() const {
    if (loops < 0 && Duration() > 0) return std::numeric_limits<double>::infinity();
    // A delay of 1 and 2 loops of 3 seconds span 7 seconds.
    return delay + Duration() * std::max(loops, 1);
}

void TweenNode::Goto(double time) {
    Run(time, false);
}

void TweenNode::Complete() {
    Run(Span(), true);
}

void TweenNode::Run(double time, bool toEnd) {
    if (_done) return;
    // Callbacks below may kill this node and drop the manager's reference to it.
    const auto keep = shared_from_this();
    if (target.IsSet() && !target.IsAlive()) {
        _done = true;
        return;
    }
    if (!toEnd) {
        _elapsed = std::max(_elapsed, time);
        if (_elapsed < delay) return;
    }
    if (!_begun) {
        _begun = true;
        Begin();
    }
    // Completing an endless tween counts as one loop, so Locate reports it done.
    const int loopCount = toEnd ? std::max(loops, 1) : loops;
    const double into = toEnd ? Duration() * loopCount : _elapsed - delay;
    const LoopPosition at = Locate(into, Duration(), loopCount, loopType);
    Apply(at.time, at.done);
    if (_done) return; // killed by a sequence part's callback
    if (onUpdate && !toEnd) {
        onUpdate();
        if (_done) return;
    }
    if (!at.done) return;
    // Set before the callback, so a Goto or Complete called from onComplete returns at once.
    _done = true;
    if (onComplete) onComplete();
}

} // namespace engine::detail
