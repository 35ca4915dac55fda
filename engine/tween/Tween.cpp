/*
 * Creates value tweens and carries out the calls made on handles. Tween::To wraps a getter and a
 * setter in a node, registers it and returns a weak handle; the option calls then write into the
 * node's fields, to be read when it is stepped. Apart from Elapsed, handle calls go through Lock
 * and have no effect once the tween has ended.
 */
#include "engine/tween/Tween.h"

#include "engine/core/Log.h"
#include "engine/tween/TweenNode.h"

namespace engine {

namespace {

// Begin fixes both ends of the range, and Apply computes the value from them instead of adding to
// the property, so rounding errors do not build up from step to step. Begin must therefore run
// before the first Apply.
template <TweenValue T> class ValueNode final : public detail::ValueTweenNode {
public:
    ValueNode(std::function<T()> get, std::function<void(T)> set, T end)
        : _get(std::move(get)), _set(std::move(set)), _to(end) {}

private:
    void Begin() override {
        _start = _get();
        // The given value stays in _to until now, so SetRelative can still be called after
        // creation. With a start of 3 and a given 2, the end is 5 when relative and 2 otherwise.
        _end = relative ? AddValues(_start, _to) : _to;
    }
    void Apply(double time, bool /*atEnd*/) override {
        // The ease is read at each step, so changing it in mid-run takes effect at the next one.
        _set(Interpolate(_start, _end, Progress(time, duration, ease)));
    }

    std::function<T()> _get;
    std::function<void(T)> _set;
    T _to;
    T _start{};
    T _end{};
};

detail::ValueTweenNode* AsValue(const std::shared_ptr<detail::TweenNode>& node) {
    return dynamic_cast<detail::ValueTweenNode*>(node.get());
}

} // namespace

template <TweenValue T>
Tween Tween::To(std::type_identity_t<std::function<T()>> get,
                std::type_identity_t<std::function<void(T)>> set, T end, float duration) {
    if (!get || !set) {
        Debug::LogWarning("Tween::To: a getter and a setter are needed; no tween started");
        // Options chained onto this empty handle do nothing, so callers need no check.
        return {};
    }
    auto node = std::make_shared<ValueNode<T>>(std::move(get), std::move(set), end);
    // Written so that NaN, which fails the comparison, becomes 0 just as a negative duration does.
    node->duration = duration > 0 ? duration : 0;
    // The returned handle is weak, so the node outlives this function only through the
    // registration.
    detail::RegisterTween(node);
    return Tween(node);
}

// The template's body is in this source file, so each value type needs a line here or its callers
// will not link.
template Tween Tween::To<float>(std::function<float()>, std::function<void(float)>, float, float);
template Tween Tween::To<int>(std::function<int()>, std::function<void(int)>, int, float);
template Tween Tween::To<Vector2>(std::function<Vector2()>, std::function<void(Vector2)>, Vector2, float);
template Tween Tween::To<Vector3>(std::function<Vector3()>, std::function<void(Vector3)>, Vector3, float);
template Tween Tween::To<Color>(std::function<Color()>, std::function<void(Color)>, Color, float);

Tween& Tween::SetEase(Ease ease) {
    if (auto* value = AsValue(Lock())) value->ease = ease;
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
    if (auto node = Lock()) {
        // Any negative count is stored as -1, and 0 becomes a single run.
        node->loops = loops < 0 ? -1 : (loops == 0 ? 1 : loops);
        node->loopType = type;
    }
    return *this;
}

Tween& Tween::SetRelative(bool relative) {
    // Read only in Begin, so a change after the start value has been taken has no effect.
    if (auto* value = AsValue(Lock())) value->relative = relative;
    return *this;
}

std::shared_ptr<detail::TweenNode> TweenHandle::Lock() const {
    // A node can outlive its tween while something still owns it, hence the check of IsDone. The
    // returned pointer keeps the node alive while the caller uses it.
    auto node = _node.lock();
    return node && !node->IsDone() ? node : nullptr;
}

bool TweenHandle::IsActive() const {
    return Lock() != nullptr;
}

bool TweenHandle::IsPlaying() const {
    auto node = Lock();
    return node && !node->paused;
}

double TweenHandle::Elapsed() const {
    // Skips the IsDone check, so an ended tween still reports its time until its node is freed,
    // and 0 after that.
    auto node = _node.lock();
    return node ? node->Elapsed() : 0;
}

void TweenHandle::Pause() {
    if (auto node = Lock()) node->paused = true;
}

void TweenHandle::Play() {
    if (auto node = Lock()) node->paused = false;
}

void TweenHandle::Kill(bool complete) {
    // Held until the function returns, so the node survives Complete or Stop even if its other
    // owners let go meanwhile.
    auto node = Lock();
    if (!node) return;
    if (complete)
        node->Complete();
    else
        node->Stop();
}

void TweenHandle::SetDelayOf(float seconds) {
    if (auto node = Lock()) node->delay = seconds > 0 ? seconds : 0;
}
void TweenHandle::SetIdOf(std::string id) {
    if (auto node = Lock()) node->id = std::move(id);
}
void TweenHandle::SetIdOf(int id) {
    if (auto node = Lock()) node->id = id;
}
void TweenHandle::SetTargetOf(TweenTarget target) {
    if (auto node = Lock()) node->target = std::move(target);
}
void TweenHandle::SetUnscaledOf(bool unscaled) {
    if (auto node = Lock()) node->unscaled = unscaled;
}
void TweenHandle::SetCompleteOf(std::function<void()> action) {
    if (auto node = Lock()) node->onComplete = std::move(action);
}
void TweenHandle::SetUpdateOf(std::function<void()> action) {
    if (auto node = Lock()) node->onUpdate = std::move(action);
}

} // namespace engine
