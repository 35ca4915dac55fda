/*
 * Checks who gets a press when UI elements and a world object with a collider lie at the same spot
 * on screen. Taps and drags are offered to the UI first; a press that hits no element goes on to
 * the collider, and PointerLog counts what arrives there. Buttons report through listeners that
 * add to counters owned by each test. Which element is on top follows from the canvas sorting
 * order, then from the place in the tree.
 */
#include "engine/physics/IPointerHandler.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "tests/engine/ui/UIFixture.h"

using namespace engine;

namespace {

struct PointerLog : Component, IPointerHandler {
    int downs = 0, drags = 0, ups = 0;
    void OnPointerDown(const PointerEvent&) override { ++downs; }
    void OnDrag(const PointerEvent&) override { ++drags; }
    void OnPointerUp(const PointerEvent&) override { ++ups; }
};

// The main camera shows 128 pixels a unit on the 720 x 1280 screen with the world origin at its centre;
// the placed object is one unit square there: screen pixels 296..424 x 576..704.
class PointerRoutingTest : public UIFixture {
protected:
    void SetUp() override {
        UIFixture::SetUp();
        auto* camera = GameObject::Create("Main Camera")->AddComponent<Camera>();
        camera->GetTransform().SetPosition({0, 0, -10});
        std::vector<std::uint8_t> rgba(128 * 128 * 4, 255);
        auto* placed = GameObject::Create("Placed1");
        placed->AddComponent<SpriteRenderer>()->SetSprite(
            std::make_shared<Sprite>(Texture::FromRgba(128, 128, rgba), Rect{0, 0, 128, 128}, 128.f));
        placed->AddComponent<PolygonCollider2D>();
        log = placed->AddComponent<PointerLog>();
    }

    // The listener keeps the pointer it is given, so the counter must live until the test's last
    // press.
    Button* MakeButton(const std::string& name, float x, float y, float w, float h, int* clicks) {
        Image* image = Panel(name, nullptr, x, y, w, h);
        auto* button = image->GetGameObject().AddComponent<Button>();
        button->onClick.AddListener([clicks] { ++*clicks; });
        return button;
    }

    PointerLog* log = nullptr;
};

} // namespace

TEST_F(PointerRoutingTest, RayCastAnswersTheTopmostElementInDrawOrder) {
    Image* lower = Panel("Lower", nullptr, 300, 600, 200, 200);
    Image* upper = Panel("Upper", nullptr, 350, 620, 100, 100);
    auto* label =
        Element("Label", &upper->GetTransform(), 0, 0, 50, 50)->GetGameObject().AddComponent<Image>();
    // A second canvas, later in the scene: its sorting order, not its place, puts it below or above.
    auto* popupCanvasObject = GameObject::Create("Popups");
    auto* popupCanvas = popupCanvasObject->AddComponent<Canvas>();
    // At -1 the popup lies under the main canvas although it was created later, so (470, 720),
    // inside both Lower and Popup, answers Lower until the order is raised to 5.
    popupCanvas->SetSortingOrder(-1);
    popupCanvasObject->AddComponent<RectTransform>();
    Image* popup = Panel("Popup", &popupCanvasObject->GetTransform(), 450, 700, 100, 100);

    EXPECT_EQ(&label->GetGameObject(), EventSystem::RaycastUI({360, 630})); // children draw over parents
    EXPECT_EQ(&upper->GetGameObject(), EventSystem::RaycastUI({440, 700})); // later siblings over earlier
    EXPECT_EQ(&lower->GetGameObject(), EventSystem::RaycastUI({310, 610}));
    EXPECT_EQ(&lower->GetGameObject(), EventSystem::RaycastUI({470, 720}));
    popupCanvas->SetSortingOrder(5);
    EXPECT_EQ(&popup->GetGameObject(), EventSystem::RaycastUI({470, 720}));
    EXPECT_EQ(nullptr, EventSystem::RaycastUI({100, 100}));
    EXPECT_FALSE(EventSystem::IsPointerOverUI({100, 100}));

    // Upper stops taking hits and Label is hidden, so (360, 630) falls through both to Lower.
    upper->SetRaycastTarget(false);
    label->GetGameObject().SetActive(false);
    EXPECT_EQ(&lower->GetGameObject(), EventSystem::RaycastUI({360, 630}));
    popup->SetEnabled(false);
    EXPECT_EQ(&lower->GetGameObject(), EventSystem::RaycastUI({470, 720}));
}

TEST_F(PointerRoutingTest, ButtonOverAColliderTakesThePressAndEmptySpaceLetsItThrough) {
    int clicks = 0;
    // The button covers part of the collider, 300..400 x 600..650; the drag further down starts
    // below it, at y 690, still inside the collider.
    MakeButton("OnClickOK", 300, 600, 100, 50, &clicks);
    Tap({350, 620});
    EXPECT_EQ(1, clicks);
    EXPECT_EQ(0, log->downs);
    EXPECT_EQ(0, log->ups);

    // Over the collider but on no UI element: the canvas itself draws nothing and takes nothing.
    Drag({360, 690}, {300, 500}, 4);
    EXPECT_EQ(1, clicks);
    EXPECT_EQ(1, log->downs);
    // The drag ends at y 500, well above the collider's top edge at 576, yet all four moves and
    // the release go to the object that took the press.
    EXPECT_EQ(4, log->drags);
    EXPECT_EQ(1, log->ups);
    EXPECT_FALSE(EventSystem::IsPressOnUI());
}

TEST_F(PointerRoutingTest, GroupAlphaZeroStillBlocksUnlessItStopsBlockingRaycasts) {
    int clicks = 0;
    Button* button = MakeButton("Behind", 296, 576, 128, 128, &clicks);
    // A later sibling than the button, so it lies over it, and it spans the whole screen.
    Image* mask = Panel("Mask", nullptr, 0, 0, 720, 1280);
    auto* group = mask->GetGameObject().AddComponent<CanvasGroup>();
    group->SetAlpha(0);
    Tap({360, 640});
    EXPECT_EQ(0, clicks);
    EXPECT_EQ(0, log->downs);
    EXPECT_EQ(&mask->GetGameObject(), EventSystem::RaycastUI({360, 640}));

    group->SetBlocksRaycasts(false);
    Tap({360, 640});
    EXPECT_EQ(1, clicks);
    // The same group over the button's own branch lets presses reach the collider behind it.
    button->GetGameObject().AddComponent<CanvasGroup>()->SetBlocksRaycasts(false);
    Tap({360, 640});
    EXPECT_EQ(1, clicks);
    EXPECT_EQ(1, log->downs);
}

TEST_F(PointerRoutingTest, ClickNeedsTheReleaseOverTheButtonWithoutADrag) {
    int clicks = 0, pressed = 0, released = 0;
    Button* button = MakeButton("Button", 100, 100, 200, 100, &clicks);
    button->onPressed.AddListener([&] { ++pressed; });
    button->onReleased.AddListener([&] { ++released; });
    struct Case {
        const char* what;
        Vector2 from, to;
        int clicks;
    };
    // The first case moves 6.7 pixels. The third moves 7, nearly as little, but crosses the left
    // edge at 100, which shows that the place of the release matters by itself.
    const Case cases[] = {
        {"a jitter within the threshold", {150, 150}, {156, 153}, 1},
        {"a drag beyond the threshold", {150, 150}, {250, 150}, 0},
        {"a release just outside the button", {102, 150}, {95, 150}, 0},
    };
    for (const Case& c : cases) {
        clicks = 0;
        Drag(c.from, c.to, 3);
        EXPECT_EQ(c.clicks, clicks) << c.what;
    }
    // Pressed and released come in pairs for all three presses, though just one of them made a
    // click.
    EXPECT_EQ(3, pressed);
    EXPECT_EQ(3, released);

    // Not interactable: no click, no press feedback, and still no press on what lies behind.
    clicks = 0;
    button->GetGameObject().AddComponent<CanvasGroup>()->SetInteractable(false);
    GameObject* behind = &button->GetGameObject();
    // With y up, this puts the button's top left corner at (300, 600) on screen, over the
    // collider; the tap at (350, 640) is inside both.
    behind->GetComponent<RectTransform>()->SetAnchoredPosition({300, -600});
    Tap({350, 640});
    EXPECT_EQ(0, clicks);
    EXPECT_EQ(3, pressed);
    EXPECT_EQ(0, log->downs);
}

TEST_F(PointerRoutingTest, HandlerThatDestroysItsScreenMidClickIsSafe) {
    int clicks = 0;
    Button* button = MakeButton("Close", 100, 100, 100, 100, &clicks);
    GameObject* screen = &button->GetGameObject();
    // The button is destroyed while its own onPressed is still being raised, and the release of
    // the same tap comes after that, so it must find no button to click.
    button->onPressed.AddListener([screen] { DestroyImmediate(screen); });
    Tap({150, 150});
    EXPECT_EQ(0, clicks);
    EXPECT_EQ(nullptr, EventSystem::RaycastUI({150, 150}));
}
