// What the monkey counts as live: the controls a press would reach now, and the screens and covers it
// names, on a small scene of buttons under a popup and a placed object under a panel.
#include <algorithm>

#include "engine/physics/IPointerHandler.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UIFixture.h"
#include "tools/monkey/Glance.h"

using namespace engine;

namespace {

// The handlers stay empty because these tests look for press targets and never press.
struct Grab : Component, IPointerHandler {
    void OnPointerDown(const PointerEvent&) override {}
    void OnDrag(const PointerEvent&) override {}
    void OnPointerUp(const PointerEvent&) override {}
};

// The camera shows 128 pixels a unit with the world origin at the screen's centre, so the placed object,
// one unit square, covers screen pixels 296..424 x 576..704.
class GlanceTest : public UIFixture {
protected:
    void SetUp() override {
        UIFixture::SetUp();
        GameObject::Create("Main Camera")->AddComponent<Camera>()->GetTransform().SetPosition({0, 0, -10});
        // 128 texture pixels at 128 per unit make the sprite one unit wide and high.
        std::vector<std::uint8_t> rgba(128 * 128 * 4, 255);
        placed = GameObject::Create("Placed7");
        placed->AddComponent<SpriteRenderer>()->SetSprite(
            std::make_shared<Sprite>(Texture::FromRgba(128, 128, rgba), Rect{0, 0, 128, 128}, 128.f));
        placed->AddComponent<PolygonCollider2D>();
        placed->AddComponent<Grab>();
    }

    Button* MakeButton(const std::string& name, Transform* parent, float x, float y) {
        return Panel(name, parent, x, y, 100, 60)->GetGameObject().AddComponent<Button>();
    }

    // The size is that of the full-screen panels below, 720 x 1280. The generator carries on from
    // one look to the next, and its fixed seed makes a run repeat.
    monkey::Glance Look() { return monkey::LookAtScreen(720, 1280, random); }

    static std::vector<std::string> Paths(const std::vector<monkey::Target>& targets) {
        std::vector<std::string> paths;
        for (const monkey::Target& target : targets)
            paths.push_back(target.path);
        return paths;
    }

    GameObject* placed = nullptr;
    std::mt19937_64 random{3};
};

TEST_F(GlanceTest, OnlyControlsAPressWouldReachAreLive) {
    // These three buttons drop out for different reasons: Open lies under the popup, which is
    // created after it, Locked isn't interactable, and OffScreen starts at x 800 on a screen 720
    // wide. The popup's own button is its child and stays reachable.
    MakeButton("Open", nullptr, 20, 20);
    MakeButton("Locked", nullptr, 20, 100)->SetInteractable(false);
    MakeButton("OffScreen", nullptr, 800, 20);
    Image* popup = Panel("Warning", nullptr, 0, 0, 720, 1280);
    Button* ok = MakeButton("OnClickOK", &popup->GetTransform(), 310, 900);

    monkey::Glance glance = Look();
    EXPECT_EQ(Paths(glance.taps), std::vector<std::string>{"Canvas/Warning/OnClickOK"});
    EXPECT_TRUE(glance.placed.empty()) << "the popup covers the placed object";
    ASSERT_EQ(glance.showing, std::vector<std::string>{"Warning"});
    // The point matters as much as the path: a raycast there must hit the button and not the popup
    // behind it.
    const monkey::Target& target = glance.taps.front();
    EXPECT_EQ(&ok->GetGameObject(), EventSystem::RaycastUI({float(target.x), float(target.y)}));

    // Hiding the popup takes its child OnClickOK along, so Open is what remains.
    popup->GetGameObject().SetActive(false);
    glance = Look();
    EXPECT_EQ(Paths(glance.taps), std::vector<std::string>{"Canvas/Open"});
    EXPECT_TRUE(glance.showing.empty());
    ASSERT_EQ(Paths(glance.placed), std::vector<std::string>{"Placed7"});
    // The middle of 296..424 is 360, and that of 576..704 is 640.
    EXPECT_EQ(360, glance.placed.front().x);
    EXPECT_EQ(640, glance.placed.front().y);
}

TEST_F(GlanceTest, APlacedObjectHalfUnderAPanelIsPressedWhereItShows) {
    Panel("Strip", nullptr, 0, 560, 720, 90); // covers 560..650, the object's middle
    const monkey::Glance glance = Look();
    ASSERT_EQ(Paths(glance.placed), std::vector<std::string>{"Placed7"});
    const monkey::Target& target = glance.placed.front();
    // The strip hides the centre at y 640 and leaves rows 650 to 703, so the point must fall
    // there; a range is tested because any visible spot will do.
    EXPECT_GE(target.y, 650);
    EXPECT_LT(target.y, 704);
    EXPECT_GE(target.x, 296);
    EXPECT_LT(target.x, 424);
}

TEST_F(GlanceTest, AnAdCoverIsNamedByItsTitle) {
    RectTransform* ad = Element("AdPlaceholder", nullptr, 0, 0, 720, 1280);
    RectTransform* title = Element("Title", &ad->GetTransform(), 40, 500, 640, 80);
    // The wording sits in a Text one level below Title, and "Rewarded video" is reported as
    // "rewarded ad".
    Element("Text", &title->GetTransform(), 0, 0, 640, 80)
        ->GetGameObject()
        .AddComponent<Text>()
        ->SetText("Rewarded video");
    Element("_canvasInHome", nullptr, 0, 0, 720, 1280);
    const std::vector<std::string> showing = monkey::ShowingNow();
    // Home comes first though its canvas was created last, so the list doesn't follow creation
    // order.
    EXPECT_EQ(showing, (std::vector<std::string>{"home", "rewarded ad"}));
    for (const std::string& sight : showing)
        EXPECT_NE(std::find(monkey::Sights().begin(), monkey::Sights().end(), sight), monkey::Sights().end());
}

} // namespace
