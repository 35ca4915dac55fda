#pragma once
// Frame time. Scaled time (DeltaTime, TimeSinceStart) stops at time scale 0; unscaled time always runs.
// The frame loop samples its clock once a frame, so everything in one frame sees the same time.
#include <cstdint>
#include <memory>

namespace engine {

// Where frame time comes from: a fixed step (headless, deterministic) or the wall clock (window).
class IFrameClock {
public:
    virtual ~IFrameClock() = default;
    // Seconds of unscaled time since the previous call.
    virtual double NextDelta() = 0;
};

class FixedStepClock final : public IFrameClock {
public:
    explicit FixedStepClock(double step = 1.0 / 60.0) : _step(step) {}
    double NextDelta() override { return _step; }

private:
    double _step;
};

class RealTimeClock final : public IFrameClock {
public:
    RealTimeClock();
    // Clamped to 0.1 s so a stall (a dragged window, a debugger) does not become one giant step.
    double NextDelta() override;

private:
    std::int64_t _lastNanos;
};

class Time {
public:
    static float DeltaTime();         // scaled seconds of this frame
    static float UnscaledDeltaTime(); // real seconds of this frame
    static float TimeScale();
    static void SetTimeScale(float scale); // negative values are taken as 0
    static double TimeSinceStart();        // scaled seconds since the scene started
    static double UnscaledTime();          // unscaled seconds since the scene started
    static std::int64_t FrameCount();
    static int TargetFrameRate();
    static void SetTargetFrameRate(int fps); // the window loop paces itself to this; headless ignores it

    // Called by the frame loop only: starts a new frame that lasts unscaledDelta seconds.
    static void BeginFrame(double unscaledDelta);
    // Everything back to zero, time scale 1 (a new run: see ProcessState).
    static void ResetAll();
};

} // namespace engine
