/*
 * Exercises coroutines and delayed calls that belong to a component: when they resume, what stops
 * them and when their locals are released. Test routines write words into an event list, and the
 * tests step a fixed number of frames and compare the list. A local object that sets a flag in its
 * destructor shows when a coroutine's frame is destroyed. The timings rest on a frame step of 1/60
 * second, scaled by the time scale for all but the realtime wait.
 */
#include <memory>

#include "CoreFixture.h"
#include "engine/core/Routine.h"

using namespace engine;
using coretest::Events;

namespace {

// Sets a flag when released, to show that a stopped routine's locals are gone.
struct Tracer {
    explicit Tracer(bool& released) : released(released) {}
    ~Tracer() { released = true; }
    // Written through when the coroutine frame is destroyed, so the flag must outlive the routine.
    bool& released;
};

// The event list must be set before a routine that logs is started and before the first frame,
// since Update writes to it without a check.
class Runner : public Component {
public:
    Events* events = nullptr;

    Routine Steps(float seconds, bool realtime) {
        events->push_back("begin");
        if (realtime)
            co_await WaitForSecondsRealtime(seconds);
        else
            co_await WaitForSeconds(seconds);
        events->push_back("end");
    }
    // Has no end of its own: the flag is set only when something else destroys the coroutine
    // frame.
    Routine HoldTracer(bool& released) {
        Tracer tracer(released);
        for (;;)
            co_await NextFrame();
    }
    Routine Inner(int& value) {
        co_await NextFrame();
        value = 1;
        co_await NextFrame();
        value = 2;
    }
    // The tracer sits in the outer frame, so its flag tells about the parent even while the inner
    // routine is the one waiting. The value is written into the event to show how far Inner had
    // come when Outer went on.
    Routine Outer(int& value, bool& released) {
        Tracer tracer(released);
        co_await Inner(value);
        events->push_back("inner done at " + std::to_string(value));
        co_await NextFrame();
        events->push_back("outer done");
    }
    Routine Phases() {
        co_await NextFrame();
        events->push_back("after next frame");
        co_await EndOfFrame();
        events->push_back("end of frame");
    }
    Routine Until(const bool& flag) {
        // The predicate refers to the caller's flag and is asked again on later passes, so the
        // flag must live as long as the routine waits.
        co_await WaitUntil{[&flag] { return flag; }};
        events->push_back("until");
    }
    Routine DeactivateOwner(bool& released) {
        Tracer tracer(released);
        co_await NextFrame();
        // The owner goes inactive while this very routine is running, so its frame cannot be
        // destroyed here; the next co_await is where it ends.
        GetGameObject().SetActive(false);
        events->push_back("went on to the next wait");
        co_await NextFrame();
        events->push_back("never");
    }
    Routine Throws() {
        co_await NextFrame();
        throw std::runtime_error("boom");
    }

protected:
    void Update() override { events->push_back("update"); }
};

class RoutineTest : public coretest::CoreTest {
protected:
    Runner* MakeRunner() {
        runner = GameObject::Create("Runner")->AddComponent<Runner>();
        runner->events = &events;
        return runner;
    }
    Runner* runner = nullptr;
};

TEST_F(RoutineTest, ScaledWaitStandsStillAtTimeScaleZeroWhileRealtimeRuns) {
    MakeRunner();
    Events scaled, real;
    Runner* second = GameObject::Create("Second")->AddComponent<Runner>();
    second->events = &real;
    // Each runner gets a list of its own. Both also collect "update" lines, which is why the
    // checks below count "end" and do not compare whole lists.
    runner->events = &scaled;
    runner->StartRoutine(runner->Steps(0.5f, false));
    second->StartRoutine(second->Steps(0.5f, true));
    EXPECT_EQ(scaled, (Events{"begin"})) << "a routine runs up to its first wait when started";
    Time::SetTimeScale(0);
    // 60 frames are 1 s of real time, past the 0.5 s wait, while scaled time has not moved at all.
    Frames(60);
    EXPECT_EQ(std::count(scaled.begin(), scaled.end(), "end"), 0);
    EXPECT_EQ(std::count(real.begin(), real.end(), "end"), 1);
    Time::SetTimeScale(1);
    // 0.5 s is 30 frames of 1/60 s: after 29 the wait is still short by one frame, and the next
    // one ends it. The time spent at scale zero counted for nothing.
    Frames(29);
    EXPECT_EQ(std::count(scaled.begin(), scaled.end(), "end"), 0);
    Frames(1);
    EXPECT_EQ(std::count(scaled.begin(), scaled.end(), "end"), 1);
}

TEST_F(RoutineTest, DeactivatingOrDestroyingTheOwnerStopsAndReleasesTheRoutine) {
    MakeRunner();
    bool releasedA = false, releasedB = false;
    RoutineHandle a = runner->StartRoutine(runner->HoldTracer(releasedA));
    Frames(2);
    EXPECT_TRUE(a.IsRunning());
    // Reactivating the object later does not revive the routine; a new one has to be started.
    runner->GetGameObject().SetActive(false);
    EXPECT_FALSE(a.IsRunning());
    EXPECT_TRUE(releasedA) << "the coroutine frame is destroyed at once";

    runner->GetGameObject().SetActive(true);
    RoutineHandle b = runner->StartRoutine(runner->HoldTracer(releasedB));
    Destroy(&runner->GetGameObject());
    // No frame has run since Destroy: the routine stops at the call, although the object itself is
    // removed later.
    EXPECT_FALSE(b.IsRunning());
    EXPECT_TRUE(releasedB);
}

TEST_F(RoutineTest, StopByHandleAndStartOnInactiveComponent) {
    MakeRunner();
    bool released = false;
    RoutineHandle handle = runner->StartRoutine(runner->HoldTracer(released));
    // Copies refer to the same routine, so stopping through one shows in the other.
    RoutineHandle copy = handle;
    runner->StopRoutine(handle);
    EXPECT_TRUE(released);
    EXPECT_FALSE(copy.IsRunning());
    copy.Stop(); // stopping twice is harmless

    std::vector<std::string> warnings;
    // The sink captures a local list by reference, so it has to be taken off before the test ends.
    Debug::SetSink([&](LogLevel level, std::string_view line) {
        if (level == LogLevel::Warning) warnings.emplace_back(line);
    });
    runner->SetEnabled(false);
    bool unused = false;
    // The coroutine object is made by the call to HoldTracer, but its body has not begun. On
    // refusal it is dropped before the tracer exists, so the flag stays false.
    EXPECT_FALSE(runner->StartRoutine(runner->HoldTracer(unused)));
    Debug::SetSink(nullptr);
    EXPECT_EQ(warnings.size(), 1u);
    EXPECT_FALSE(unused) << "a refused routine never runs";
}

TEST_F(RoutineTest, NestedRoutineRunsAsOneStepAndStopsWithItsParent) {
    MakeRunner();
    int value = 0;
    bool released = false;
    RoutineHandle handle = runner->StartRoutine(runner->Outer(value, released));
    // Starting runs Outer into Inner's first wait. Frame 1 sets the value to 1; frame 2 sets it to
    // 2, Inner ends, and Outer logs and waits again. Frame 3 finishes Outer.
    Frames(2);
    EXPECT_EQ(value, 2);
    // the inner routine ends in the second frame's routine pass and the outer goes on at once
    EXPECT_EQ(Take(), (Events{"update", "update", "inner done at 2"}));
    Frames(1);
    EXPECT_EQ(Take(), (Events{"update", "outer done"}));
    EXPECT_TRUE(released);
    EXPECT_FALSE(handle.IsRunning());

    value = 0;
    released = false;
    handle = runner->StartRoutine(runner->Outer(value, released));
    Frames(1);
    EXPECT_EQ(value, 1);
    handle.Stop(); // stopped while the nested routine is the one waiting
    EXPECT_TRUE(released);
    Frames(2);
    // Had the nested routine survived its parent, the two extra frames would have raised this to
    // 2.
    EXPECT_EQ(value, 1);
}

TEST_F(RoutineTest, WaitsResumeInTheirPhases) {
    MakeRunner();
    Frames(1);
    Take();
    runner->StartRoutine(runner->Phases());
    Frames(1);
    // One frame holds all three: Update comes before the routine pass, and a wait for the end of
    // the frame begun in that pass is met in the same frame.
    EXPECT_EQ(Take(), (Events{"update", "after next frame", "end of frame"}));

    bool flag = false;
    runner->StartRoutine(runner->Until(flag));
    Frames(3);
    EXPECT_EQ(Take(), (Events{"update", "update", "update"}));
    flag = true;
    Frames(1);
    EXPECT_EQ(Take(), (Events{"update", "until"}));
}

TEST_F(RoutineTest, RoutineThatDeactivatesItsOwnerEndsAtItsNextWait) {
    MakeRunner();
    bool released = false;
    RoutineHandle handle = runner->StartRoutine(runner->DeactivateOwner(released));
    // Frame 1 updates, resumes the routine and deactivates the owner. The line after that is still
    // reached, then the wait ends it. Frames 2 and 3 log no update because the owner is inactive.
    Frames(3);
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_TRUE(released);
    EXPECT_EQ(Take(), (Events{"update", "went on to the next wait"}));
}

TEST_F(RoutineTest, ExceptionStopsTheRoutineWithAnErrorLine) {
    MakeRunner();
    std::vector<std::string> errors;
    Debug::SetSink([&](LogLevel level, std::string_view line) {
        if (level == LogLevel::Error) errors.emplace_back(line);
    });
    RoutineHandle handle = runner->StartRoutine(runner->Throws());
    // The throw comes in the first frame. It does not leave the frame loop, and the second frame
    // adds no further error.
    Frames(2);
    Debug::SetSink(nullptr);
    EXPECT_FALSE(handle.IsRunning());
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("boom"), std::string::npos);
}

// Needs no code of its own, since the delayed calls come from Component.
class Invoker : public Component {};

TEST_F(RoutineTest, DelayedCallsRunOnScaledTimeInDueOrder) {
    Invoker* invoker = GameObject::Create("Invoker")->AddComponent<Invoker>();
    Events order;
    // The later call is registered first, so the order in the list must come from the due times.
    invoker->Invoke("late", 0.2f, [&] { order.push_back("late"); });
    invoker->Invoke("early", 0.1f, [&] { order.push_back("early"); });
    invoker->InvokeRepeating("tick", 0.05f, 0.1f, [&] { order.push_back("tick"); });
    EXPECT_TRUE(invoker->IsInvoking("late"));

    Time::SetTimeScale(0);
    Frames(30);
    EXPECT_TRUE(order.empty());
    Time::SetTimeScale(1);
    Frames(15); // 0.25 s of scaled time
    // The tick is due at 0.05, 0.15 and 0.25 s, with early at 0.1 and late at 0.2 falling between.
    // The last tick lands on the 15th frame.
    EXPECT_EQ(order, (Events{"tick", "early", "tick", "late", "tick"}));
    EXPECT_FALSE(invoker->IsInvoking("late"));
    EXPECT_TRUE(invoker->IsInvoking("tick"));

    invoker->CancelInvoke("tick");
    EXPECT_FALSE(invoker->IsInvoking("tick"));
    invoker->Invoke("gone", 0.1f, [&] { order.push_back("gone"); });
    invoker->GetGameObject().SetActive(false); // deactivation does not cancel
    EXPECT_TRUE(invoker->IsInvoking("gone"));
    Destroy(&invoker->GetGameObject());
    // The call was due after 0.1 s, which is 6 frames, so 30 frames would have shown it.
    Frames(30);
    EXPECT_EQ(order.size(), 5u) << "destruction cancels the object's calls";
}

TEST_F(RoutineTest, DelayedCallMadeDuringThePassWaitsForTheNextPass) {
    Invoker* invoker = GameObject::Create("Invoker")->AddComponent<Invoker>();
    int inner = 0;
    // Both delays are zero, so only the pass they were made in separates them: outer runs in frame
    // 1, inner in frame 2.
    invoker->Invoke("outer", 0, [&] { invoker->Invoke("inner", 0, [&] { ++inner; }); });
    Frames(1);
    EXPECT_EQ(inner, 0);
    Frames(1);
    EXPECT_EQ(inner, 1);
}

} // namespace
