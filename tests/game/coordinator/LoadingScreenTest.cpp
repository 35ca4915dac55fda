#include "game/coordinator/LoadingScreen.h"

#include <vector>

#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITweens.h"
#include "game/sdk/AppOpenAdManager.h"
#include "game/widgets/ChangeScene.h"
#include "tests/game/widgets/WidgetFixture.h"

namespace {

// The loading screen as the layout makes it: the bar, the two texts and the group alpha.
class LoadingScreenTest : public WidgetFixture {
protected:
    void SetUp() override {
        WidgetFixture::SetUp();
        engine::RectTransform* root = Element("LoadingScreen");
        root->GetGameObject().SetActive(false);
        group = root->GetGameObject().AddComponent<engine::CanvasGroup>();
        screen = root->GetGameObject().AddComponent<LoadingScreen>();
        bar = Element("Bar", &root->GetTransform())->GetGameObject().AddComponent<engine::Image>();
        screen->_loadingProgress = bar->AsRef<engine::Image>();
        screen->_loadingText = Text("LoadingText", root);
        screen->_percentTxt = Text("Percent", root);
        screen->_cvGroup = group->AsRef<engine::CanvasGroup>();
        root->GetGameObject().SetActive(true);
        Frames(1); // the first frame starts the scheduled fill
    }
    engine::Ref<engine::Text> Text(const char* name, engine::RectTransform* parent) {
        return Element(name, &parent->GetTransform())
            ->GetGameObject()
            .AddComponent<engine::Text>()
            ->AsRef<engine::Text>();
    }
    bool Shown() const { return screen->GetGameObject().ActiveSelf(); }

    LoadingScreen* screen = nullptr;
    engine::Image* bar = nullptr;
    engine::CanvasGroup* group = nullptr;
};

TEST_F(LoadingScreenTest, ForcingFillsTheBarInHalfASecondWithoutTheScheduledCallback) {
    int called = 0;
    screen->LoadingEffect([&] { ++called; });
    Run(3);
    const float at = bar->FillAmount();
    EXPECT_GT(at, 0);
    EXPECT_LT(at, 0.6f);
    screen->ForceDoneLoad();
    Run(0.25);
    EXPECT_GT(bar->FillAmount(), at);
    EXPECT_LT(bar->FillAmount(), 1);
    EXPECT_FALSE(screen->IsLoadDone);
    EXPECT_FALSE(AppOpenAdManager::Instance()->IsLoadingScreenDone);
    Run(0.26);
    EXPECT_FLOAT_EQ(bar->FillAmount(), 1);
    EXPECT_TRUE(screen->IsLoadDone);
    EXPECT_TRUE(AppOpenAdManager::Instance()->IsLoadingScreenDone);
    EXPECT_TRUE(Shown()) << "fading out";
    Run(0.4);
    EXPECT_FALSE(Shown());
    Run(10);
    EXPECT_EQ(called, 0) << "the scheduled fill and its callback were dropped";
}

// The app-open ad shows only over a bar still filling, and the banner decision waits for the bar: every
// completed run tells the app-open manager (a forced one too, in the test above).
TEST_F(LoadingScreenTest, EachCompletedRunTellsTheAppOpenManager) {
    AppOpenAdManager* appOpen = AppOpenAdManager::Instance();
    ASSERT_NE(appOpen, nullptr);
    Run(9.9);
    EXPECT_FALSE(appOpen->IsLoadingScreenDone);
    Run(0.2);
    EXPECT_TRUE(appOpen->IsLoadingScreenDone);

    appOpen->IsLoadingScreenDone = false;
    screen->GetGameObject().SetActive(true);
    screen->LoadingEffect(nullptr); // 1 to 2 s now
    Run(0.9);
    EXPECT_FALSE(appOpen->IsLoadingScreenDone);
    Run(1.2);
    EXPECT_TRUE(appOpen->IsLoadingScreenDone);
}

TEST_F(LoadingScreenTest, ForcingOnceLoadingIsDoneChangesNothing) {
    screen->ForceDoneLoad();
    Run(1);
    ASSERT_TRUE(screen->IsLoadDone);
    ASSERT_FALSE(Shown());

    // A later fill takes 1 to 2 s; forcing it now is ignored, so it keeps its pace and its callback.
    screen->GetGameObject().SetActive(true);
    int called = 0;
    screen->LoadingEffect([&] { ++called; });
    screen->ForceDoneLoad();
    Run(0.6);
    EXPECT_LT(bar->FillAmount(), 0.9f);
    EXPECT_EQ(called, 0);
    Run(1.5);
    EXPECT_FLOAT_EQ(bar->FillAmount(), 1);
    EXPECT_EQ(called, 1);
    EXPECT_TRUE(screen->IsLoadDone);
}

TEST_F(LoadingScreenTest, ProgressGlidesToTheClampedFractionAndOnlyExactlyOneFades) {
    struct Case {
        float percent;
        float reached;
        bool fades;
    };
    for (const Case c : {Case{0.5f, 0.5f, false}, Case{0.999f, 0.999f, false}, Case{1, 1, true},
                         Case{1.5f, 1, true}, Case{-2, 0, false}}) {
        // The progress-driven mode on its own: the scheduled fill is stopped and the screen starts again.
        screen->GetGameObject().SetActive(false);
        screen->GetGameObject().SetActive(true);
        engine::Tweens::Kill(*bar);
        bar->SetFillAmount(0);

        screen->UpdatePercent(c.percent);
        Run(0.25);
        EXPECT_NEAR(bar->FillAmount(), c.reached / 2, 0.02f) << c.percent << ": halfway after 0.25 s";
        Run(0.3);
        EXPECT_FLOAT_EQ(bar->FillAmount(), c.reached) << c.percent;
        Run(0.4);
        EXPECT_EQ(Shown(), !c.fades) << c.percent;
    }
}

TEST_F(LoadingScreenTest, ASecondFractionGlidesOnFromTheFirstOnesTarget) {
    engine::Tweens::Kill(*bar);
    screen->UpdatePercent(0.5f);
    Run(0.2);
    EXPECT_NEAR(bar->FillAmount(), 0.2f, 0.02f);
    screen->UpdatePercent(1);
    Frames(1);
    EXPECT_NEAR(bar->FillAmount(), 0.5f, 0.02f);
    Run(0.25);
    EXPECT_NEAR(bar->FillAmount(), 0.75f, 0.02f);
    Run(0.25);
    EXPECT_FLOAT_EQ(bar->FillAmount(), 1);
    EXPECT_TRUE(Shown());
    Run(0.4);
    EXPECT_FALSE(Shown()) << "the second call's exact 1 fades the screen out";
}

TEST_F(WidgetFixture, ChangeSceneCoverHidesOneSecondAfterEachShowing) {
    engine::GameObject* cover = &Element("ChangeScene")->GetGameObject();
    cover->SetActive(false);
    cover->AddComponent<ChangeScene>();
    for (int showing = 0; showing < 2; ++showing) {
        cover->SetActive(true);
        Run(0.9);
        EXPECT_TRUE(cover->ActiveSelf()) << showing;
        Run(0.15);
        EXPECT_FALSE(cover->ActiveSelf()) << showing;
    }
    // Hidden early and shown again: the new showing gets its whole second.
    cover->SetActive(true);
    Run(0.6);
    cover->SetActive(false);
    cover->SetActive(true);
    Run(0.6);
    EXPECT_TRUE(cover->ActiveSelf());
    Run(0.45);
    EXPECT_FALSE(cover->ActiveSelf());
}

} // namespace
