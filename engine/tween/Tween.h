#pragma once
// Tween: moves one property from the value it has when the tween starts to an end value over a duration.
//
//   Tween::To([this] { return _fill; }, [this](float f) { _fill = f; }, 1.0f, 2.0f).SetEase(Ease::OutSine);
//   Tween::To(image.AsRef<Image>(), &Image::Alpha, &Image::SetAlpha, 0.0f, 0.5f).SetDelay(1).SetUnscaled();
//
// Contract:
// - Clock: scaled game time by default (stands still at time scale 0); SetUnscaled() runs it on real time.
// - The manager (Tweens.h) steps every tween once a frame, in the frame's Tweens phase. A tween created
//   before that phase takes its first step in it; one created during it (from a completion action or an
//   update callback) takes its first step in the next frame. Options set in the frame of creation apply
//   from the first step.
// - The start value is read through the getter when the delay ends; the end value is the one given (added
//   to the start value when relative). Each step sets the value, then runs OnUpdate; the last step sets the
//   end value, then runs OnComplete, once. A killed tween runs neither, unless it is killed with complete.
// - With a target (SetTarget, or the forms of To that take a Ref), getter and setter are called only while
//   the target lives; once it is destroyed the tween ends at its next step, without completion.
//   Callbacks that touch scene objects should hold Refs, not raw pointers.
// - Handles are weak and cheap to copy. Once a tween has ended its handle names nothing and every call on
//   it does nothing; a default handle names nothing from the start.
#include <functional>
#include <memory>
#include <string>
#include <type_traits>

#include "engine/core/Ref.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenCurve.h"
#include "engine/tween/TweenTarget.h"

namespace engine {

namespace detail {
class TweenNode;
}

// What every handle, tween or sequence, can ask and do.
class TweenHandle {
public:
    TweenHandle() = default;

    [[nodiscard]] bool IsActive() const;  // started or waiting to start, not yet ended or killed
    [[nodiscard]] bool IsPlaying() const; // active and not paused
    [[nodiscard]] double Elapsed() const; // seconds of its clock since its first step, delay included
    void Pause();
    void Play();
    // Ends the tween now. With complete, it first jumps to its end value and runs OnComplete.
    void Kill(bool complete = false);

protected:
    explicit TweenHandle(const std::shared_ptr<detail::TweenNode>& node) : _node(node) {}
    std::shared_ptr<detail::TweenNode> Lock() const; // null once the tween has ended

    void SetDelayOf(float seconds);
    void SetIdOf(std::string id);
    void SetIdOf(int id);
    void SetTargetOf(TweenTarget target);
    void SetUnscaledOf(bool unscaled);
    void SetCompleteOf(std::function<void()> action);
    void SetUpdateOf(std::function<void()> action);

private:
    friend class Sequence;
    std::weak_ptr<detail::TweenNode> _node;
};

// The options shared by tweens and sequences; each returns the handle for chaining.
template <class Self> class TweenOptions : public TweenHandle {
public:
    // Waits this many seconds (of the tween's clock) before reading the start value.
    Self& SetDelay(float seconds) {
        SetDelayOf(seconds);
        return Me();
    }
    // Names the tween for Tweens::Kill and Tweens::IsTweening; string and integer ids never match each other.
    Self& SetId(std::string id) {
        SetIdOf(std::move(id));
        return Me();
    }
    Self& SetId(int id) {
        SetIdOf(id);
        return Me();
    }
    Self& SetTarget(TweenTarget target) {
        SetTargetOf(std::move(target));
        return Me();
    }
    // True: unscaled real time, which keeps running at time scale 0. False (the default): scaled game time.
    Self& SetUnscaled(bool unscaled = true) {
        SetUnscaledOf(unscaled);
        return Me();
    }
    Self& OnComplete(std::function<void()> action) {
        SetCompleteOf(std::move(action));
        return Me();
    }
    Self& OnUpdate(std::function<void()> action) {
        SetUpdateOf(std::move(action));
        return Me();
    }

protected:
    TweenOptions() = default;
    explicit TweenOptions(const std::shared_ptr<detail::TweenNode>& node) : TweenHandle(node) {}

private:
    Self& Me() { return static_cast<Self&>(*this); }
};

class Tween : public TweenOptions<Tween> {
public:
    Tween() = default;

    // A tween of any property through a getter and a setter. A negative duration counts as 0, which
    // sets the end value at the first step.
    template <TweenValue T>
    static Tween To(std::type_identity_t<std::function<T()>> get,
                    std::type_identity_t<std::function<void(T)>> set, T end, float duration);

    // The same on a property of a scene object, which becomes the tween's target: getter and setter
    // receive the live object (member functions work: &Image::Alpha, &Image::SetAlpha).
    template <class C, TweenValue T>
    static Tween To(const Ref<C>& target, std::type_identity_t<std::function<T(C&)>> get,
                    std::type_identity_t<std::function<void(C&, T)>> set, T end, float duration) {
        return To<T>([target, get] { return get(*target.Get()); },
                     [target, set](T value) { set(*target.Get(), value); }, end, duration)
            .SetTarget(TweenTarget(target));
    }

    Tween& SetEase(Ease ease); // default: Ease::OutQuad
    // Runs the tween `loops` times (-1: until killed; 0 counts as 1). Restart runs every loop from the start
    // value; Yoyo runs odd loops back to it. OnComplete runs after the last loop.
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    // The end value becomes start value + end value, the start value being read when the delay ends.
    Tween& SetRelative(bool relative = true);

private:
    explicit Tween(const std::shared_ptr<detail::TweenNode>& node) : TweenOptions(node) {}
};

} // namespace engine
