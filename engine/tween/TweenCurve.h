#pragma once
// The pure core under every tween: where a tween stands some time after its start, and the value it gives
// there. No state, no clock: the manager feeds it the elapsed time of each tween.
#include <cmath>
#include <concepts>

#include "engine/core/Math.h"
#include "engine/tween/Ease.h"

namespace engine {

enum class LoopType {
    Restart, // every loop runs from the start value to the end value
    Yoyo,    // odd loops run back from the end value to the start value
};

// The property types a tween can drive.
template <class T>
concept TweenValue = std::same_as<T, float> || std::same_as<T, int> || std::same_as<T, Vector2> ||
    std::same_as<T, Vector3> || std::same_as<T, Color>;

// a + (b - a) * t, per component; integers round to the nearest value.
inline float Interpolate(float a, float b, float t) {
    return a + (b - a) * t;
}
inline int Interpolate(int a, int b, float t) {
    return static_cast<int>(std::lround(a + (b - a) * double(t)));
}
inline Vector2 Interpolate(Vector2 a, Vector2 b, float t) {
    return a + (b - a) * t;
}
inline Vector3 Interpolate(Vector3 a, Vector3 b, float t) {
    return a + (b - a) * t;
}
inline Color Interpolate(Color a, Color b, float t) {
    return {Interpolate(a.r, b.r, t), Interpolate(a.g, b.g, t), Interpolate(a.b, b.b, t),
            Interpolate(a.a, b.a, t)};
}

// a + b, per component: the end value of a relative tween.
template <TweenValue T> T AddValues(T a, T b) {
    if constexpr (std::same_as<T, Color>)
        return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a};
    else
        return a + b;
}

struct LoopPosition {
    int loop = 0;      // index of the loop in progress (the last one once done)
    double time = 0;   // time into that loop, in [0, duration]; mirrored on the backward legs of a yoyo
    bool done = false; // every loop has run
};

// Where a tween with `duration` seconds per loop stands `elapsed` seconds after its delay ended.
// loops is a count of at least 1, or -1 for endless. A duration of 0 or less is done at once.
[[nodiscard]] inline LoopPosition Locate(double elapsed, double duration, int loops, LoopType type) {
    if (duration <= 0) return {loops > 0 ? loops - 1 : 0, 0, true};
    if (elapsed < 0) elapsed = 0;
    LoopPosition p;
    if (loops > 0 && elapsed >= duration * loops) {
        p.loop = loops - 1;
        p.time = duration;
        p.done = true;
    } else {
        p.loop = static_cast<int>(std::floor(elapsed / duration));
        p.time = elapsed - p.loop * duration;
    }
    if (type == LoopType::Yoyo && p.loop % 2 == 1) p.time = duration - p.time;
    return p;
}

// Eased progress in [0, 1] (Back and Elastic overshoot) at `time` into a loop of `duration` seconds.
[[nodiscard]] inline float Progress(double time, double duration, Ease ease) {
    return EaseValue(ease, duration > 0 ? static_cast<float>(time / duration) : 1.0f);
}

// The value of a tween from start to end, `elapsed` seconds after its delay ended.
template <TweenValue T>
[[nodiscard]] T ValueAt(T start, T end, double duration, Ease ease, double elapsed, int loops = 1,
                        LoopType type = LoopType::Restart) {
    const LoopPosition p = Locate(elapsed, duration, loops, type);
    return Interpolate(start, end, Progress(p.time, duration, ease));
}

} // namespace engine
