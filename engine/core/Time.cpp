/*
 * Holds the process-wide frame time. BeginFrame takes one unscaled delta, scales it and adds both
 * to the running totals, and the getters answer from that state until the next frame. The Time
 * reset stage puts the defaults back.
 */
#include "engine/core/Time.h"

#include <algorithm>
#include <chrono>

#include "engine/core/ProcessState.h"

namespace engine {

namespace {
struct TimeState {
    double unscaledDelta = 0;
    double scaledDelta = 0;
    float timeScale = 1;
    double time = 0;
    double unscaledTime = 0;
    std::int64_t frameCount = 0;
    int targetFrameRate = 60;
};

TimeState& State() {
    static TimeState state;
    return state;
}

[[maybe_unused]] const bool g_resetRegistered = ProcessState::Register(ResetStage::Time, &Time::ResetAll);

std::int64_t NowNanos() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}
} // namespace

RealTimeClock::RealTimeClock() : _lastNanos(NowNanos()) {}

double RealTimeClock::NextDelta() {
    const std::int64_t now = NowNanos();
    const double delta = static_cast<double>(now - _lastNanos) * 1e-9;
    _lastNanos = now;
    // A stall of 2.5 s counts as 0.1 s. As _lastNanos has already moved to now, the other 2.4 s
    // are dropped, not carried over.
    return std::clamp(delta, 0.0, 0.1);
}

float Time::DeltaTime() {
    return static_cast<float>(State().scaledDelta);
}
float Time::UnscaledDeltaTime() {
    return static_cast<float>(State().unscaledDelta);
}
float Time::TimeScale() {
    return State().timeScale;
}
void Time::SetTimeScale(float scale) {
    // The comparison is false for NaN as well, so that too becomes 0.
    State().timeScale = scale > 0 ? scale : 0;
}
double Time::TimeSinceStart() {
    return State().time;
}
double Time::UnscaledTime() {
    return State().unscaledTime;
}
std::int64_t Time::FrameCount() {
    return State().frameCount;
}
int Time::TargetFrameRate() {
    return State().targetFrameRate;
}
void Time::SetTargetFrameRate(int fps) {
    State().targetFrameRate = fps;
}

void Time::BeginFrame(double unscaledDelta) {
    TimeState& state = State();
    state.unscaledDelta = unscaledDelta > 0 ? unscaledDelta : 0;
    // With a delta of 0.02 and a scale of 0.5, time gains 0.01 and unscaledTime 0.02. A scale set
    // later in the frame first counts at the next BeginFrame.
    state.scaledDelta = state.unscaledDelta * state.timeScale;
    state.unscaledTime += state.unscaledDelta;
    state.time += state.scaledDelta;
    ++state.frameCount;
}

void Time::ResetAll() {
    State() = TimeState{};
}

} // namespace engine
