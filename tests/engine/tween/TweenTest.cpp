// The manager driven by hand (Tweens::Step), without a scene: values over time, options, kills, sequences.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"

namespace engine {
namespace {

// The manager's tweens are reached through static calls and so outlast a single test. Both SetUp
// and TearDown empty it, because a leftover tween would be counted by the next test and would
// still hold references to locals that are gone.
class TweenTest : public ::testing::Test {
protected:
    void SetUp() override { Tweens::KillAll(); }
    void TearDown() override { Tweens::KillAll(); }

    // A linear tween of `value` to `end`; the most common fixture of these tests.
    Tween Linear(float& value, float end, float duration) {
        // The lambdas hold the variable by reference, so it must outlive the tween's last step.
        // The start is not passed in but read through the getter, which is what the delay and
        // relative tests rely on.
        return Tween::To([&value] { return value; }, [&value](float v) { value = v; }, end, duration)
            .SetEase(Ease::Linear);
    }
    // A negative unscaledDelta means the same time on both clocks. Steps(2, 0, 0.25f) passes half
    // a second of unscaled time and no scaled time.
    static void Steps(int count, float delta, float unscaledDelta = -1) {
        for (int i = 0; i < count; ++i)
            Tweens::Step(delta, unscaledDelta < 0 ? delta : unscaledDelta);
    }
};

TEST_F(TweenTest, RunsFromTheStartValueToTheEndAndCompletesOnce) {
    float value = 2;
    int completed = 0, updates = 0;
    Tween tween = Linear(value, 4, 1).OnUpdate([&] { ++updates; }).OnComplete([&] { ++completed; });
    EXPECT_TRUE(tween.IsActive());
    Steps(1, 0.25f);
    EXPECT_FLOAT_EQ(value, 2.5f);
    Steps(3, 0.25f);
    EXPECT_FLOAT_EQ(value, 4);
    EXPECT_EQ(completed, 1);
    // Four steps give four updates, so the step that completes the tween reports an update as
    // well.
    EXPECT_EQ(updates, 4);
    EXPECT_FALSE(tween.IsActive());
    Steps(2, 0.25f);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(Tweens::Count(), 0);
}

TEST_F(TweenTest, DefaultEaseIsOutQuadAndEveryValueTypeWorks) {
    float value = 0;
    // No ease is set here on purpose: halfway, OutQuad gives 0.75 where a linear tween would give
    // 0.5.
    Tween::To([&] { return value; }, [&](float v) { value = v; }, 1.0f, 1);
    int count = 0;
    Tween::To([&] { return count; }, [&](int v) { count = v; }, 99, 2).SetEase(Ease::Linear);
    Color color(1, 1, 1, 1);
    Tween::To([&] { return color; }, [&](Color c) { color = c; }, Color(1, 1, 1, 0), 1).SetEase(Ease::Linear);
    Vector2 point;
    Tween::To([&] { return point; }, [&](Vector2 p) { point = p; }, Vector2(8, 4), 1).SetEase(Ease::Linear);
    Steps(2, 0.25f);
    EXPECT_FLOAT_EQ(value, 0.75f);
    // A quarter of the way to 99 is 24.75, which rounds to 25.
    EXPECT_EQ(count, 25);
    EXPECT_FLOAT_EQ(color.a, 0.5f);
    EXPECT_EQ(point, Vector2(4, 2));
}

TEST_F(TweenTest, DelayHoldsTheStartAndReadsTheStartValueWhenItEnds) {
    float value = 0;
    int completed = 0;
    Linear(value, 10, 1).SetDelay(0.5f).OnComplete([&] { ++completed; });
    Steps(1, 0.25f);
    EXPECT_FLOAT_EQ(value, 0);
    value = 6; // set during the delay: the tween starts from here
    Steps(1, 0.25f);
    EXPECT_FLOAT_EQ(value, 6);
    // The delay used up the first two steps, so this one covers a quarter of the way from 6 to 10,
    // which is 7. Had the start been read when the tween was made, it would be 2.5.
    Steps(1, 0.25f);
    EXPECT_FLOAT_EQ(value, 7);
    Steps(3, 0.25f);
    EXPECT_FLOAT_EQ(value, 10);
    EXPECT_EQ(completed, 1);
}

TEST_F(TweenTest, RelativeEndIsAddedToTheStartValue) {
    float y = 100;
    Linear(y, 300, 1).SetRelative().SetDelay(0.25f);
    // Changed after SetRelative but before the start, so the end is 50 + 300 = 350 and not 400.
    // The five steps are one of delay and four of running.
    y = 50;
    Steps(5, 0.25f);
    EXPECT_FLOAT_EQ(y, 350);
}

TEST_F(TweenTest, LoopsRestartYoyoAndEndless) {
    float restart = 0, yoyo = 0, endless = 0;
    int restartDone = 0, yoyoDone = 0;
    Linear(restart, 1, 1).SetLoops(2).OnComplete([&] { ++restartDone; });
    Linear(yoyo, 1, 1).SetLoops(2, LoopType::Yoyo).OnComplete([&] { ++yoyoDone; });
    Tween forever = Linear(endless, 1, 1).SetLoops(-1, LoopType::Yoyo);
    Steps(5, 0.25f); // 1.25 s: second loop under way
    EXPECT_FLOAT_EQ(restart, 0.25f);
    EXPECT_FLOAT_EQ(yoyo, 0.75f);
    Steps(3, 0.25f); // 2 s: both finite tweens done
    EXPECT_FLOAT_EQ(restart, 1);
    // The second yoyo loop runs backward, so the tween finishes where it started.
    EXPECT_FLOAT_EQ(yoyo, 0);
    EXPECT_EQ(restartDone, 1);
    EXPECT_EQ(yoyoDone, 1);
    // 12 s in all: twelve whole loops, an even number, so the endless tween is just about to run
    // forward again from 0.
    Steps(40, 0.25f);
    EXPECT_TRUE(forever.IsActive());
    EXPECT_FLOAT_EQ(endless, 0);
    forever.Kill(true);
    EXPECT_FLOAT_EQ(endless, 1) << "completing an endless tween ends at its end value";
}

TEST_F(TweenTest, UnscaledTweensRunWhileScaledOnesStandStill) {
    float scaled = 0, unscaled = 0;
    Linear(scaled, 1, 1);
    Linear(unscaled, 1, 1).SetUnscaled();
    // Steps both tweens with different times in the same pass, so only the clock each one follows
    // can explain the different results.
    Steps(2, 0, 0.25f); // time scale 0: no scaled time passes
    EXPECT_FLOAT_EQ(scaled, 0);
    EXPECT_FLOAT_EQ(unscaled, 0.5f);
}

TEST_F(TweenTest, KillByIdWithAndWithoutCompletion) {
    float a = 0, b = 0, c = 0;
    std::vector<std::string> completed;
    Linear(a, 1, 1).SetId("moveIn").OnComplete([&] { completed.push_back("a"); });
    Linear(b, 1, 1).SetId("moveIn").OnComplete([&] { completed.push_back("b"); });
    Linear(c, 1, 1).SetId(7).OnComplete([&] { completed.push_back("c"); });
    Steps(1, 0.25f);
    EXPECT_TRUE(Tweens::IsTweening("moveIn"));
    EXPECT_EQ(Tweens::Kill("7"), 0) << "a string id never matches an integer id";

    EXPECT_EQ(Tweens::Kill("moveIn"), 2);
    EXPECT_FALSE(Tweens::IsTweening("moveIn"));
    // Takes the third tween past its end, which also frees id 7 for the tween made below.
    Steps(4, 0.25f);
    EXPECT_FLOAT_EQ(a, 0.25f) << "a killed tween keeps its last value";
    EXPECT_FLOAT_EQ(b, 0.25f);
    // Only the tween that ran to its end is listed; killing the other two by id ran no callbacks.
    EXPECT_EQ(completed, std::vector<std::string>{"c"});

    float d = 0;
    Linear(d, 1, 1).SetId(7).OnComplete([&] { completed.push_back("d"); });
    Steps(1, 0.25f);
    EXPECT_EQ(Tweens::Kill(7, true), 1);
    EXPECT_FLOAT_EQ(d, 1);
    // The outer parentheses keep the macro from splitting its arguments at the comma inside the
    // braces.
    EXPECT_EQ(completed, (std::vector<std::string>{"c", "d"}));
    EXPECT_EQ(Tweens::Kill(7, true), 0) << "completion runs once";
}

TEST_F(TweenTest, HandlesKillPauseAndIgnoreEndedTweens) {
    float value = 0;
    int completed = 0;
    Tween tween = Linear(value, 1, 1).OnComplete([&] { ++completed; });
    Steps(1, 0.25f);
    tween.Pause();
    // Time spent paused is not made up later: after Play, one step brings the value to 0.5, not to
    // 1.
    Steps(2, 0.25f);
    EXPECT_FLOAT_EQ(value, 0.25f);
    EXPECT_TRUE(tween.IsActive());
    EXPECT_FALSE(tween.IsPlaying());
    tween.Play();
    Steps(1, 0.25f);
    EXPECT_FLOAT_EQ(value, 0.5f);
    tween.Kill();
    // The tween has already ended, so asking for completion now neither moves the value nor runs
    // the callback.
    tween.Kill(true);
    // Setters on an ended tween still return a handle that can be chained but change nothing; had
    // the new callback been taken up and run, completed would be 10.
    tween.SetDelay(3).SetEase(Ease::OutBack).OnComplete([&] { completed += 10; });
    Steps(4, 0.25f);
    EXPECT_FLOAT_EQ(value, 0.5f);
    EXPECT_EQ(completed, 0);
    EXPECT_FALSE(Tween().IsActive());
}

TEST_F(TweenTest, PauseAllStopsEveryClockUntilPlayAll) {
    float scaled = 0, unscaled = 0;
    Linear(scaled, 1, 1);
    Linear(unscaled, 1, 1).SetUnscaled();
    Tweens::PauseAll();
    Steps(2, 0.25f);
    // Neither value can fall below 0 here, so a zero sum means that neither has moved.
    EXPECT_FLOAT_EQ(scaled + unscaled, 0);
    Tweens::PlayAll();
    Steps(1, 0.25f);
    EXPECT_FLOAT_EQ(scaled, 0.25f);
    EXPECT_FLOAT_EQ(unscaled, 0.25f);
}

TEST_F(TweenTest, CallbacksMayStartAndKillTweensAndNewOnesStartNextPass) {
    float first = 0, second = 0, victim = 0;
    // Made before the tween that kills it, so it gets its step of the first pass, 0.25 of 2 s =
    // 0.125, and must still hold that value after the second pass.
    Linear(victim, 1, 2).SetId("victim");
    // The callback both removes a tween and adds one while the manager is going through its
    // tweens, so the pass must cope with the set changing under it.
    Linear(first, 1, 0.25f).OnComplete([&] {
        Tweens::Kill("victim");
        Linear(second, 1, 0.5f);
    });
    Steps(1, 0.25f);
    EXPECT_FLOAT_EQ(first, 1);
    EXPECT_FLOAT_EQ(second, 0) << "a tween made during a pass waits for the next pass";
    EXPECT_FALSE(Tweens::IsTweening("victim"));
    Steps(1, 0.25f);
    // Its first step covers 0.25 of 0.5 s. The pass that created it added no time.
    EXPECT_FLOAT_EQ(second, 0.5f);
    EXPECT_FLOAT_EQ(victim, 0.125f);

    // A tween that kills itself, with completion, from its own update callback completes once.
    float self = 0;
    int completed = 0;
    Linear(self, 1, 1).SetId("self").OnUpdate([] { Tweens::Kill("self", true); }).OnComplete([&] {
        ++completed;
    });
    // The first step already completes the tween from inside its own update; the second shows that
    // it does not come back.
    Steps(2, 0.25f);
    EXPECT_FLOAT_EQ(self, 1);
    EXPECT_EQ(completed, 1);
}

TEST_F(TweenTest, SequenceRunsInsertedPartsAtTheirTimes) {
    float a = 0, b = 0, c = 0;
    std::vector<std::string> events;
    // Append places a part at the current end, and Insert moves that end only when its part
    // reaches past it. The inserted tween starts at 0.5, waits 0.25 and runs for 1, moving the end
    // from 1 to 1.75; the interval makes it 2.25 and the last tween 2.5. The callback inserted at
    // 0.5 is added after the appended one yet runs first: time decides, not the order of the
    // calls.
    Sequence sequence = Sequence::Create()
                            .Append(Linear(a, 1, 1))                               // 0 .. 1
                            .Insert(0.5f, Linear(b, 1, 1).SetDelay(0.25f))         // 0.75 .. 1.75
                            .AppendInterval(0.5f)                                  // end at 2.25
                            .AppendCallback([&] { events.push_back("appended"); }) // 2.25
                            .InsertCallback(0.5f, [&] { events.push_back("at 0.5"); })
                            .Append(Linear(c, 1, 0.25f)) // 2.25 .. 2.5
                            .OnComplete([&] { events.push_back("done"); });
    EXPECT_DOUBLE_EQ(sequence.Duration(), 2.5);
    Steps(2, 0.25f); // 0.5
    EXPECT_FLOAT_EQ(a, 0.5f);
    EXPECT_FLOAT_EQ(b, 0);
    EXPECT_EQ(events, std::vector<std::string>{"at 0.5"});
    b = 0.5f;        // read when b starts, at 0.75
    Steps(2, 0.25f); // 1.0
    EXPECT_FLOAT_EQ(a, 1);
    // Started at 0.75 from the 0.5 set above, it has run a quarter of the way to 1: 0.5 + 0.25 x
    // 0.5 = 0.625.
    EXPECT_FLOAT_EQ(b, 0.625f);
    Steps(4, 0.25f); // 2.0
    EXPECT_FLOAT_EQ(b, 1);
    EXPECT_FLOAT_EQ(c, 0);
    EXPECT_EQ(events.size(), 1u);
    Steps(1, 0.25f); // 2.25
    // The appended callback is due exactly at this step's end time, so a time just reached counts
    // as passed.
    EXPECT_EQ(events, (std::vector<std::string>{"at 0.5", "appended"}));
    Steps(1, 0.25f); // 2.5
    EXPECT_FLOAT_EQ(c, 1);
    EXPECT_EQ(events, (std::vector<std::string>{"at 0.5", "appended", "done"}));
    EXPECT_FALSE(sequence.IsActive());
}

TEST_F(TweenTest, SequenceClockGovernsItsPartsAndCompletingPlaysTheRest) {
    float scale = 1, alpha = 1;
    bool closed = false;
    // A sequence on scaled time holding unscaled parts: the parts follow the sequence's clock.
    Sequence::Create()
        .SetId("close")
        .Insert(0, Linear(scale, 0, 0.5f).SetUnscaled())
        .Insert(0, Linear(alpha, 0, 0.5f).SetUnscaled())
        .OnComplete([&] { closed = true; });
    EXPECT_FALSE(Tweens::IsTweening(TweenTarget())) << "no target names nothing";
    EXPECT_EQ(Tweens::Count(), 1) << "parts belong to the sequence, not to the manager";
    // Only unscaled time passes, and the parts stand still although both were set to unscaled.
    Steps(2, 0, 0.25f);
    EXPECT_FLOAT_EQ(scale, 1);
    Steps(1, 0.25f);
    EXPECT_FLOAT_EQ(scale, 0.5f);

    // Completion reaches the parts as well: both, left halfway, are brought to their end values,
    // and the sequence's own callback runs.
    EXPECT_EQ(Tweens::Kill("close", true), 1);
    EXPECT_FLOAT_EQ(scale, 0);
    EXPECT_FLOAT_EQ(alpha, 0);
    EXPECT_TRUE(closed);
}

TEST_F(TweenTest, SequenceRefusesPartsThatCannotJoin) {
    float value = 0;
    // Must have been stepped before it is offered to the sequence, since having started is what
    // bars it.
    Tween running = Linear(value, 1, 1);
    Steps(1, 0.25f);
    Sequence sequence = Sequence::Create().Append(running).Append(Tween()).AppendInterval(1);
    EXPECT_DOUBLE_EQ(sequence.Duration(), 1) << "a started tween and an empty handle are not added";
    // Also starts the sequence, which is why the interval added next is refused.
    Steps(1, 0.25f);
    EXPECT_FLOAT_EQ(value, 0.5f) << "the refused tween keeps running on its own";
    sequence.AppendInterval(1);
    EXPECT_DOUBLE_EQ(sequence.Duration(), 1) << "a started sequence takes no more parts";
}

} // namespace
} // namespace engine
