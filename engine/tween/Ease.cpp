/*
 * Turns linear progress into eased progress. EaseValue clamps its input and picks the curve; most
 * families supply only an accelerating In form, which the Out and InOut templates mirror. Bounce
 * goes the other way, with its Out form written out and its In form derived from it. Nothing here
 * keeps state between calls.
 */
#include "engine/tween/Ease.h"

#include <cmath>
#include <numbers>

namespace engine {

namespace {

constexpr float PI = std::numbers::pi_v<float>;
constexpr float BACK_OVERSHOOT = 1.70158f;

// N is D squared, so the arcs meet at exactly 1: at t = 2 / D the second gives 0.25 + 0.75 and the
// third 0.0625 + 0.9375. Changing one constant alone breaks the joins.
float OutBounce(float t) {
    constexpr float N = 7.5625f;
    constexpr float D = 2.75f;
    if (t < 1 / D) return N * t * t;
    if (t < 2 / D) {
        t -= 1.5f / D;
        return N * t * t + 0.75f;
    }
    if (t < 2.5f / D) {
        t -= 2.25f / D;
        return N * t * t + 0.9375f;
    }
    t -= 2.625f / D;
    return N * t * t + 0.984375f;
}

float InBack(float t, float c = BACK_OVERSHOOT) {
    // The coefficients differ by 1, so the curve ends at 1 for any c. A larger c dips further
    // below 0 first, to about -0.1 with the default.
    return (c + 1) * t * t * t - c * t * t;
}

float InElastic(float t) {
    // The formula gives about -0.0005 at t = 0, so the ends are returned as they are.
    if (t <= 0 || t >= 1) return t;
    return -std::exp2(10 * t - 10) * std::sin((t * 10 - 10.75f) * (2 * PI / 3));
}

float InExpo(float t) {
    // exp2(-10) is about 0.001, not 0, so the start needs its own case.
    return t <= 0 ? 0 : std::exp2(10 * t - 10);
}

// The Out and InOut forms are built from the In form, so each curve family is written once.
template <class In> float Out(In in, float t) {
    return 1 - in(1 - t);
}
template <class In> float InOut(In in, float t) {
    // The second half is the first turned about the midpoint: inQuad at t = 0.75 gives 1 - 0.25 /
    // 2 = 0.875.
    return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

} // namespace

float EaseValue(Ease ease, float t) {
    t = t < 0 ? 0 : (t > 1 ? 1 : t);
    const auto inSine = [](float x) { return 1 - std::cos(x * PI / 2); };
    const auto inQuad = [](float x) { return x * x; };
    const auto inCubic = [](float x) { return x * x * x; };
    const auto inBack = [](float x) { return InBack(x); };
    // The customary in-out form overshoots further than the one-sided forms.
    const auto inBackWide = [](float x) { return InBack(x, BACK_OVERSHOOT * 1.525f); };
    const auto inBounce = [](float x) { return 1 - OutBounce(1 - x); };
    switch (ease) {
    case Ease::Linear:
        return t;
    case Ease::InSine:
        return inSine(t);
    case Ease::OutSine:
        return Out(inSine, t);
    case Ease::InOutSine:
        return InOut(inSine, t);
    case Ease::InQuad:
        return inQuad(t);
    case Ease::OutQuad:
        return Out(inQuad, t);
    case Ease::InOutQuad:
        return InOut(inQuad, t);
    case Ease::InCubic:
        return inCubic(t);
    case Ease::OutCubic:
        return Out(inCubic, t);
    case Ease::InOutCubic:
        return InOut(inCubic, t);
    case Ease::InBack:
        return inBack(t);
    case Ease::OutBack:
        return Out(inBack, t);
    case Ease::InOutBack:
        return InOut(inBackWide, t);
    case Ease::InBounce:
        return inBounce(t);
    case Ease::OutBounce:
        return OutBounce(t);
    case Ease::InOutBounce:
        return InOut(inBounce, t);
    case Ease::InElastic:
        return InElastic(t);
    case Ease::OutElastic:
        return Out(InElastic, t);
    case Ease::InOutElastic:
        return InOut(InElastic, t);
    case Ease::InExpo:
        return InExpo(t);
    case Ease::OutExpo:
        return Out(InExpo, t);
    case Ease::InOutExpo:
        return InOut(InExpo, t);
    }
    // Reached only by a value that is not an enumerator, which is then treated as linear.
    return t;
}

} // namespace engine
