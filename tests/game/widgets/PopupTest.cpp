/*
 * Checks the two ways a popup opens, a pop in front of its siblings and a fade-in that stays in
 * place, and how it closes. The animations share one gate, IsAllowClick, which is shut while one
 * plays and opens when it settles; a request that meets a shut gate is dropped together with its
 * callback. Most tests therefore start an animation, run part of its time, look, and then run past
 * its end. The closed pose and the size of the delete bar are checked without waiting for an
 * animation.
 */
#include "game/widgets/Popup.h"

#include "engine/core/Time.h"
#include "engine/render/RenderDevice.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/widgets/PanelDelete.h"
#include "tests/game/widgets/WidgetFixture.h"

using engine::Vector3;

namespace {

// Two popups side by side under one parent, closed and inactive as the coordinator keeps them.
class PopupTest : public WidgetFixture {
protected:
    void SetUp() override {
        WidgetFixture::SetUp();
        popup = MakePopup<Popup>("Warning");
        other = MakePopup<Popup>("WarningDelete");
    }
    // The time scale is global, so a test that stops it would otherwise freeze game time for the
    // tests after it.
    void TearDown() override {
        engine::Time::SetTimeScale(1);
        WidgetFixture::TearDown();
    }

    void Open(Popup* p) {
        p->GetGameObject().SetActive(true);
        p->OnShow();
    }
    static float PanelScale(const Popup* p) { return p->_panel->GetTransform().LocalScale().x; }
    static bool Active(const Popup* p) { return p->GetGameObject().ActiveSelf(); }

    Popup* popup = nullptr;
    Popup* other = nullptr;
    int calls = 0;
};

} // namespace

TEST_F(PopupTest, ShowPopsOnTopOnRealTimeAndOpensTheGateWhenSettled) {
    engine::Time::SetTimeScale(0); // a dialog opens over a paused game too
    // Three different colour channels, so that a change to any of them shows when only the alpha
    // should move.
    popup->_mask->SetColor({0.1f, 0.2f, 0.3f, 1});
    Open(other);
    Run(0.5);
    Open(popup);
    // The last sibling is drawn on top. This popup was created first, at index 0, so showing it
    // has to move it.
    EXPECT_EQ(popup->GetTransform().Parent()->ChildCount() - 1, popup->GetTransform().GetSiblingIndex())
        << "drawn over the other popup";
    EXPECT_FALSE(popup->IsAllowClick());
    EXPECT_FLOAT_EQ(1, popup->_panel->Alpha());
    EXPECT_FLOAT_EQ(0, PanelScale(popup));

    Run(0.2);
    EXPECT_GT(PanelScale(popup), 0.5f);
    // 0.42 s in all: the pop has ended, while at 0.2 s it was still growing.
    Run(0.22);
    EXPECT_TRUE(popup->IsAllowClick());
    EXPECT_FLOAT_EQ(1, PanelScale(popup));
    const engine::Color mask = popup->_mask->GetColor();
    EXPECT_FLOAT_EQ(0.7f, mask.a);
    EXPECT_FLOAT_EQ(0.2f, mask.g) << "only the mask's alpha moves";
}

TEST_F(PopupTest, FadeInZoomsOutInPlaceAndRunsItsCallbackOnceTheMaskIsIn) {
    popup->_targetAlpha = 0.5f;
    popup->GetGameObject().SetActive(true);
    other->GetGameObject().SetActive(true);
    popup->OnFadeIn([this] { ++calls; });
    EXPECT_EQ(0, popup->GetTransform().GetSiblingIndex()) << "stays where it is among its siblings";
    EXPECT_FLOAT_EQ(1.5f, PanelScale(popup));
    EXPECT_FLOAT_EQ(0, popup->_panel->Alpha());
    Run(0.25);
    EXPECT_EQ(0, calls);
    // From 0.25 s to 0.32 s: the callback must fall between the two, when the mask has reached its
    // target alpha.
    Run(0.07);
    EXPECT_EQ(1, calls);
    EXPECT_FLOAT_EQ(0.5f, popup->_mask->Alpha());
    EXPECT_FLOAT_EQ(1, popup->_panel->Alpha());
    EXPECT_FLOAT_EQ(1, PanelScale(popup));
    EXPECT_TRUE(popup->IsAllowClick());

    other->OnFadeIn(nullptr); // no callback: opens all the same
    Run(0.35);
    EXPECT_TRUE(other->IsAllowClick());
    EXPECT_TRUE(problems.empty());
}

TEST_F(PopupTest, TheGateDropsRequestsThatArriveDuringAnAnimation) {
    Open(popup);
    popup->OnFadeIn([this] { ++calls; }); // same frame: finds the gate closed
    // Dropped as well, so the 10 never reaches the count and the popup stays active.
    popup->OnClickHide([this] { calls += 10; });
    Run(0.45);
    EXPECT_EQ(0, calls);
    EXPECT_TRUE(Active(popup));
    EXPECT_FLOAT_EQ(0.7f, popup->_mask->Alpha()) << "the pop, not the fade, played";

    // A double tap on the close button closes once and calls back once, after deactivating.
    bool activeInCallback = true;
    popup->OnClickHide([this, &activeInCallback] {
        ++calls;
        activeInCallback = Active(popup);
    });
    // The first click has already shut the gate. Were this one let through, the count would end at
    // 11 instead of 1.
    popup->OnClickHide([this] { calls += 10; });
    Run(0.15);
    popup->OnShow(); // still closing: dropped
    Run(0.2);
    EXPECT_EQ(1, calls);
    EXPECT_FALSE(activeInCallback);
    EXPECT_FALSE(Active(popup));
    EXPECT_TRUE(popup->IsAllowClick());
    EXPECT_FLOAT_EQ(0, PanelScale(popup));
}

TEST_F(PopupTest, ResetPutsTheClosedPoseAndFillsTheParent) {
    popup->GetGameObject().SetActive(true);
    // Every value set here differs from the closed pose, so each check below fails if Reset leaves
    // its value alone.
    popup->_rectTransform->SetOffsetMin({10, 20});
    popup->_rectTransform->SetOffsetMax({-30, -40});
    popup->GetTransform().SetLocalScale({2, 2, 2});
    popup->_mask->SetAlpha(1);
    popup->_panel->SetAlpha(1);
    popup->Reset();
    EXPECT_EQ((engine::Vector2{0, 0}), popup->_rectTransform->OffsetMin());
    EXPECT_EQ((engine::Vector2{0, 0}), popup->_rectTransform->OffsetMax());
    EXPECT_EQ(Vector3::One(), popup->GetTransform().LocalScale());
    EXPECT_EQ(Vector3::Zero(), popup->_panel->GetTransform().LocalScale());
    EXPECT_FLOAT_EQ(0, popup->_mask->Alpha());
    EXPECT_FLOAT_EQ(0, popup->_panel->Alpha());
}

TEST_F(WidgetFixture, PanelDeleteSpansTheWidthAndATenthOfTheHeight) {
    struct Case {
        int width, height;
        float barHeight;
    };
    // A tenth of 1925 is 192.5, but the bar gets 192: the height comes out as a whole number.
    for (const Case c : {Case{720, 1280, 128}, Case{1080, 1920, 192}, Case{1080, 1925, 192}}) {
        auto device = engine::RenderDevice::CreateHeadless(c.width, c.height);
        ASSERT_TRUE(device);
        engine::RectTransform* bar = Element("PanelDelete");
        bar->GetGameObject().AddComponent<PanelDelete>();
        // The bar takes its size from the current device once a frame runs, so the device has to
        // stay alive until the check.
        Frames(1);
        EXPECT_EQ((engine::Vector2{static_cast<float>(c.width), c.barHeight}), bar->SizeDelta()) << c.height;
    }
}
