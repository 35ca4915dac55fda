/*
 * Checks how a model turns an item into sprite colour, sorting order, placement and child models
 * for its attachments. The tests register items through the wardrobe fixture, pass them to a model
 * with SetInfoItem, then read the result back from the renderer, the transform and the attachment
 * list. Attachment colour comes from two sources: the skin colour held by the picker, which is
 * shared state, and the attached item's own colour at certain stopping places. A later skin change
 * therefore reaches existing attachments only once they are rebuilt.
 */
#include <gtest/gtest.h>

#include "WardrobeFixture.h"

namespace gamecoretest {
namespace {

// The two colours must differ, because the tint of an attachment is the only sign of which rule
// coloured it.
const engine::Color SKIN{0.9f, 0.7f, 0.6f, 1};
const engine::Color OWN{0.2f, 0.3f, 0.4f, 1};

class ItemModelTest : public WardrobeTest {
protected:
    // The skin colour is set before any model exists, since attachments take it while they are
    // being built.
    ItemModelTest() {
        Picker().SetColorSkin(SKIN);
        ItemSO::Definition d;
        d.catalog = Catalog(SLOT_ID::JACKET);
        d.mainTexture = {"Pictures/Piece.svg"};
        d.itemColor = OWN;
        d.layerOffset = 1;
        piece = Add("Piece", d);
    }

    // The renderer sits on the same object as the model, where Tints and the tests look for it.
    ItemModel* MakeModel() {
        engine::GameObject* go = engine::GameObject::Create("Model");
        go->AddComponent<engine::SpriteRenderer>();
        return go->AddComponent<ItemModel>();
    }
    // Attachment number `unset` (if any) names no item.
    const ItemSO* Owner(int itemID, int pieces, SLOT_ID slot = SLOT_ID::UPPER, int unset = -1) {
        // The loop starts at 0, so the default unset of -1 matches no entry. Owner(8, 4,
        // SLOT_ID::UPPER, 2) lists piece, piece, null, piece.
        ItemSO::Definition d;
        d.itemID = itemID;
        d.catalog = Catalog(slot);
        d.mainTexture = {"Pictures/Owner.svg"};
        for (int i = 0; i < pieces; ++i)
            d.attachment.push_back({.ItemData = i == unset ? nullptr : piece});
        return Add("Owner" + std::to_string(itemID), d);
    }
    // Colours come back in attachment order, so a comparison checks both how many pieces were
    // drawn and which of them kept its own colour.
    static std::vector<engine::Color> Tints(const ItemModel& model) {
        std::vector<engine::Color> tints;
        for (ItemModel* a : model.Attachments())
            tints.push_back(a->GetGameObject().GetComponent<engine::SpriteRenderer>()->GetColor());
        return tints;
    }

    const ItemSO* piece = nullptr;
};

// Item 16 stops at entry 0, item 5 at entry 1 and item 8 at entry 2. Entries before the stop get
// the skin colour, the stopping entry keeps its own, and later ones are not drawn. Item 3 has no
// stop here, so its whole list is skin coloured.
TEST_F(ItemModelTest, SpecialPairsStopTheWalkWithTheirOwnTint) {
    struct Case {
        int itemID;
        int pieces;
        std::vector<engine::Color> tints;
        SLOT_ID slot;
        int unset = -1;
    };
    for (const Case& c : {
             // With two entries and a stop at entry 0, only the first is drawn, giving one OWN
             // tint.
             Case{16, 2, {OWN}, SLOT_ID::UPPER},
             Case{8, 4, {SKIN, SKIN, OWN}, SLOT_ID::UPPER},
             Case{5, 3, {SKIN, OWN}, SLOT_ID::UPPER},
             Case{5, 3, {SKIN, OWN}, SLOT_ID::SHOE}, // the rule reads the ItemID whatever the catalog
             Case{3, 2, {SKIN, SKIN}, SLOT_ID::UPPER},
             Case{16, 0, {}, SLOT_ID::UPPER},
             // an entry naming no item draws nothing; at a stopping place it still ends the walk
             Case{3, 3, {SKIN, SKIN}, SLOT_ID::UPPER, 1},
             Case{16, 2, {}, SLOT_ID::UPPER, 0},
             Case{8, 4, {SKIN, SKIN}, SLOT_ID::UPPER, 2},
         }) {
        ItemModel* model = MakeModel();
        model->SetInfoItem(Owner(c.itemID, c.pieces, c.slot, c.unset), false);
        EXPECT_EQ(Tints(*model), c.tints) << "ItemID " << c.itemID;
        // The child count catches an object that was created for a skipped entry but left out of
        // the attachment list.
        EXPECT_EQ(model->GetTransform().ChildCount(), static_cast<int>(c.tints.size()))
            << "ItemID " << c.itemID;
    }
}

TEST_F(ItemModelTest, DrawsItsItemAndPlacesItself) {
    ItemSO::Definition d;
    d.itemID = 2;
    d.catalog = Catalog(SLOT_ID::UPPER);
    d.mainTexture = {"Pictures/Top.svg"};
    d.layerOffset = 3;
    d.position = {1, 2, 0};
    d.rotation = {0, 0, 90};
    d.scale = {2, 2, 1};
    d.itemColor = OWN;
    d.attachment = {{.ItemData = piece, .Position = {0.5f, 0, 0}, .Scale = {0.5f, 0.5f, 1}}};
    engine::GameObject* slot = engine::GameObject::Create("Slot");
    // The slot is turned by 30 degrees so that a local rotation of 90 would show up as 120 in
    // world space and fail the check below.
    slot->GetTransform().SetEulerAngles({0, 0, 30});
    ItemModel* model = MakeModel();
    model->GetTransform().SetParent(&slot->GetTransform(), false);
    model->SetInfoItem(Add("Top", d), false);

    auto* image = model->GetGameObject().GetComponent<engine::SpriteRenderer>();
    // The order is the item's layer offset plus 90 for an UPPER catalog; the JACKET sleeve below
    // adds 130 to its offset of 1.
    EXPECT_EQ(image->SortingOrder(), 3 + 90);
    EXPECT_EQ(image->GetColor(), OWN);
    EXPECT_EQ(model->GetTransform().LocalPosition(), engine::Vector3(1, 2, 0));
    EXPECT_EQ(model->GetTransform().LocalScale(), engine::Vector3(2, 2, 1));
    // The rotation is the item's world rotation, whatever the slot's.
    EXPECT_NEAR(model->GetTransform().EulerAngles().z, 90, 1e-3);

    ASSERT_EQ(model->Attachments().size(), 1u);
    ItemModel* sleeve = model->Attachments()[0];
    EXPECT_TRUE(sleeve->IsAttachment());
    EXPECT_EQ(sleeve->GetGameObject().Name(), "Piece");
    EXPECT_EQ(sleeve->GetGameObject().Layer(), engine::LayerFromName("Model"));
    EXPECT_EQ(sleeve->GetTransform().Parent(), &model->GetTransform());
    EXPECT_EQ(sleeve->GetTransform().LocalPosition(), engine::Vector3(0.5f, 0, 0));
    EXPECT_EQ(sleeve->GetTransform().LocalScale(), engine::Vector3(0.5f, 0.5f, 1));
    // The sleeve sets no rotation, so its world angle stays 0 although its parent stands at 90,
    // while its position and scale remain local to that parent.
    EXPECT_NEAR(sleeve->GetTransform().EulerAngles().z, 0, 1e-3);
    // Its own item and catalog give its order, independent of the owner.
    EXPECT_EQ(sleeve->GetGameObject().GetComponent<engine::SpriteRenderer>()->SortingOrder(), 1 + 130);
}

TEST_F(ItemModelTest, ReapplyingReplacesAttachments) {
    ItemModel* model = MakeModel();
    const ItemSO* owner = Owner(3, 2);
    model->SetInfoItem(owner, false);
    engine::GameObject::Create("Stray", &model->GetTransform()); // every child goes, listed or not
    model->SetInfoItem(owner, false);
    // No frame runs between the two calls, so the old children must leave the parent at once;
    // otherwise the count would include them and the stray.
    EXPECT_EQ(model->GetTransform().ChildCount(), 2);
    EXPECT_EQ(model->Attachments().size(), 2u);
    // A skin change is picked up by rebuilding alone.
    const engine::Color newSkin{0.4f, 0.3f, 0.2f, 1};
    Picker().SetColorSkin(newSkin);
    // Existing tints do not follow the picker by themselves; CheckAttachment builds the pieces
    // again from the item already set.
    model->CheckAttachment();
    EXPECT_EQ(Tints(*model), (std::vector{newSkin, newSkin}));
}

TEST_F(ItemModelTest, NonePieceAndOtherRenderKinds) {
    ItemSO::Definition none;
    none.catalog = Catalog(SLOT_ID::UPPER);
    const ItemSO* empty = Add("EmptyPiece", none);
    ItemSO::Definition spine;
    spine.catalog = Catalog(SLOT_ID::UPPER);
    spine.renderType = Vestiary::RENDER_TYPE::SPINE;
    spine.mainTexture = {"Pictures/Spine.svg"};
    spine.itemColor = OWN;
    spine.position = {3, 0, 0};
    // An attachment whose item is a none piece still gets an object and a place in the list,
    // unlike a null ItemData, which gets neither.
    spine.attachment = {{.ItemData = empty}, {.ItemData = piece}};
    ItemModel* model = MakeModel();
    auto* image = model->GetGameObject().GetComponent<engine::SpriteRenderer>();
    // An unusual order is set beforehand so that an unwanted write by SetInfoItem would be
    // noticed.
    image->SetSortingOrder(-7);
    model->SetInfoItem(Add("Spine", spine), false);

    EXPECT_EQ(image->SortingOrder(), -7); // no picture and no order for a non-sprite kind
    EXPECT_EQ(image->GetSprite(), nullptr);
    EXPECT_EQ(image->GetColor(), OWN);
    EXPECT_EQ(model->GetTransform().LocalPosition(), engine::Vector3(3, 0, 0));
    ASSERT_EQ(model->Attachments().size(), 2u);
    EXPECT_FALSE(model->Attachments()[0]->GetGameObject().ActiveSelf()); // made, then hidden by its none item
    EXPECT_TRUE(model->Attachments()[1]->GetGameObject().ActiveSelf());
}

TEST_F(ItemModelTest, ExtraDataHookLogs) {
    std::vector<std::string> lines;
    // Only Debug lines are collected, and the exact comparison below also shows that SetInfoItem
    // writes none of its own.
    engine::Debug::SetSink([&](engine::LogLevel level, std::string_view line) {
        if (level == engine::LogLevel::Debug) lines.emplace_back(line);
    });
    ItemSO::Definition d;
    d.catalog = Catalog(SLOT_ID::HAT);
    d.mainTexture = {"Pictures/Hat.svg"};
    d.extraData = "sparkle";
    ItemModel* model = MakeModel();
    model->SetInfoItem(Add("Hat", d), false);
    model->HandleExtraData();
    EXPECT_EQ(lines, (std::vector<std::string>{"Handle Extra Data sparkle"}));
}

} // namespace
} // namespace gamecoretest
