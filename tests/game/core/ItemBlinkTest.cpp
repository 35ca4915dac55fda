/*
 * Checks where and when the stars of an ItemBlink appear over the pieces worn in a slot. The
 * fixture hangs pieces and blinks under one slot object and steps the scene frame by frame. A
 * blink measures the visible pixels of the pieces around it, places its stars inside that area and
 * lights them in turn. The tests read the area, the star positions and their active flags, so the
 * pieces must be in place before the first frame runs.
 */
#include "game/core/ItemBlink.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "tests/engine/render/TestPictures.h"

namespace gamecoretest {
namespace {

using testing_pictures::Rgba;
using Vestiary::ItemBlink;

// Pixels per unit: a 20 pixel sprite is one unit wide, which keeps the expected areas easy to work
// out.
constexpr float PPU = 20;
constexpr Rgba Red{255, 0, 0, 255}, Clear{0, 0, 0, 0};

class ItemBlinkTest : public ::testing::Test {
protected:
    engine::SpriteRenderer* Piece(const char* name, engine::Transform& parent, engine::SpritePtr sprite,
                                  engine::Vector3 position = {}) {
        engine::GameObject* piece = engine::GameObject::Create(name, &parent);
        piece->GetTransform().SetPosition(position);
        auto* renderer = piece->AddComponent<engine::SpriteRenderer>();
        renderer->SetSprite(std::move(sprite));
        return renderer;
    }
    // The blink is a child of the slot, beside the pieces it measures, so another blink there
    // could be mistaken for a piece.
    ItemBlink* Blink() {
        auto* blink = engine::GameObject::Create("Blink", &slot->GetTransform())->AddComponent<ItemBlink>();
        blink->SetSprite(testing_pictures::SolidSprite(4, 4, PPU, Red));
        blink->SetSettings({.count = 3, .lifetime = 0.8f, .scale = 1, .sortingOrder = 900});
        return blink;
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            scene.Loop().RunFrame();
    }

    engine::Scene scene;
    // Members are initialised in the order they are declared, so the scene already exists when the
    // slot object is created.
    engine::GameObject* slot = engine::GameObject::Create("Slot");
};

TEST_F(ItemBlinkTest, StarsShineOneAfterAnotherOverWhatTheSlotShows) {
    // A 2 x 2 unit canvas whose only visible pixels are a 0.5 unit block in its top-left corner, with a
    // 1 x 1 unit attachment below right; a hidden piece and another blink under the slot do not count.
    auto* top =
        Piece("Top", slot->GetTransform(), testing_pictures::MakeSprite(40, 40, PPU, [](int x, int y) {
                  return x < 10 && y < 10 ? Red : Clear;
              }));
    Piece("Sleeve", top->GetTransform(), testing_pictures::SolidSprite(20, 20, PPU, Red), {1, -1, 0});
    // At 200 pixels this piece spans 10 units and would stretch the area far beyond the expected
    // one if it counted.
    Piece("Hidden", slot->GetTransform(), testing_pictures::SolidSprite(200, 200, PPU, Red))
        ->GetGameObject()
        .SetActive(false);
    Blink();
    ItemBlink* blink = Blink();
    Frames(1);

    // The block covers x -1 to -0.5 and y 0.5 to 1; the sleeve, centred on (1, -1), covers x 0.5
    // to 1.5 and y -1.5 to -0.5. Together they span x -1 to 1.5 and y -1.5 to 1, which is 2.5
    // units each way.
    EXPECT_EQ(blink->Area(), (engine::Rect{-1, -1.5f, 2.5f, 2.5f}));
    const std::vector<engine::SpriteRenderer*> stars = blink->Stars();
    ASSERT_EQ(stars.size(), 3u);
    for (const engine::SpriteRenderer* star : stars) {
        const engine::Vector3 at = star->GetTransform().Position();
        EXPECT_TRUE(blink->Area().Contains({at.x, at.y})) << at.x << ", " << at.y;
        EXPECT_EQ(star->SortingOrder(), 900);
    }

    // Each star shines for two fifths of the lifetime, a fifth after the one before it.
    struct Sample {
        int frame; // since the first
        std::vector<bool> shining;
    };
    // One frame has already run, so the first sample advances by 5 frames and the later ones by
    // 12.
    int at = 1;
    for (const Sample& s :
         {Sample{6, {true, false, false}}, Sample{18, {true, true, false}}, Sample{30, {false, true, true}},
          Sample{42, {false, false, true}}, Sample{54, {false, false, false}}}) {
        Frames(s.frame - at);
        at = s.frame;
        std::vector<bool> shining;
        for (const engine::SpriteRenderer* star : stars)
            shining.push_back(star->GetGameObject().ActiveSelf());
        EXPECT_EQ(shining, s.shining) << "frame " << s.frame;
    }
}

TEST_F(ItemBlinkTest, StarsGoOutWhenThePieceIsTakenOff) {
    auto* hat = Piece("Hat", slot->GetTransform(), testing_pictures::SolidSprite(20, 20, PPU, Red));
    ItemBlink* blink = Blink();
    Frames(6);
    // Without a lit star here, the dark stars checked below would prove nothing.
    ASSERT_TRUE(blink->Stars().at(0)->GetGameObject().ActiveSelf());
    hat->GetGameObject().SetActive(false);
    Frames(1);
    for (const engine::SpriteRenderer* star : blink->Stars())
        EXPECT_FALSE(star->GetGameObject().ActiveSelf());
    hat->GetGameObject().SetActive(true);
    // This brings the count to frame 19, about where two stars are lit in an undisturbed blink, so
    // darkness here means it did not resume.
    Frames(12);
    for (const engine::SpriteRenderer* star : blink->Stars())
        EXPECT_FALSE(star->GetGameObject().ActiveSelf()) << "a blink that went out stays out";
}

TEST_F(ItemBlinkTest, ASlotShowingNothingGetsNoStars) {
    Piece("Hidden", slot->GetTransform(), testing_pictures::SolidSprite(20, 20, PPU, Red))
        ->GetGameObject()
        .SetActive(false);
    // This piece is active but fully transparent, so it is the pixels that must rule it out.
    Piece("Clear", slot->GetTransform(), testing_pictures::SolidSprite(20, 20, PPU, Clear));
    ItemBlink* blink = Blink();
    Frames(1);
    EXPECT_EQ(blink->Area().width, 0);
    EXPECT_TRUE(blink->Stars().empty());
}

} // namespace
} // namespace gamecoretest
