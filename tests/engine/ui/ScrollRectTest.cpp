#include "engine/ui/ScrollRect.h"
#include "engine/ui/Button.h"
#include "engine/ui/UIQuery.h"
#include "tests/engine/ui/UIFixture.h"

using namespace engine;

namespace {

// A vertical list: the view is 200 x 400 at (100, 100); its content is 1000 tall with ten 100-tall
// buttons, Item0 at the top.
class ScrollRectTest : public UIFixture {
protected:
    void SetUp() override {
        UIFixture::SetUp();
        Image* view = Panel("Scroll", nullptr, 100, 100, 200, 400);
        scroll = view->GetGameObject().AddComponent<ScrollRect>();
        content = GameObject::Create("Content", &view->GetTransform())->AddComponent<RectTransform>();
        content->SetAnchors({0, 1}, {1, 1});
        content->SetPivot({0.5f, 1});
        content->SetSizeDelta({0, 1000});
        content->SetAnchoredPosition({0, 0});
        scroll->SetContent(content);
        for (int i = 0; i < 10; ++i) {
            Image* item = Panel("Item" + std::to_string(i), &content->GetTransform(), 0, i * 100.f, 200, 100);
            item->GetGameObject().AddComponent<Button>()->onClick.AddListener([this, i] { clicked = i; });
        }
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i)
            scene->Loop().RunFrame();
    }
    // A drag with one frame between pointer steps, as the game sees it.
    void DragInFrames(Vector2 from, Vector2 to, int steps) {
        Send({InputEvent::PointerDown(from)});
        Frames(1);
        for (int i = 1; i <= steps; ++i) {
            Send({InputEvent::PointerMove(from + (to - from) * (static_cast<float>(i) / steps))});
            Frames(1);
        }
        Send({InputEvent::PointerUp(to)});
    }

    ScrollRect* scroll = nullptr;
    RectTransform* content = nullptr;
    int clicked = -1;
};

} // namespace

TEST_F(ScrollRectTest, DragMovesTheContentAndItStopsAtItsEnds) {
    EXPECT_NEAR(1, scroll->VerticalNormalizedPosition(), 1e-4f);
    Drag({200, 400}, {200, 200});
    EXPECT_NEAR(200, content->AnchoredPosition().y, 0.01f); // dragged up 200 pixels: content up 200 units
    EXPECT_EQ(-1, clicked);                                 // the drag started on Item3 but is no click

    struct Case {
        ScrollRect::MovementType movement;
        float pull; // screen pixels up
        float atRelease;
    };
    const Case cases[] = {
        {ScrollRect::MovementType::Clamped, 1500, 600},
        {ScrollRect::MovementType::Elastic, 1500, 0}, // pulled past the end; 0 means "beyond 600"
    };
    for (const Case& c : cases) {
        scroll->SetMovement(c.movement);
        content->SetAnchoredPosition({0, 0});
        scroll->StopMovement();
        Drag({200, 480}, {200, 480 - c.pull}, 20);
        if (c.atRelease > 0)
            EXPECT_NEAR(c.atRelease, content->AnchoredPosition().y, 0.01f);
        else
            EXPECT_GT(content->AnchoredPosition().y, 600.5f);
        Frames(90);
        EXPECT_NEAR(600, content->AnchoredPosition().y, 0.5f); // at the bottom end, at rest
        EXPECT_NEAR(0, scroll->VerticalNormalizedPosition(), 1e-3f);
    }
    // The top end likewise.
    Drag({200, 200}, {200, 1200}, 20);
    Frames(90);
    EXPECT_NEAR(0, content->AnchoredPosition().y, 0.5f);
}

TEST_F(ScrollRectTest, ReleasedFlickKeepsMovingAndSlowsDown) {
    scroll->SetMovement(ScrollRect::MovementType::Clamped);
    DragInFrames({200, 450}, {200, 300}, 5); // 30 pixels a frame
    float atRelease = content->AnchoredPosition().y;
    EXPECT_NEAR(150, atRelease, 0.01f);
    Frames(1);
    float firstStep = content->AnchoredPosition().y - atRelease;
    EXPECT_GT(firstStep, 1);
    Frames(30);
    float later = content->AnchoredPosition().y;
    Frames(1);
    EXPECT_LT(content->AnchoredPosition().y - later, firstStep);
    Frames(600);
    EXPECT_EQ(0, scroll->Velocity().y);
}

TEST_F(ScrollRectTest, ViewportClipsTheContentForThePointer) {
    // Item5 lies at 600..700 on screen, below the view's bottom edge at 500.
    GameObject* item5 = scene->Find("Item5");
    ExpectRect({100, 600, 200, 100}, UIQuery::ScreenRectOf(*item5));
    EXPECT_EQ(nullptr, EventSystem::RaycastUI({200, 650}));
    EXPECT_EQ(scene->Find("Item3"), EventSystem::RaycastUI({200, 450}));
}

TEST_F(ScrollRectTest, ScrollIntoViewShowsAHiddenItemWhollyAndTapThenClicksIt) {
    GameObject* item7 = scene->Find("Item7");
    EXPECT_TRUE(UIQuery::ScrollIntoView(*item7));
    ExpectRect({100, 400, 200, 100}, UIQuery::ScreenRectOf(*item7)); // the least move: at the bottom edge
    Tap({200, 450});
    EXPECT_EQ(7, clicked);
    // Back up: an item above the view comes in at the top edge; one already shown does not move.
    EXPECT_TRUE(UIQuery::ScrollIntoView(*scene->Find("Item1")));
    ExpectRect({100, 100, 200, 100}, UIQuery::ScreenRectOf(*scene->Find("Item1")));
    EXPECT_TRUE(UIQuery::ScrollIntoView(*scene->Find("Item2")));
    ExpectRect({100, 200, 200, 100}, UIQuery::ScreenRectOf(*scene->Find("Item2")));

    int inScroll = 0;
    UIQuery::VisitElements([&](const UIElementInfo& info) {
        if (info.scrollRect == scroll) ++inScroll;
    });
    EXPECT_EQ(11, inScroll); // the content and its ten items
}

TEST_F(ScrollRectTest, ScrollToTopAndNormalisedPositionAgree) {
    scroll->SetVerticalNormalizedPosition(0.5f);
    EXPECT_NEAR(300, content->AnchoredPosition().y, 0.01f);
    scroll->ScrollToTop();
    EXPECT_NEAR(0, content->AnchoredPosition().y, 0.01f);
    EXPECT_NEAR(1, scroll->VerticalNormalizedPosition(), 1e-4f);
}

// A list inside a panel that pops open from scale 0, as popups do: while the panel cannot be measured the
// list must not move, and once open it rests at its top.
TEST_F(ScrollRectTest, ListInAPanelOpeningFromScaleZeroStaysAtItsTop) {
    // Pivoted at its centre, as a popup's list is: a view squashed to a point then lies mid-content.
    auto* view = scroll->GetGameObject().GetComponent<RectTransform>();
    view->SetPivot({0.5f, 0.5f});
    view->SetAnchoredPosition({200, -300});
    RectTransform* panel = Element("Panel", nullptr, 0, 0, 720, 1280);
    view->GetTransform().SetParent(&panel->GetTransform(), false);
    for (float scale : {0.f, 0.f, 0.25f, 0.6f, 1.1f, 1.f}) {
        panel->GetTransform().SetLocalScale({scale, scale, 1});
        Frames(1);
    }
    Frames(120);
    EXPECT_NEAR(0, content->AnchoredPosition().y, 0.5f);
    EXPECT_NEAR(1, scroll->VerticalNormalizedPosition(), 1e-3f);
}

// Where the press lands inside the list, the list takes the drag: on an item, on the list's bare
// background (a viewport with no picture) and on a nested scroll view that scrolls on neither axis.
TEST_F(ScrollRectTest, DragAnywhereInTheListMovesIt) {
    scroll->GetGameObject().GetComponent<Image>()->SetEnabled(false); // a bare viewport
    auto* item0 = scene->Find("Item0");
    RectTransform* strip = Element("Strip", &item0->GetTransform(), 20, 20, 160, 60);
    auto* inner = strip->GetGameObject().AddComponent<ScrollRect>();
    inner->SetHorizontal(false);
    inner->SetVertical(false);
    RectTransform* cells = Element("Cells", &strip->GetTransform(), 0, 0, 160, 60);
    inner->SetContent(cells);
    Panel("Cell", &cells->GetTransform(), 0, 0, 50, 50);
    // Item0's own picture takes no press: beside the strip the press finds only the viewport.
    item0->GetComponent<Image>()->SetRaycastTarget(false);

    struct Case {
        const char* where;
        Vector2 press;
    };
    const Case cases[] = {
        {"an item", {200, 350}},
        {"the bare viewport", {110, 190}},
        {"a strip that scrolls on no axis", {150, 140}},
    };
    for (const Case& c : cases) {
        content->SetAnchoredPosition({0, 0});
        scroll->StopMovement();
        Drag(c.press, c.press - Vector2{0, 100});
        EXPECT_NEAR(100, content->AnchoredPosition().y, 0.01f) << c.where;
        EXPECT_EQ(0, cells->AnchoredPosition().y) << c.where;
    }
    // A strip that scrolls keeps its own drag.
    inner->SetVertical(true);
    content->SetAnchoredPosition({0, 0});
    Drag({150, 140}, {150, 120});
    EXPECT_EQ(0, content->AnchoredPosition().y);
}
