/*
 * Plays a short scale tween on a press. ScaleIn and ScaleOut pick the peak, Bounce runs the tween
 * and starts the lock on _enable, and Rest stops the tween and resets the scale.
 */
#include "game/widgets/AnimateButton.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

namespace {
constexpr float SQUASH = 0.2f;
constexpr float PRESS_TIME = 0.05f;
constexpr float RELEASE_TIME = 0.15f;
} // namespace

void AnimateButton::OnEnable() {
    Rest(true);
}

void AnimateButton::OnDisable() {
    Rest(false);
}

void AnimateButton::Rest(bool enable) {
    if (_originScale == 0) _originScale = 1;
    _enable = enable;
    // Killed before the scale is set, or a running tween would overwrite it.
    engine::Tweens::Kill(GetTransform());
    GetTransform().SetLocalScale(engine::Vector3::One() * _originScale);
}

void AnimateButton::ScaleIn() {
    // The step is absolute: a resting scale of 1 dips to 0.8, one of 2 to 1.8.
    Bounce(_originScale - SQUASH);
}

void AnimateButton::ScaleOut() {
    Bounce(_originScale + SQUASH);
}

void AnimateButton::Bounce(float peakScale) {
    if (!_enable) return;
    StartRoutine(EnableAnimation());
    engine::Transform& transform = GetTransform();
    // The two steps take 0.05 + 0.15 = 0.2 s. The target is set so that Rest can kill the sequence
    // by its transform.
    engine::Sequence::Create()
        .Append(engine::Tweens::Scale(transform, peakScale, PRESS_TIME).SetEase(engine::Ease::OutSine))
        .Append(engine::Tweens::Scale(transform, _originScale, RELEASE_TIME).SetEase(engine::Ease::InSine))
        .SetTarget(transform);
}

engine::Routine AnimateButton::EnableAnimation() {
    _enable = false;
    co_await engine::WaitForSeconds{_spamDuration};
    _enable = true;
}
