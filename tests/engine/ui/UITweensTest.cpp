/*
 * Runs UI tweens through the scene's frame loop and checks the values they leave on the
 * components. Frames advances the loop, and 30 frames stand for about half a second of tween time.
 * One test sets scaled against unscaled time; the other ends tweens early, by a kill and by
 * destroying their element.
 */
#include "engine/ui/UITweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "tests/engine/ui/UIFixture.h"

using namespace engine;

namespace {
class UITweensTest : public UIFixture {
protected:
    void Frames(int count) {
        for (int i = 0; i < count; ++i)
            scene->Loop().RunFrame();
    }
};
} // namespace

TEST_F(UITweensTest, PropertiesReachTheirEndValues) {
    RectTransform* panel = Element("Panel", nullptr, 0, 0, 100, 100);
    Image* image = panel->GetGameObject().AddComponent<Image>();
    auto* group = panel->GetGameObject().AddComponent<CanvasGroup>();
    Tweens::AnchorPos(*panel, {10, -300}, 1).SetEase(Ease::Linear);
    Tweens::Fade(*image, 0.2f, 0.5f);
    Tweens::Fade(*group, 0, 0.5f).SetUnscaled();
    Tweens::FillAmount(*image, 0.25f, 0.5f);
    Time::SetTimeScale(0); // only the unscaled fade moves
    // One frame more than the fade's half second, so it has surely ended, while the image's scaled
    // fade has not left 1.
    Frames(31);
    EXPECT_FLOAT_EQ(0, group->Alpha());
    EXPECT_FLOAT_EQ(1, image->Alpha());
    Time::SetTimeScale(1);
    // The scaled tweens only start to advance here: half of the one-second linear move gives x =
    // 10 / 2 = 5, and the half-second ones are done.
    Frames(30);
    EXPECT_NEAR(5, panel->AnchoredPosition().x, 0.2f);
    EXPECT_FLOAT_EQ(0.2f, image->Alpha());
    EXPECT_FLOAT_EQ(0.25f, image->FillAmount());
    // 61 scaled frames in all, just over the move's second, so it rests exactly on its end value.
    Frames(31);
    EXPECT_EQ((Vector2{10, -300}), panel->AnchoredPosition());
}

TEST_F(UITweensTest, KillingTheTransformStopsMovementAndScaleTogether) {
    RectTransform* panel = Element("Panel", nullptr, 0, 0, 100, 100);
    Tweens::AnchorPosY(*panel, 500, 1);
    Tweens::Scale(panel->GetTransform(), 2, 1);
    Frames(10);
    // The move was started on the RectTransform and the scale on the Transform, yet one kill finds
    // both and returns their count.
    EXPECT_EQ(2, Tweens::Kill(panel->GetTransform()));
    Vector2 stopped = panel->AnchoredPosition();
    // A surviving move would shift the panel during these frames.
    Frames(10);
    EXPECT_EQ(stopped, panel->AnchoredPosition());
    // A tween whose element is destroyed ends quietly.
    Tweens::AnchorPosX(*panel, 50, 1);
    DestroyImmediate(&panel->GetGameObject());
    Frames(2);
    EXPECT_EQ(0, Tweens::Count());
}
