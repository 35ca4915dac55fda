// The first-run tutorial's steps 1 and 2 over stand-in objects, on real preferences: what each step shows
// while its flag is 0, what retires it, and that nothing comes back once the flags are set.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/render/AttentionAnimator.h"
#include "engine/tween/Tweens.h"
#include "game/coordinator/Loading.h"
#include "game/coordinator/UIManager.h"
#include "game/persistence/GameConst.h"
#include "game/widgets/TutorialManager.h"
#include "game/widgets/Tutorial_1.h"
#include "tests/support/GameDataTest.h"

namespace {

using platform::Prefs;

constexpr engine::Vector3 HAND_START{-2, -3, 0};
constexpr engine::Vector3 HAND_END{2, 1, 0};

class TutorialTest : public testsupport::GameDataTest {
protected:
    void SetUp() override {
        GameDataTest::SetUp();
        scene->Loop().SetClock(std::make_unique<engine::FixedStepClock>(1.0 / 60.0));
        for (auto key : {GameConst::ISTUTORIAL, GameConst::TUTORIAL_1, GameConst::TUTORIDAL_2})
            Prefs::SetInt(key, 0);
        tutorial = engine::GameObject::Create("TutorialManager")->AddComponent<TutorialManager>();
        overlay = Hidden("_tutorial");
        save = engine::GameObject::Create("OnClickTutorial2", &overlay->GetTransform())
                   ->AddComponent<engine::AttentionAnimator>();
        save->SetEnabled(false);
        tutorial->_btnDownLoad = save->AsRef<engine::AttentionAnimator>();

        engine::GameObject* tus1Object = Hidden("Tus1");
        tus1 = tus1Object->AddComponent<Tutorial_1>();
        tus1->_pointStart = Point("_pointStart", HAND_START);
        tus1->_pointEnd = Point("_pointEnd", HAND_END);
        hand = Hidden("_partical", &tus1Object->GetTransform());
        tus1->_partical = hand->AsRef();
        tus1->_overlay = overlay->AsRef();
        tus1->SetSaveDoll([this] { ++saves; });
        tutorial->Tus1 = tus1->AsRef<Tutorial_1>();
        tutorial->_maskTus1 = Hidden("_maskTus1")->AsRef();
        tutorial->_partical = Hidden("_partical")->AsRef();
        tutorial->_particalStar = Hidden("_particalStar")->AsRef();
    }

    static engine::GameObject* Hidden(const char* name, engine::Transform* parent = nullptr) {
        engine::GameObject* object = engine::GameObject::Create(name, parent);
        object->SetActive(false);
        return object;
    }
    static engine::Ref<engine::Transform> Point(const char* name, engine::Vector3 at) {
        engine::GameObject* point = engine::GameObject::Create(name);
        point->GetTransform().SetPosition(at);
        return point->GetTransform().AsRef();
    }
    void Run(double seconds) {
        for (int i = 0; i < std::lround(seconds * 60); ++i)
            scene->Loop().RunFrame();
    }
    // Tus1, the mask and both effects, as shown now.
    std::vector<bool> StepOneShown() const {
        return {tus1->GetGameObject().ActiveSelf(), tutorial->_maskTus1->ActiveSelf(),
                tutorial->_partical->ActiveSelf(), tutorial->_particalStar->ActiveSelf()};
    }
    float FromStart() const { return (hand->GetTransform().Position() - HAND_START).Magnitude(); }
    int DoneLines() const {
        return static_cast<int>(std::count(debugLines.begin(), debugLines.end(), "da done tus 1"));
    }

    TutorialManager* tutorial = nullptr;
    Tutorial_1* tus1 = nullptr;
    engine::GameObject* overlay = nullptr;
    engine::GameObject* hand = nullptr;
    engine::AttentionAnimator* save = nullptr;
    int saves = 0;
};

} // namespace

// Tap to play: the coordinator's overlay while "Tutorial" is 0, step 1 while "Tutorial_1" is 0.
TEST_F(TutorialTest, TapToPlayShowsTheOverlayAndStepOneWhileTheirFlagsAreZero) {
    struct Case {
        int tutorial, tutorial1;
        bool overlay, stepOne;
    };
    auto* ui = engine::GameObject::Create("UIManager")->AddComponent<UIManager>();
    ui->_tutorial = overlay->AsRef();
    for (const Case c : {Case{0, 0, true, true}, Case{0, 1, true, false}, Case{1, 1, false, false}}) {
        SCOPED_TRACE(testing::Message() << "Tutorial " << c.tutorial << ", Tutorial_1 " << c.tutorial1);
        for (engine::GameObject* shown : {overlay, &tus1->GetGameObject(), tutorial->_maskTus1.Get(),
                                          tutorial->_partical.Get(), tutorial->_particalStar.Get()})
            shown->SetActive(false);
        Prefs::SetInt(GameConst::ISTUTORIAL, c.tutorial);
        Prefs::SetInt(GameConst::TUTORIAL_1, c.tutorial1);
        auto* loading = engine::GameObject::Create("_loading")->AddComponent<Loading>();
        loading->OnClickTapToPlay(); // without a curtain the switch happens at once
        EXPECT_FALSE(loading->GetGameObject().ActiveSelf());
        EXPECT_EQ(c.overlay, overlay->ActiveSelf());
        EXPECT_EQ(std::vector<bool>(4, c.stepOne), StepOneShown());
    }
}

// The hand glides from start to end in a second, starts again, and stops where it is when the step ends.
TEST_F(TutorialTest, TheHandGlidesUntilStepOneIsDone) {
    tutorial->SetActiveTutorial_1();
    Run(0.05);
    EXPECT_FALSE(hand->ActiveSelf()) << "the glide starts 0.1 s after the overlay's first frame";
    Run(0.1);
    ASSERT_TRUE(hand->ActiveSelf());
    EXPECT_LT(FromStart(), 0.4f);
    Run(0.5);
    const engine::Vector3 halfway = hand->GetTransform().Position();
    EXPECT_NEAR(0, halfway.x, 0.5f);
    EXPECT_NEAR(-1, halfway.y, 0.5f);
    Run(0.5);
    EXPECT_LT(FromStart(), 0.4f) << "starts again";
    EXPECT_TRUE(hand->ActiveSelf());

    tutorial->SetDoneTutorial1();
    EXPECT_FALSE(hand->ActiveSelf());
    EXPECT_FALSE(engine::Tweens::IsTweening(Tutorial_1::MOVE_ID));
    EXPECT_EQ(1, Prefs::GetInt(GameConst::TUTORIAL_1));
}

// The first call retires step 1; the second only hides the effect again and logs.
TEST_F(TutorialTest, SetDoneTutorial1TwiceChangesNothingMoreTheSecondTime) {
    tutorial->SetActiveTutorial_1();
    tutorial->SetDoneTutorial1();
    EXPECT_EQ(std::vector<bool>(4, false), StepOneShown());
    EXPECT_EQ(1, Prefs::GetInt(GameConst::TUTORIAL_1));
    EXPECT_EQ(1, DoneLines());

    // Shown again by hand: the second call must leave all of it but the effect alone.
    tus1->GetGameObject().SetActive(true);
    tutorial->_maskTus1->SetActive(true);
    tutorial->_partical->SetActive(true);
    tutorial->_particalStar->SetActive(true);
    tutorial->SetDoneTutorial1();
    EXPECT_EQ((std::vector<bool>{true, true, false, true}), StepOneShown());
    EXPECT_EQ(2, DoneLines());

    tus1->GetGameObject().SetActive(false);
    tutorial->SetActiveTutorial_1();
    EXPECT_FALSE(tus1->GetGameObject().ActiveSelf()) << "a retired step is not shown again";
}

// Step 2 pulses the save button until the save, and never again once "Tutorial_2" is 1.
TEST_F(TutorialTest, TheSaveButtonPulsesUntilTheDollIsSaved) {
    overlay->SetActive(true);
    tutorial->SetActiveTutorial_2();
    EXPECT_TRUE(save->Enabled());
    EXPECT_TRUE(save->IsPlaying());
    tutorial->_partical->SetActive(true);
    tutorial->SetDoneTutorial2();
    EXPECT_FALSE(save->Enabled());
    EXPECT_FALSE(tutorial->_partical->ActiveSelf());
    EXPECT_EQ(1, Prefs::GetInt(GameConst::TUTORIDAL_2));
    tutorial->SetActiveTutorial_2();
    EXPECT_FALSE(save->Enabled());
}

// The overlay's save button saves the doll and ends the whole tutorial: no overlay at the next tap to play.
TEST_F(TutorialTest, OnClickTutorial2EndsTheTutorial) {
    tutorial->SetActiveTutorial_1();
    overlay->SetActive(true);
    Run(0.5);
    ASSERT_TRUE(engine::Tweens::IsTweening(Tutorial_1::MOVE_ID));

    tus1->OnClickTutorial2();
    EXPECT_EQ(1, saves);
    EXPECT_FALSE(overlay->ActiveSelf());
    EXPECT_FALSE(hand->ActiveSelf());
    EXPECT_FALSE(engine::Tweens::IsTweening(Tutorial_1::MOVE_ID));
    EXPECT_EQ(1, Prefs::GetInt(GameConst::TUTORIAL_1));
    EXPECT_EQ(1, Prefs::GetInt(GameConst::ISTUTORIAL));

    auto* ui = engine::GameObject::Create("UIManager")->AddComponent<UIManager>();
    ui->_tutorial = overlay->AsRef();
    ui->DisplayTutorial();
    EXPECT_FALSE(overlay->ActiveSelf());
}
