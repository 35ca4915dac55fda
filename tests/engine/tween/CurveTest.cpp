/*
 * Checks the arithmetic beneath the tweens, with no scene, manager or clock. EaseValue turns a
 * fraction of time into a fraction of the way, Locate turns elapsed time into a loop and a time
 * within it, and ValueAt gives the value between two ends for an elapsed time, ease and loops.
 * Expected results are worked out by hand, and the tests share no changing state, so they can run
 * in any order.
 */
#include <gtest/gtest.h>

#include "engine/tween/Ease.h"
#include "engine/tween/TweenCurve.h"

namespace engine {
namespace {

// Kept by hand: a new ease gets the checks at both ends only once it is listed here.
constexpr Ease AllEases[] = {
    Ease::Linear,       Ease::InSine,   Ease::OutSine,   Ease::InOutSine,   Ease::InQuad,    Ease::OutQuad,
    Ease::InOutQuad,    Ease::InCubic,  Ease::OutCubic,  Ease::InOutCubic,  Ease::InBack,    Ease::OutBack,
    Ease::InOutBack,    Ease::InBounce, Ease::OutBounce, Ease::InOutBounce, Ease::InElastic, Ease::OutElastic,
    Ease::InOutElastic, Ease::InExpo,   Ease::OutExpo,   Ease::InOutExpo,
};

TEST(Ease, EveryCurveStartsAtZeroAndEndsAtOneAndClampsOutside) {
    for (Ease ease : AllEases) {
        SCOPED_TRACE(static_cast<int>(ease));
        EXPECT_NEAR(EaseValue(ease, 0), 0, 1e-6);
        EXPECT_NEAR(EaseValue(ease, 1), 1, 1e-6);
        // Compared with the curve's own end value, not with 0, so equality can be exact even where
        // that end is only within 1e-6 of 0.
        EXPECT_EQ(EaseValue(ease, -0.5f), EaseValue(ease, 0));
        EXPECT_EQ(EaseValue(ease, 1.5f), EaseValue(ease, 1));
    }
}

TEST(Ease, CurvesHaveTheirShape) {
    struct Case {
        Ease ease;
        float t;
        float expected;
    };
    // Worked values: OutQuad at 0.5 is 1 - 0.5 x 0.5 = 0.75, InOutQuad at 0.25 is 2 x 0.25 x 0.25
    // = 0.125, and OutSine at 0.5 is the sine of 45 degrees.
    const Case cases[] = {
        {Ease::Linear, 0.3f, 0.3f},    {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InQuad, 0.5f, 0.25f},   {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InOutSine, 0.5f, 0.5f}, {Ease::OutSine, 0.5f, 0.70710678f},
        {Ease::InCubic, 0.5f, 0.125f}, {Ease::OutBounce, 0.5f, 0.765625f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.ease));
        EXPECT_NEAR(EaseValue(c.ease, c.t), c.expected, 1e-5);
    }
    // Back overshoots past the end on the way out and dips below the start on the way in.
    EXPECT_GT(EaseValue(Ease::OutBack, 0.7f), 1.05f);
    EXPECT_LT(EaseValue(Ease::InBack, 0.3f), -0.05f);
    EXPECT_EQ(DEFAULT_EASE, Ease::OutQuad);
}

TEST(Locate, RestartYoyoAndEndlessLoops) {
    struct Case {
        double elapsed;
        int loops;
        LoopType type;
        int loop;
        double time;
        bool done;
    };
    // Each loop lasts 2 s, and the expected time is already mirrored for yoyo: 2.5 s is 0.5 s into
    // loop 1, which runs backward, hence 1.5. A finished run stays in its last loop, so 2.0 s of
    // one loop gives loop 0 at time 2.0, not loop 1 at 0.
    const Case cases[] = {
        {0.5, 1, LoopType::Restart, 0, 0.5, false},  {2.0, 1, LoopType::Restart, 0, 2.0, true},
        {9.0, 1, LoopType::Restart, 0, 2.0, true},   {2.5, 3, LoopType::Restart, 1, 0.5, false},
        {2.5, 3, LoopType::Yoyo, 1, 1.5, false},     {4.0, 2, LoopType::Yoyo, 1, 0.0, true},
        {6.0, 3, LoopType::Yoyo, 2, 2.0, true},      {201.0, -1, LoopType::Yoyo, 100, 1.0, false},
        {-1.0, 1, LoopType::Restart, 0, 0.0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.elapsed);
        const LoopPosition p = Locate(c.elapsed, 2.0, c.loops, c.type);
        EXPECT_EQ(p.loop, c.loop);
        EXPECT_DOUBLE_EQ(p.time, c.time);
        EXPECT_EQ(p.done, c.done);
    }
    EXPECT_TRUE(Locate(0, 0, 1, LoopType::Restart).done) << "a zero-length tween ends at once";
}

TEST(ValueAt, InterpolatesEveryValueType) {
    EXPECT_FLOAT_EQ(ValueAt(0.0f, 10.0f, 2.0, Ease::Linear, 0.5), 2.5f);
    EXPECT_EQ(ValueAt(0, 99, 2.0, Ease::Linear, 1.0), 50) << "integers round to the nearest value";
    EXPECT_EQ(ValueAt(0, 99, 2.0, Ease::Linear, 5.0), 99);
    EXPECT_EQ(ValueAt(Vector2(0, 0), Vector2(4, -4), 1.0, Ease::Linear, 0.25), Vector2(1, -1));
    // With no duration there is no fraction to ease, so the end value is due even at time 0.
    EXPECT_EQ(ValueAt(Vector3(0, 0, 0), Vector3(1, 1, 1), 0.0, Ease::OutBack, 0.0), Vector3(1, 1, 1));
    EXPECT_EQ(ValueAt(Color(1, 1, 1, 0), Color(0, 0, 0, 1), 1.0, Ease::Linear, 0.5),
              Color(0.5f, 0.5f, 0.5f, 0.5f));
    // 1.5 s is halfway through the second loop; with a single loop the value would have stayed at
    // 1.
    EXPECT_FLOAT_EQ(ValueAt(0.0f, 1.0f, 1.0, Ease::Linear, 1.5, 2, LoopType::Yoyo), 0.5f);
    EXPECT_EQ(AddValues(Color(0.5f, 0, 0, 0.5f), Color(0.25f, 0, 0, 0.25f)), Color(0.75f, 0, 0, 0.75f));
}

} // namespace
} // namespace engine
