// The tutorial's objects as the layout builds them over the two screens, with a save button of the
// dress-up screen for its stand-in to follow.
#include "game/layout/TutorialLayout.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/AttentionAnimator.h"
#include "engine/render/Pictures.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/coordinator/UIManager.h"
#include "game/dressup/Gameplay.h"
#include "game/home/Home.h"
#include "game/localization/LanguageEvent.h"
#include "game/widgets/TutorialManager.h"
#include "game/widgets/Tutorial_1.h"
#include "tests/support/GameDataTest.h"

namespace {

// Builds the least scene the layout needs: a UI root with two screens, a save button on the second
// one, and the Gameplay and Home components. TutorialLayout::Build then runs over it, and the
// tests read the result through tutorial, ui and standIn.
class TutorialLayoutTest : public testsupport::GameDataTest {
protected:
    void SetUp() override {
        GameDataTest::SetUp();
        // A registry has to be there before anything listens for language changes, since without
        // one a request is dropped and a problem line logged.
        engine::GameObject::Create("LanguageEvent")->AddComponent<LanguageEvent>();
        engine::GameObject* root = engine::GameObject::Create("UIManager");
        root->AddComponent<engine::RectTransform>();
        root->AddComponent<engine::Canvas>();
        ui = root->AddComponent<UIManager>();
        ui->_canvasInHome = Screen("_canvasInHome", *root)->AsRef();
        engine::GameObject* gameplayCanvas = Screen("_canvasInGameplay", *root);
        gameplayCanvas->SetActive(false);
        ui->_canvasInGameplay = gameplayCanvas->AsRef();

        engine::GameObject* save =
            engine::GameObject::Create("btn_Download", &gameplayCanvas->GetTransform());
        auto* rect = save->AddComponent<engine::RectTransform>();
        rect->SetAnchors({1, 1}, {1, 1});
        rect->SetAnchoredPosition({-150, -90});
        rect->SetSizeDelta({88, 88});
        save->AddComponent<engine::Image>()->SetSprite(engine::Pictures::Load("Pictures/UI/HomeCamera.svg"));
        saveButton = save->AddComponent<engine::Button>();
        saveButton->onClick.AddListener([this] { ++saves; });
        gameplay = engine::GameObject::Create("Gameplay")->AddComponent<Vestiary::Gameplay>();
        gameplay->btn_Download = save->AsRef();
        home = engine::GameObject::Create("Home")->AddComponent<Home>();

        tutorial = TutorialLayout::Build(*ui, *home, gameplay);
        ASSERT_NE(nullptr, tutorial);
        ASSERT_TRUE(tutorial->_btnDownLoad);
        standIn = &tutorial->_btnDownLoad->GetGameObject();
    }
    static engine::GameObject* Screen(const char* name, engine::GameObject& parent) {
        engine::GameObject* screen = engine::GameObject::Create(name, &parent.GetTransform());
        screen->AddComponent<engine::RectTransform>()->Stretch();
        return screen;
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            scene->Loop().RunFrame();
    }

    UIManager* ui = nullptr;
    Vestiary::Gameplay* gameplay = nullptr;
    Home* home = nullptr;
    TutorialManager* tutorial = nullptr;
    engine::Button* saveButton = nullptr;
    engine::GameObject* standIn = nullptr;
    int saves = 0;
};

} // namespace

// Every piece is wired and hidden until the tutorial shows it.
TEST_F(TutorialLayoutTest, EveryPieceIsWiredAndHidden) {
    // Fatal checks, because the lines below dereference these references.
    ASSERT_TRUE(tutorial->Tus1 && tutorial->_maskTus1 && tutorial->_partical && tutorial->_particalStar);
    ASSERT_TRUE(tutorial->_btnDownLoad && ui->_tutorial);
    const Tutorial_1& tus1 = *tutorial->Tus1;
    EXPECT_TRUE(tus1._pointStart && tus1._pointEnd && tus1._partical);
    // The tutorial step and the UI manager must hold the same overlay object, or the step would
    // close something other than what the manager shows.
    EXPECT_EQ(ui->_tutorial.Get(), tus1._overlay.Get());
    EXPECT_EQ("OnClickTutorial2", standIn->Name());
    EXPECT_EQ(ui->_tutorial.Get(), &standIn->GetTransform().Parent()->GetGameObject());
    EXPECT_NE(nullptr, standIn->GetComponent<engine::Button>());
    EXPECT_FALSE(tutorial->_btnDownLoad->Enabled()) << "no pulse before the fifth tab click";
    // ActiveSelf looks at the piece's own flag, so a piece that is merely hidden by an inactive
    // parent would be reported here.
    for (engine::GameObject* piece :
         {&tutorial->Tus1->GetGameObject(), tutorial->_maskTus1.Get(), tutorial->_partical.Get(),
          tutorial->_particalStar.Get(), ui->_tutorial.Get()})
        EXPECT_FALSE(piece->ActiveSelf()) << piece->Path();
}

// The stand-in takes the save button's place and picture, shows exactly while the button does, saves as
// it does, and the button takes no taps while the overlay is up.
TEST_F(TutorialLayoutTest, TheStandInFollowsTheSaveButton) {
    auto* rect = standIn->GetComponent<engine::RectTransform>();
    auto* saveRect = gameplay->btn_Download->GetComponent<engine::RectTransform>();
    // No frame has run yet, so place, size and picture must already match when the layout has been
    // built.
    EXPECT_EQ(saveRect->AnchoredPosition(), rect->AnchoredPosition());
    EXPECT_EQ(saveRect->SizeDelta(), rect->SizeDelta());
    EXPECT_EQ(gameplay->btn_Download->GetComponent<engine::Image>()->GetSprite(),
              standIn->GetComponent<engine::Image>()->GetSprite());

    ui->_canvasInGameplay->SetActive(true);
    EXPECT_TRUE(saveButton->Enabled()) << "no overlay: the save button answers";
    ui->_tutorial->SetActive(true);
    Frames(1);
    EXPECT_FALSE(saveButton->Enabled());
    EXPECT_TRUE(standIn->ActiveInHierarchy());

    gameplay->btn_Download->SetActive(false); // the panels slid away
    Frames(1);
    EXPECT_FALSE(standIn->ActiveSelf());
    gameplay->btn_Download->SetActive(true);
    Frames(1);
    EXPECT_TRUE(standIn->ActiveSelf());

    // No frame runs after this call: the save, the closing of the overlay and the return of the
    // save button must all have happened by the time it returns.
    tutorial->Tus1->OnClickTutorial2();
    EXPECT_EQ(1, saves) << "the stand-in saves as the save button does";
    EXPECT_FALSE(ui->_tutorial->ActiveSelf());
    EXPECT_TRUE(saveButton->Enabled()) << "the overlay gone, the save button answers again";
}
