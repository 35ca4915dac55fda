/*
 * Plays tweens and callbacks from one time-sorted list. The building calls check that the sequence
 * is still open, then add to that list or extend its end; each step walks it from the front,
 * moving tweens to their local time and firing callbacks that have come due. Building has to be
 * over before the first step, because Open refuses a sequence that has run.
 */
#include "engine/tween/Sequence.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/tween/TweenNode.h"

namespace engine {

namespace {

class SequenceNode final : public detail::TweenNode {
public:
    double Duration() const override { return _duration; }

    void Add(double at, std::shared_ptr<TweenNode> part, std::function<void()> callback) {
        at = std::max(at, 0.0);
        // A callback has no length. With the end at 1, a part of span 2 placed at 0.5 moves the
        // end to 2.5, while one of span 0.3 placed at 0.2 leaves it at 1.
        const double end = at + (part ? part->Span() : 0);
        _duration = std::max(_duration, end);
        // Sorted by time; parts at the same time keep the order they were added in.
        auto place = std::upper_bound(_parts.begin(), _parts.end(), at,
                                      [](double t, const Part& p) { return t < p.at; });
        _parts.insert(place, Part{at, std::move(part), std::move(callback)});
    }
    // Moves the end without adding a part, so the next Append starts after the gap. Negative
    // seconds count as 0.
    void Extend(double seconds) { _duration += std::max(seconds, 0.0); }

private:
    struct Part {
        double at;
        std::shared_ptr<TweenNode> tween; // or a callback
        std::function<void()> callback;
        bool fired = false;
    };

    void Apply(double time, bool atEnd) override {
        // By index: a part's callback may kill this sequence, which is checked after each part.
        for (std::size_t i = 0; i < _parts.size() && !IsDone(); ++i) {
            Part& part = _parts[i];
            // The list is sorted, so nothing after the first part still to come can be due. At the
            // end the walk goes on through every part.
            if (part.at > time && !atEnd) break;
            if (part.tween) {
                if (atEnd)
                    part.tween->Complete();
                else
                    part.tween->Goto(time - part.at);
            } else if (!part.fired) {
                // Each step walks the list from the front again, so without this flag a callback
                // would run at every later step. It is set before the call so that a nested walk
                // from inside the callback skips it.
                part.fired = true;
                if (part.callback) part.callback();
            }
        }
    }

    std::vector<Part> _parts;
    double _duration = 0;
};

// Null for an empty pointer or a node of another kind. The result owns nothing, so the node must
// be kept alive elsewhere while it is used.
SequenceNode* AsSequence(const std::shared_ptr<detail::TweenNode>& node) {
    return dynamic_cast<SequenceNode*>(node.get());
}

// Whether parts may still be added to this sequence; logs why not.
SequenceNode* Open(const std::shared_ptr<detail::TweenNode>& node, const char* operation) {
    SequenceNode* sequence = AsSequence(node);
    if (sequence && !sequence->HasRun()) return sequence;
    Debug::LogWarning(std::string("Sequence::") + operation +
                      ": the sequence has ended or already started; the part is ignored");
    return nullptr;
}

} // namespace

Sequence Sequence::Create() {
    auto node = std::make_shared<SequenceNode>();
    detail::RegisterTween(node);
    return Sequence(node);
}

Sequence& Sequence::Append(const TweenHandle& part) {
    // The current end includes trailing intervals: after a part of span 1 and an interval of 0.5,
    // the next part goes in at 1.5.
    return Insert(static_cast<float>(Duration()), part);
}

Sequence& Sequence::Insert(float atTime, const TweenHandle& part) {
    SequenceNode* sequence = Open(Lock(), "Insert");
    if (!sequence) return *this;
    auto node = part.Lock();
    // Two timelines must not drive one node, and a sequence must not contain itself.
    if (!node || node->HasRun() || node->nested || node.get() == sequence) {
        Debug::LogWarning(
            "Sequence::Insert: the tween has ended, started, or joined a sequence; it is ignored");
        return *this;
    }
    node->nested = true;
    // An endless part would give the timeline no finite end. This has to come before Add, which
    // asks the node for its span.
    if (node->loops < 0) node->loops = 1;
    sequence->Add(atTime, std::move(node), nullptr);
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    if (SequenceNode* sequence = Open(Lock(), "AppendInterval")) sequence->Extend(seconds);
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    // A callback leaves the end where it is, so several appended in a row share one time and run
    // in the order they were added.
    return InsertCallback(static_cast<float>(Duration()), std::move(callback));
}

Sequence& Sequence::InsertCallback(float atTime, std::function<void()> callback) {
    if (SequenceNode* sequence = Open(Lock(), "InsertCallback"))
        sequence->Add(atTime, nullptr, std::move(callback));
    return *this;
}

double Sequence::Duration() const {
    const SequenceNode* sequence = AsSequence(Lock());
    // Lock gives null once the sequence has ended, so the duration then reads as 0.
    return sequence ? sequence->Duration() : 0;
}

} // namespace engine
