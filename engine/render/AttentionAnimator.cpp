/*
 * Animates scale or rotation as an offset from a saved base, so frames never build up on each
 * other. Update writes base plus offset and sets _applied; Restore writes the base back and clears
 * it.
 */
#include "engine/render/AttentionAnimator.h"

#include <cmath>
#include <numbers>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {

void AttentionAnimator::Play(std::string_view name) {
    if (name != "pulse" && name != "wobble") {
        Debug::LogWarning("AttentionAnimator: no animation named " + std::string(name));
        return;
    }
    // Must come before the base is read, or switching animation in mid-pulse would take the
    // enlarged scale as the new base.
    Restore();
    _baseScale = GetTransform().LocalScale();
    _baseRotation = GetTransform().LocalRotation();
    _playing = name;
    _time = 0;
}

void AttentionAnimator::Stop() {
    Restore();
    _playing.clear();
}

void AttentionAnimator::OnEnable() {
    // Disabling put the transform back, so what it holds now is the base to animate from.
    if (!_applied) {
        _baseScale = GetTransform().LocalScale();
        _baseRotation = GetTransform().LocalRotation();
    }
}

void AttentionAnimator::OnDisable() {
    Restore();
}

void AttentionAnimator::Update() {
    if (_playing.empty()) return;
    _time += Time::UnscaledDeltaTime();
    float phase = 2 * std::numbers::pi_v<float> * std::fmod(_time, _period) / _period;
    Transform& t = GetTransform();
    if (_playing == "pulse") {
        // Runs from 1 up and back: with amplitude 0.12, half a period gives 1.12.
        float s = 1 + _amplitude * (0.5f - 0.5f * std::cos(phase));
        t.SetLocalScale(_baseScale * s);
    } else {
        // With amplitude 0.12 the swing peaks at 12 degrees, a quarter period in.
        t.SetLocalRotation(_baseRotation * Quaternion::Euler({0, 0, _amplitude * 100 * std::sin(phase)}));
    }
    _applied = true;
}

void AttentionAnimator::Restore() {
    if (!_applied) return;
    GetTransform().SetLocalScale(_baseScale);
    GetTransform().SetLocalRotation(_baseRotation);
    _applied = false;
}

} // namespace engine
