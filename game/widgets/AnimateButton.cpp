#include "game/widgets/AnimateButton.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

namespace {
constexpr float Squash = 0.2f;
constexpr float PressTime = 0.05f;
constexpr float ReleaseTime = 0.15f;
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
    engine::Tweens::Kill(GetTransform());
    GetTransform().SetLocalScale(engine::Vector3::One() * _originScale);
}

void AnimateButton::ScaleIn() {
    Bounce(_originScale - Squash);
}

void AnimateButton::ScaleOut() {
    Bounce(_originScale + Squash);
}

void AnimateButton::Bounce(float peakScale) {
    if (!_enable) return;
    StartRoutine(EnableAnimation());
    engine::Transform& transform = GetTransform();
    engine::Sequence::Create()
        .Append(engine::Tweens::Scale(transform, peakScale, PressTime).SetEase(engine::Ease::OutSine))
        .Append(engine::Tweens::Scale(transform, _originScale, ReleaseTime).SetEase(engine::Ease::InSine))
        .SetTarget(transform);
}

engine::Routine AnimateButton::EnableAnimation() {
    _enable = false;
    co_await engine::WaitForSeconds{_spamDuration};
    _enable = true;
}
