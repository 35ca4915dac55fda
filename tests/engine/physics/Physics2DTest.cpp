#include "engine/physics/Physics2D.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/ProcessState.h"
#include "engine/core/Scene.h"
#include "engine/physics/IPointerHandler.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/engine/render/TestPictures.h"

using namespace engine;
using testing_pictures::Rgba;

namespace {

// Records what it receives as "down@x,y" lines (screen pixels).
class Recorder : public Component, public IPointerHandler {
public:
    std::vector<std::string>* log = nullptr;
    std::function<void()> onDown;
    void OnPointerDown(const PointerEvent& e) override {
        Write("down", e);
        if (onDown) onDown();
    }
    void OnDrag(const PointerEvent& e) override { Write("drag", e); }
    void OnPointerUp(const PointerEvent& e) override { Write("up", e); }

private:
    void Write(const char* what, const PointerEvent& e) {
        log->push_back(GetGameObject().Name() + " " + what + "@" + std::to_string(int(e.screenPosition.x)) +
                       "," + std::to_string(int(e.screenPosition.y)));
    }
};

// The reference screen 720 x 1280 through a size-5 camera at the origin: 128 pixels a unit, the world
// origin at pixel (360, 640).
class Physics2DTest : public ::testing::Test {
protected:
    void SetUp() override {
        scene = std::make_unique<Scene>();
        auto* camera = GameObject::Create("Main Camera")->AddComponent<Camera>();
        camera->GetTransform().SetPosition({0, 0, -10});
        // 2 x 2 units; the left half is transparent, the right half opaque.
        halfPicture = testing_pictures::MakeSprite(256, 256, 128, [](int x, int) {
            return x < 128 ? Rgba{0, 0, 0, 0} : Rgba{255, 255, 255, 255};
        });
    }
    void TearDown() override {
        scene.reset();
        ProcessState::ResetRun();
    }
    Recorder* Place(const char* name, Vector3 position, int order, const SpritePtr& picture) {
        auto* object = GameObject::Create(name);
        object->GetTransform().SetPosition(position);
        auto* renderer = object->AddComponent<SpriteRenderer>();
        renderer->SetSprite(picture);
        renderer->SetSortingOrder(order);
        object->AddComponent<PolygonCollider2D>();
        auto* recorder = object->AddComponent<Recorder>();
        recorder->log = &log;
        return recorder;
    }
    std::unique_ptr<Scene> scene;
    SpritePtr halfPicture;
    std::vector<std::string> log;
};

TEST_F(Physics2DTest, PressOnTransparentPixelsMissesAndOnOpaqueOnesHits) {
    Place("Sticker", {0, 0, 0}, 0, halfPicture);
    struct Case {
        Vector2 screen;
        bool hit;
    };
    for (Case c :
         {Case{{360 + 64, 640}, true}, Case{{360 - 64, 640}, false}, Case{{360 + 127, 640 - 127}, true},
          Case{{360 + 200, 640}, false} /* outside the picture */}) {
        EXPECT_EQ(Physics2D::DeliverPress(c.screen), c.hit) << c.screen.x << "," << c.screen.y;
        Physics2D::DeliverRelease(c.screen);
    }
    EXPECT_EQ(log, (std::vector<std::string>{"Sticker down@424,640", "Sticker up@424,640",
                                             "Sticker down@487,513", "Sticker up@487,513"}));
}

TEST_F(Physics2DTest, DragAndReleaseGoToThePressedObjectAfterThePointerLeavesIt) {
    Place("Doll", {0, 0, 0}, 0, halfPicture);
    Place("Other", {3, 0, 0}, 0, halfPicture);
    ASSERT_TRUE(Physics2D::DeliverPress({424, 640}));
    Physics2D::DeliverDrag({50, 50});                  // over nothing
    Physics2D::DeliverDrag({360 + 3 * 128 + 64, 640}); // over the other object
    Physics2D::DeliverRelease({10, 1200});
    EXPECT_EQ(log, (std::vector<std::string>{"Doll down@424,640", "Doll drag@50,50", "Doll drag@808,640",
                                             "Doll up@10,1200"}));
    // After the release nothing is pressed: a stray drag goes nowhere.
    EXPECT_EQ(Physics2D::PressedObject(), nullptr);
    Physics2D::DeliverDrag({424, 640});
    EXPECT_EQ(log.size(), 4u);
}

TEST_F(Physics2DTest, TopmostIsTheHighestSortingOrderThenTheLastInSceneOrder) {
    Place("Low", {0, 0, 0}, 1, halfPicture);
    Place("High", {0, 0, 0}, 3, halfPicture);
    Place("Tie", {0, 0, 0}, 3, halfPicture);
    EXPECT_EQ(Physics2D::OverlapPoint({0.5f, 0})->GetGameObject().Name(), "Tie");
    GameObject::Find("Tie")->SetActive(false);
    EXPECT_EQ(Physics2D::OverlapPoint({0.5f, 0})->GetGameObject().Name(), "High");
    EXPECT_EQ(Physics2D::OverlapPoint({-0.5f, 0}), nullptr);
}

// Pictures keep only their visible part (Texture::Trim); the shape taken from one is the whole picture's.
TEST_F(Physics2DTest, TrimmedPictureGivesTheSameShape) {
    auto ring = testing_pictures::MakeSprite(200, 160, 128, [](int x, int y) {
        int dx = x - 120, dy = y - 70, d = dx * dx + dy * dy;
        return Rgba{200, 100, 50, static_cast<std::uint8_t>(d < 900 || d > 2500 ? 0 : (d / 7) % 256)};
    });
    auto trimmed = testing_pictures::TrimmedCopy(ring);
    ASSERT_LT(trimmed->GetTexture()->Kept().w, 200);
    Recorder* whole = Place("Whole", {0, 0, 0}, 0, ring);
    Recorder* cut = Place("Trimmed", {0, 0, 0}, 0, trimmed);
    for (Recorder* placed : {whole, cut})
        placed->GetTransform().SetEulerAngles({0, 0, 25});
    auto* wholeShape = whole->GetGameObject().GetComponent<PolygonCollider2D>();
    auto* cutShape = cut->GetGameObject().GetComponent<PolygonCollider2D>();
    for (float y = -0.9f; y <= 0.9f; y += 0.01f)
        for (float x = -0.9f; x <= 0.9f; x += 0.01f)
            ASSERT_EQ(wholeShape->OverlapPoint({x, y}), cutShape->OverlapPoint({x, y})) << x << ", " << y;
}

TEST_F(Physics2DTest, ShapeFollowsTheTransformAndStaysUntilRebuilt) {
    auto* sticker = Place("Sticker", {1, 1, 0}, 0, halfPicture);
    auto& t = sticker->GetTransform();
    t.SetEulerAngles({0, 0, 180}); // the opaque half is now on the left
    EXPECT_TRUE(Physics2D::OverlapPoint({0.5f, 1}));
    EXPECT_FALSE(Physics2D::OverlapPoint({1.5f, 1}));
    t.SetEulerAngles({0, 0, 0});
    t.SetLocalScale({2, 2, 1}); // 4 units wide: opaque from x = 1 to 3
    EXPECT_TRUE(Physics2D::OverlapPoint({2.8f, 1}));
    EXPECT_FALSE(Physics2D::OverlapPoint({0.5f, 1}));

    // A new picture on the renderer leaves the hit shape as it was until the collider is rebuilt.
    auto* collider = sticker->GetGameObject().GetComponent<PolygonCollider2D>();
    auto* renderer = sticker->GetGameObject().GetComponent<SpriteRenderer>();
    renderer->SetSprite(testing_pictures::SolidSprite(256, 256, 128, {255, 255, 255, 255}));
    EXPECT_FALSE(collider->OverlapPoint({0.5f, 1}));
    collider->Rebuild();
    EXPECT_TRUE(collider->OverlapPoint({0.5f, 1}));
}

TEST_F(Physics2DTest, HandlersOnAnAncestorReceiveAndADestroyedTargetEndsTheGesture) {
    auto* parent = GameObject::Create("Holder");
    auto* recorder = parent->AddComponent<Recorder>();
    recorder->log = &log;
    auto* child = GameObject::Create("Picture", &parent->GetTransform());
    child->AddComponent<SpriteRenderer>()->SetSprite(halfPicture);
    child->AddComponent<PolygonCollider2D>();
    ASSERT_TRUE(Physics2D::DeliverPress({424, 640}));
    EXPECT_EQ(Physics2D::PressedObject(), child);
    recorder->onDown = [parent] { DestroyImmediate(parent); };
    Physics2D::DeliverRelease({424, 640});
    ASSERT_TRUE(Physics2D::DeliverPress({424, 640})); // destroys its own object on press
    Physics2D::DeliverDrag({430, 640});
    Physics2D::DeliverRelease({430, 640});
    EXPECT_EQ(log,
              (std::vector<std::string>{"Holder down@424,640", "Holder up@424,640", "Holder down@424,640"}));
}

TEST_F(Physics2DTest, CamerasSeeOnlyTheirLayersAndTheTopCameraIsSearchedFirst) {
    auto* world = Place("World", {0, 0, 0}, 0, halfPicture);
    Camera* main = Camera::Main();
    main->SetCullingMask({"Default"});
    auto* ui = GameObject::Create("OverlayCamera")->AddComponent<Camera>();
    ui->GetTransform().SetPosition({-1, 0, -10}); // sees the world shifted one unit
    ui->SetDepth(5);
    ui->SetCullingMask({"Model"});
    auto* doll = Place("Doll", {0, 0, 0}, -10, halfPicture);
    doll->GetGameObject().SetLayer(LayerFromName("Model"));
    (void)world;
    // Through the top camera, screen x 424 is world x -0.5: the doll's transparent half, so the main camera's
    // world object (opaque at world 0.5) answers.
    Camera* seen = nullptr;
    EXPECT_EQ(&Physics2D::ColliderAtScreenPoint({424, 640}, &seen)->GetGameObject(), &world->GetGameObject());
    EXPECT_EQ(seen, main);
    // Screen x 552 is world 0.5 through the top camera: its doll wins despite the lower sorting order.
    EXPECT_EQ(&Physics2D::ColliderAtScreenPoint({552, 640}, &seen)->GetGameObject(), &doll->GetGameObject());
    EXPECT_EQ(seen, ui);
}

} // namespace
