#pragma once
// Sequence: tweens and callbacks laid out on one timeline, played as a single tween.
//
//   Sequence::Create()
//       .Insert(0, Tweens::Scale(panel, 0.0f, 0.3f).SetEase(Ease::InBack))
//       .Insert(0, fadeMask)
//       .OnComplete([popup] { ... });
//
// Contract:
// - Parts are added before the sequence's first step, and a tween can join one sequence only, before its
//   own first step; anything else logs a warning and is ignored. A joined tween is stepped by the sequence
//   alone: its own clock and pause are not used (the sequence's are), and Tweens::Kill and IsTweening no
//   longer see it by id or target (its handle still works). Endless loops inside a sequence run once.
// - Times are seconds from the sequence's start, after its own delay. Append places a part at the current
//   end of the timeline; Insert at a given time, leaving the end where it is unless the part reaches past it.
// - A part starts (and reads its start value) when the timeline reaches its time plus its own delay. A part
//   whose target is destroyed ends quietly; the sequence goes on. Parts due in the same step run in timeline
//   order. When the timeline ends every part is completed, and then the sequence's OnComplete runs.
// - Killing the sequence with complete plays everything still due at once, callbacks included.
#include <functional>

#include "engine/tween/Tween.h"

namespace engine {

class Sequence : public TweenOptions<Sequence> {
public:
    Sequence() = default;
    // An empty sequence, handed to the manager like a new tween.
    static Sequence Create();

    Sequence& Append(const TweenHandle& part);
    Sequence& Insert(float atTime, const TweenHandle& part);
    Sequence& AppendInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> callback);
    Sequence& InsertCallback(float atTime, std::function<void()> callback);

    // Seconds from the start of the timeline to its end (the sequence's own delay excluded).
    [[nodiscard]] double Duration() const;

private:
    explicit Sequence(const std::shared_ptr<detail::TweenNode>& node) : TweenOptions(node) {}
};

} // namespace engine
