#pragma once
// Easing curves: map progress t in [0, 1] to eased progress. Every curve gives 0 at t = 0 and 1 at t = 1;
// Back and Elastic overshoot in between. Progress outside [0, 1] is clamped first.
namespace engine {

enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad, // the default of every tween
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
    InElastic,
    OutElastic,
    InOutElastic,
    InExpo,
    OutExpo,
    InOutExpo,
};

inline constexpr Ease DEFAULT_EASE = Ease::OutQuad;

[[nodiscard]] float EaseValue(Ease ease, float t);

} // namespace engine
