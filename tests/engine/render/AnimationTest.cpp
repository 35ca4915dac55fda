/*
 * Runs animated components frame by frame through the scene's loop and checks them at chosen
 * points of their cycle. A period of 1 spans 60 frames, so frame counts stand for fractions of a
 * cycle. The animator tests read the Transform it writes to, while the burst test reads drawn
 * pixels and then checks that the object has gone.
 */
#include <gtest/gtest.h>

#include "engine/render/AttentionAnimator.h"
#include "engine/render/ParticleBurst.h"
#include "tests/engine/render/RenderFixture.h"

using namespace engine;

namespace {

using Animation = RenderFixture;

TEST_F(Animation, PulseScalesAndDisablingPutsTheScaleBack) {
    auto* object = GameObject::Create("Magic");
    object->GetTransform().SetLocalScale({2, 2, 1});
    auto* animator = object->AddComponent<AttentionAnimator>();
    animator->SetPeriod(1);
    animator->Play("pulse");
    for (int i = 0; i < 30; ++i)
        scene->Loop().RunFrame(); // half a cycle: the widest point
    // The pulse multiplies the object's own scale of 2 instead of replacing it; the tolerance
    // allows for not landing exactly on the peak.
    EXPECT_NEAR(object->GetTransform().LocalScale().x, 2 * (1 + animator->Amplitude()), 0.02);

    // The comparison is exact, so the stored scale must be put back, not divided out of the
    // animated one.
    animator->SetEnabled(false);
    EXPECT_EQ(object->GetTransform().LocalScale(), (Vector3{2, 2, 1}));
    // Enabling resumes the pulse without another Play.
    animator->SetEnabled(true);
    scene->Loop().RunFrame();
    EXPECT_GT(object->GetTransform().LocalScale().x, 2.0f);
    animator->Stop();
    EXPECT_EQ(object->GetTransform().LocalScale(), (Vector3{2, 2, 1}));
    EXPECT_FALSE(animator->IsPlaying());
}

TEST_F(Animation, WobbleTurnsAboutZAndUnknownNamesPlayNothing) {
    auto* object = GameObject::Create("Gift");
    auto* animator = object->AddComponent<AttentionAnimator>();
    animator->Play("spin");
    EXPECT_FALSE(animator->IsPlaying());
    animator->SetPeriod(1);
    animator->Play("wobble");
    for (int i = 0; i < 15; ++i)
        scene->Loop().RunFrame(); // a quarter cycle: the largest angle
    // The amplitude is a fraction for scales; for angles it is multiplied by 100 to give degrees.
    EXPECT_NEAR(object->GetTransform().LocalEulerAngles().z, animator->Amplitude() * 100, 1);
    animator->Stop();
    EXPECT_NEAR(object->GetTransform().LocalEulerAngles().z, 0, 1e-3);
}

TEST_F(Animation, ParticleBurstFliesOutFadesAndDestroysItsObject) {
    auto* burst = GameObject::Create("Burst")->AddComponent<ParticleBurst>();
    burst->SetSprite(testing_pictures::SolidSprite(4, 4, PixelsPerUnit, {255, 255, 255, 255}));
    burst->SetSettings({.count = 6, .speed = 4, .lifetime = 0.5f});
    // The burst destroys its own object, so the raw pointer must not be used after that; this
    // reference turns false instead.
    Ref<GameObject> object = burst->GetGameObject().AsRef();
    for (int i = 0; i < 10; ++i)
        scene->Loop().RunFrame();
    auto frame = Frame();
    int lit = 0;
    for (int y = 0; y < Height; ++y)
        for (int x = 0; x < Width; ++x)
            lit += Pixel(frame, x, y).r > 0;
    EXPECT_GT(lit, 0);
    EXPECT_EQ(Pixel(frame, 50, 100).r, 0); // they have left the centre
    // With the 10 frames before, 40 frames are about 0.67 seconds, past the lifetime of 0.5.
    for (int i = 0; i < 30; ++i)
        scene->Loop().RunFrame();
    EXPECT_FALSE(object);
}

} // namespace
