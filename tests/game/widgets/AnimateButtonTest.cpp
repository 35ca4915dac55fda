/*
 * Steps simulated time through the button's bounce and reads its scale on the way. The bounce
 * moves the scale by 0.2 and settles back at the resting scale, while a separate spam window
 * decides whether a new press is taken.
 */
#include "game/widgets/AnimateButton.h"

#include "tests/game/widgets/WidgetFixture.h"

namespace {

class AnimateButtonTest : public WidgetFixture {
protected:
    AnimateButton* MakeButton(float spamDuration, float originScale = 1) {
        engine::RectTransform* rect = Element("Button");
        // The fields are set while the object is inactive, so activation finds them in place; that
        // is also when a resting scale of 0 turns into 1.
        rect->GetGameObject().SetActive(false);
        auto* button = rect->GetGameObject().AddComponent<AnimateButton>();
        button->_spamDuration = spamDuration;
        button->_originScale = originScale;
        rect->GetGameObject().SetActive(true);
        return button;
    }
    static float Scale(const AnimateButton* button) { return button->GetTransform().LocalScale().x; }
};

} // namespace

TEST_F(AnimateButtonTest, APressBouncesAndFurtherPressesWaitOutTheSpamWindow) {
    AnimateButton* button = MakeButton(0.5f);
    ASSERT_TRUE(button->_enable);

    button->ScaleIn();
    Run(0.05);
    EXPECT_NEAR(0.8f, Scale(button), 0.01f);
    Run(0.25); // 0.3 s: settled again
    EXPECT_FLOAT_EQ(1, Scale(button));

    button->ScaleIn(); // inside the window: no animation
    Run(0.05);
    EXPECT_FLOAT_EQ(1, Scale(button));

    // The steps so far are 0.05 + 0.25 + 0.05 + 0.25 = 0.6 s, past the window of 0.5 s that the
    // first press opened.
    Run(0.25); // 0.6 s: the window is over
    button->ScaleOut();
    Run(0.05);
    EXPECT_NEAR(1.2f, Scale(button), 0.01f);
}

TEST_F(AnimateButtonTest, DeactivationPutsTheScaleBackAndAZeroRestingScaleCountsAsOne) {
    AnimateButton* button = MakeButton(0, 0);
    EXPECT_FLOAT_EQ(1, button->_originScale);
    EXPECT_FLOAT_EQ(1, Scale(button));

    button->ScaleOut();
    Run(0.05);
    // Switched off in mid-bounce: the scale must return at once, not by the animation running out.
    button->GetGameObject().SetActive(false);
    EXPECT_FALSE(button->_enable);
    EXPECT_FLOAT_EQ(1, Scale(button));
    Run(0.2);
    EXPECT_FLOAT_EQ(1, Scale(button)) << "the bounce was stopped";

    button->GetGameObject().SetActive(true);
    EXPECT_TRUE(button->_enable) << "the spam guard stopped with the object";
}

TEST_F(AnimateButtonTest, RestsAtItsOwnScale) {
    AnimateButton* button = MakeButton(0, 1.5f);
    EXPECT_FLOAT_EQ(1.5f, Scale(button));
    button->ScaleIn();
    Run(0.05);
    // The bounce is a fixed step, not a share of the scale: 1.5 - 0.2 = 1.3, where a factor of 0.8
    // would give 1.2.
    EXPECT_NEAR(1.3f, Scale(button), 0.01f);
    Run(0.2);
    EXPECT_FLOAT_EQ(1.5f, Scale(button));
}
