// Tweens in a scene: stepped by the frame loop, tied to their targets, dropped with their scene.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"

namespace engine {
namespace {

// A target other than the transform; its getter and setter can be handed to Tween::To as member
// pointers.
struct Gauge : Component {
    float level = 0;
    float Level() const { return level; }
    void SetLevel(float value) { level = value; }
};

class SceneTweenTest : public ::testing::Test {
protected:
    // A frame is always a quarter second, so Frames(4) plays a one-second tween to its end and the
    // expected values don't depend on the machine's speed.
    SceneTweenTest() {
        Debug::SetStderrEnabled(false);
        scene = std::make_unique<Scene>();
        scene->Loop().SetClock(std::make_unique<FixedStepClock>(0.25));
    }
    // The stderr switch outlives the fixture, so it is turned back on for later tests. This body
    // runs before the scene member is destroyed.
    ~SceneTweenTest() override { Debug::SetStderrEnabled(true); }
    void Frames(int count) {
        for (int i = 0; i < count; ++i)
            scene->Loop().RunFrame();
    }
    std::unique_ptr<Scene> scene;
};

TEST_F(SceneTweenTest, TransformTweensRunInTheFrameLoop) {
    GameObject* go = GameObject::Create("Panel");
    Transform& t = go->GetTransform();
    t.SetLocalScale(Vector3(0.5f, 0.5f, 0.5f));
    // Move aims at z 0 as well, so the expected -2.5 needs the axis tween, made later, to have the
    // last word on z each frame.
    Tweens::Move(t, Vector3(4, 8, 0), 1).SetEase(Ease::Linear);
    Tweens::Scale(t, 1.0f, 0.5f).SetEase(Ease::Linear);
    Tweens::MoveAxis(t, Axis::Z, -10, 1, Space::Local).SetEase(Ease::Linear);
    Frames(1);
    EXPECT_EQ(t.Position(), Vector3(1, 2, -2.5f));
    // The scale tween lasts half a second, so one frame takes it halfway from 0.5 to 1, while the
    // moves are a quarter done.
    EXPECT_EQ(t.LocalScale(), Vector3(0.75f, 0.75f, 0.75f));
    EXPECT_TRUE(Tweens::IsTweening(t));
    Frames(3);
    EXPECT_EQ(t.Position(), Vector3(4, 8, -10));
    EXPECT_EQ(t.LocalScale(), Vector3::One());
    EXPECT_FALSE(Tweens::IsTweening(t));
}

TEST_F(SceneTweenTest, UnscaledTweensRunAtTimeScaleZero) {
    GameObject* go = GameObject::Create();
    float unscaled = 0;
    Tweens::MoveAxis(go->GetTransform(), Axis::X, 1, 1).SetEase(Ease::Linear);
    Tween::To([&] { return unscaled; }, [&](float v) { unscaled = v; }, 1.0f, 1)
        .SetEase(Ease::Linear)
        .SetUnscaled();
    Time::SetTimeScale(0);
    Frames(2);
    EXPECT_FLOAT_EQ(go->GetTransform().Position().x, 0);
    EXPECT_FLOAT_EQ(unscaled, 0.5f);
    // Lets the move go on, and leaves normal speed to the tests that follow. The move then stands
    // at 0.25, as the two stopped frames add nothing to its time.
    Time::SetTimeScale(1);
    Frames(1);
    EXPECT_FLOAT_EQ(go->GetTransform().Position().x, 0.25f);
}

TEST_F(SceneTweenTest, TweenOnADestroyedTargetDiesQuietly) {
    GameObject* go = GameObject::Create();
    Gauge* gauge = go->AddComponent<Gauge>();
    int completed = 0, setsAfterDestroy = 0;
    bool destroyed = false;
    Tweens::Move(go->GetTransform(), Vector3(1, 0, 0), 1).OnComplete([&] { ++completed; });
    Tween::To(
        gauge->AsRef<Gauge>(), &Gauge::Level,
        [&](Gauge& g, float v) {
            // Adds 1 for each set made once the flag is up, and 0 before.
            setsAfterDestroy += destroyed;
            g.SetLevel(v);
        },
        1.0f, 1)
        .OnComplete([&] { ++completed; });
    Frames(1);
    EXPECT_TRUE(Tweens::IsTweening(*gauge));
    EXPECT_EQ(Tweens::Count(), 2);
    Destroy(go); // at the end of this frame, after the tweens have run
    Frames(1);
    // Raised only after the frame that destroys the object, since the tweens still set their
    // values during that frame.
    destroyed = true;
    // Long enough for both one-second tweens to have completed, had they lived on.
    Frames(4);
    EXPECT_EQ(completed, 0);
    EXPECT_EQ(setsAfterDestroy, 0);
    EXPECT_EQ(Tweens::Count(), 0);
}

TEST_F(SceneTweenTest, KillByTargetEndsOnlyThatTargetsTweens) {
    GameObject* go = GameObject::Create();
    Gauge* gauge = go->AddComponent<Gauge>();
    int completed = 0;
    Tweens::Scale(go->GetTransform(), 2.0f, 1).OnComplete([&] { ++completed; });
    Tween::To(gauge->AsRef<Gauge>(), &Gauge::Level, &Gauge::SetLevel, 1.0f, 1).SetEase(Ease::Linear);
    // Its getter and setter touch no object, so only SetTarget ties it to the game object. The
    // transform, the gauge and the game object now have one tween each, and each Kill below must
    // find just one.
    Tween::To([] { return 0.0f; }, [](float) {}, 1.0f, 1).SetTarget(*go);
    Frames(1);
    EXPECT_EQ(Tweens::Kill(go->GetTransform(), true), 1);
    EXPECT_EQ(go->GetTransform().LocalScale(), Vector3(2, 2, 2));
    EXPECT_EQ(completed, 1);
    EXPECT_TRUE(Tweens::IsTweening(gauge->AsRef<Gauge>())) << "the component is a target of its own";
    EXPECT_EQ(Tweens::Kill(*gauge), 1);
    // Killed without completion, the gauge keeps what its single frame gave it, a quarter of the
    // way to 1.
    EXPECT_FLOAT_EQ(gauge->level, 0.25f);
    EXPECT_EQ(Tweens::Kill(*go), 1);
    EXPECT_EQ(Tweens::Count(), 0);
}

TEST_F(SceneTweenTest, TweensDieWithTheirScene) {
    int completed = 0;
    float value = 0;
    Tween::To([&] { return value; }, [&](float v) { value = v; }, 1.0f, 1).OnComplete([&] { ++completed; });
    Frames(1);
    // Emptied first on purpose: assigning straight away would build the new scene while the old
    // one still lived.
    scene.reset();
    scene = std::make_unique<Scene>();
    // The new scene has a frame loop of its own, so the fixed clock has to be set again.
    scene->Loop().SetClock(std::make_unique<FixedStepClock>(0.25));
    EXPECT_EQ(Tweens::Count(), 0);
    // Asks for completion too, to show that nothing of the old scene is left whose callback could
    // run.
    EXPECT_EQ(Tweens::Kill("anything", true), 0);
    EXPECT_EQ(completed, 0);

    float fresh = 0;
    Tween::To([&] { return fresh; }, [&](float v) { fresh = v; }, 1.0f, 0.5f).SetEase(Ease::Linear);
    Frames(1);
    EXPECT_FLOAT_EQ(fresh, 0.5f) << "the new scene's frame loop steps the new tweens";
}

} // namespace
} // namespace engine
