/*
 * Loads small asset trees from the test data and checks how ItemDatabase resolves them, which
 * problems CheckAssets reports and what doll DollBuilder makes from them. Each test picks a tree
 * through LoadTree and then queries the database by name, folder or instanceID. Lookups hand back
 * pointers, and the tests compare addresses, so two routes to an item must end at the same object.
 * The doll test goes on to dress the built doll, showing that the loaded data and the wearing
 * rules fit together.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "game/core/AssetCheck.h"
#include "game/core/ColorPicker.h"
#include "game/core/DollBuilder.h"
#include "game/core/InstanceID.h"
#include "game/core/ItemDatabase.h"
#include "game/core/ModelController.h"

namespace {

using namespace Vestiary;

class ItemDatabaseTest : public ::testing::Test {
protected:
    ItemDatabaseTest() { engine::Debug::SetStderrEnabled(false); }
    // The asset root is global, so it is pointed back at the real assets for whatever runs next.
    ~ItemDatabaseTest() override { engine::Assets::SetRoot(VESTIARY_SOURCE_ASSETS); }

    // The root has to be set first, because Load reads the tree below it.
    void LoadTree(const char* tree) {
        engine::Assets::SetRoot(std::string(VESTIARY_TEST_DATA) + "/" + tree);
        db.Load();
    }
    static std::vector<std::string> Names(const std::vector<const ItemSO*>& items) {
        std::vector<std::string> names;
        for (const ItemSO* item : items)
            names.push_back(item->Name());
        return names;
    }

    ItemDatabase db;
};

TEST_F(ItemDatabaseTest, LoadsAndResolvesTheWardrobe) {
    LoadTree("wardrobe_small");
    // The message after << is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(db.Problems().empty()) << db.Problems().front().Line();
    ASSERT_EQ(db.Catalogs().size(), 7u);
    EXPECT_EQ(db.Catalogs().front()->Name(), "Dress"); // file name order

    const CatalogSO* upper = db.FindCatalog("Upper");
    ASSERT_NE(upper, nullptr);
    EXPECT_EQ(upper->CatalogID(), 9);
    EXPECT_EQ(upper->LayerIndex(), 24);
    EXPECT_EQ(upper->SlotID(), SLOT_ID::UPPER);
    EXPECT_EQ(upper->Preview(), "Pictures/Tabs/Upper.svg");

    // A folder lists its files in name order; the tunic lies in the Upper folder but is a dress.
    std::vector<const ItemSO*> tops = db.ListItems(*upper);
    EXPECT_EQ(Names(tops), (std::vector<std::string>{"Upper_00_none", "Upper_01_tee", "Upper_02_tunic"}));
    EXPECT_TRUE(tops[0]->IsNone());
    // Listing goes by folder while wearing goes by the item's own _catalog, so the two can differ.
    // The tunic is listed with the tops, belongs to Dress and conflicts with Upper.
    EXPECT_EQ(tops[2]->Catalog(), db.FindCatalog("Dress"));
    EXPECT_EQ(tops[2]->Conflict(), (std::vector<const CatalogSO*>{upper}));
    EXPECT_EQ(tops[2]->LockType(), LOCK_TYPE::BONUS);

    const ItemSO* tee = tops[1];
    EXPECT_EQ(tee->LockType(), LOCK_TYPE::ADS);
    EXPECT_EQ(tee->ItemColor(), engine::Color(1, 0.5f, 0.5f, 1));
    EXPECT_EQ(tee->Scale(), engine::Vector3::One()); // absent fields keep a new asset's values
    // Stops the test here if the list is empty, since the next lines index its first entry.
    ASSERT_EQ(tee->Attachment().size(), 1u);
    EXPECT_EQ(tee->Attachment()[0].ItemData, db.FindItem("Att_Sleeve"));
    EXPECT_EQ(tee->Attachment()[0].Position, engine::Vector3(0, 0.5f, 0));
    // An attachment piece can be found by name, but is kept in a list apart from the wearable
    // items.
    EXPECT_EQ(db.AttachmentPieces(), (std::vector<const ItemSO*>{db.FindItem("Att_Sleeve")}));

    // Saved dolls find wearable items by instanceID; attachment pieces are not among them.
    EXPECT_EQ(db.FindByInstanceID(InstanceID("Upper", 1)), tee);
    EXPECT_EQ(db.FindByInstanceID(InstanceID("Upper", 0)), tops[0]);
    // The tunic's number is built from Dress, its own catalog, and not from the Upper folder it
    // lies in. Moving the file alone would therefore leave saved dolls intact, whereas a change of
    // catalog would alter the number.
    EXPECT_EQ(db.FindByInstanceID(InstanceID("Dress", 2)), tops[2]);
    EXPECT_EQ(db.FindByInstanceID(InstanceID("Upper", 77)), nullptr);
    EXPECT_EQ(db.AssetPath(tee), "Data/ItemData/Upper/Upper_01_tee.json");

    EXPECT_TRUE(CheckAssets(db).empty());
}

// One tree holds many kinds of mistake: unknown names, fields and lock types, a missing picture,
// repeated or colliding ids, and a conflict that would make the default bra return endlessly.
// Loading must survive them all, and each must be reported with its asset and, where there is one,
// its field.
TEST_F(ItemDatabaseTest, BrokenTreeNamesEveryAssetAndField) {
    LoadTree("assets_broken");
    std::vector<std::string> lines;
    for (const AssetProblem& problem : CheckAssets(db))
        lines.push_back(problem.Line());
    // Both lists are sorted, so the order of reporting does not matter. Comparing them whole still
    // catches a missing, extra or repeated line.
    std::sort(lines.begin(), lines.end());
    const std::string crop = "Data/ItemData/Upper/Upper_03_crop.json: ";
    std::vector<std::string> expected{
        "Data/Catalog/Neck.json: _slotID: unknown slot \"THROAT\"",
        "Data/Catalog/Neck.json: its folder Data/ItemData/Neck holds no item",
        // two ItemIDs whose numbers collide
        "Data/ItemData/Lower/Lower_02_jeans.json: _itemID: instanceID 1108811858 collides with "
        "Data/ItemData/Lower/Lower_01_skirt.json; give one of them another ItemID; this item cannot be saved "
        "with "
        "a doll",
        "Data/Doll/Doll.json: eyesDefault: names no item \"Eyes_02_missing\"",
        "Data/Doll/Doll.json: skinDefault: \"Eyes_01_round\" is not an item of a SKIN catalog",
        "Data/Doll/Doll.json: tabs[1]: names no catalog \"Hat\"",
        "Data/ItemData/Hats: no catalog lists this folder (a catalog named Hats would)",
        "Data/ItemData/Hats/Hats_01_cap.json: _catalog: names no catalog \"Hat\"",
        "Data/ItemData/Neck/Neck_01_scarf.json: is not a JSON object",
        crop + "_conflict: an UPPER item must not cover Inner_upper, the default bra's slot (INNER_UPPER): "
               "evicting the top would put the bra on again and again",
        crop + "_conflict[1]: names no catalog \"Shawl\"",
        crop + "_itemId: unknown field",
        crop + "_lockType: unknown lock type \"ADVERT\"",
        crop + "_mainTexture[0]: the picture \"Pictures/Items/Missing.svg\" does not exist",
        "Data/ItemData/Upper/Upper_04_vest.json: _attachment[0].ItemData: names no item \"Att_Cuff\"",
        "Data/ItemData/Upper/Upper_04_vest.json: _itemID: ItemID 1 is used twice in catalog Upper (also by "
        "Data/ItemData/Upper/Upper_01_tee.json); this item cannot be saved with a doll",
        "Data/ItemData/Upper/Upper_04_vest.json: _scale: should be three numbers [x, y, z]",
    };
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(lines, expected);

    // Bad data still loads with safe values.
    const ItemSO* vest = db.FindItem("Upper_04_vest");
    ASSERT_NE(vest, nullptr);
    // The attachment named an unknown item and is left out, so callers do not meet an entry
    // without an item.
    EXPECT_TRUE(vest->Attachment().empty());
    // A malformed scale falls back to the value a new asset has.
    EXPECT_EQ(vest->Scale(), engine::Vector3::One());
    // The vest repeats ItemID 1 of the tee. The tee comes first by file name and keeps the number,
    // so dolls saved with it still find it.
    EXPECT_EQ(db.FindByInstanceID(InstanceID("Upper", 1)), db.FindItem("Upper_01_tee"));
    // Only the unknown second name is dropped. The Inner_upper conflict is reported as a mistake,
    // yet it stays in the loaded item.
    EXPECT_EQ(db.FindItem("Upper_03_crop")->Conflict(),
              (std::vector<const CatalogSO*>{db.FindCatalog("Inner_upper")}));
    // An unknown slot name such as THROAT leaves the catalog on the DEFAULT slot.
    EXPECT_EQ(db.FindCatalog("Neck")->SlotID(), SLOT_ID::DEFAULT);
    EXPECT_EQ(db.FindByInstanceID(1108811858),
              db.FindItem("Lower_01_skirt")); // the first one keeps the number
}

TEST_F(ItemDatabaseTest, MissingTreeIsReportedNotFatal) {
    LoadTree("no_such_tree");
    EXPECT_TRUE(db.Catalogs().empty());
    AssetProblems problems = CheckAssets(db);
    // A missing tree gives one line for the doll file, not one for each absent folder.
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(problems[0].Line(), "Data/Doll/Doll.json: cannot be read");
}

TEST_F(ItemDatabaseTest, DollBuilderMakesTheWiredDoll) {
    LoadTree("wardrobe_small");
    // The scene must exist before the doll is built into it. Being a local, it is also destroyed
    // before the fixture's database, so the items outlast the doll that points to them.
    engine::Scene scene;
    ModelController* doll = DollBuilder::Build(db, nullptr);
    ASSERT_NE(doll, nullptr);
    engine::Transform& root = doll->GetTransform();
    EXPECT_EQ(root.GetGameObject().Name(), "Doll");
    // 24 slots and two further children make 26.
    EXPECT_EQ(root.ChildCount(), 2 + CatalogSO::SLOT_COUNT);
    EXPECT_EQ(doll->GetSlotByCatalog(SLOT_ID::UPPER), root.Find("Slot_UPPER"));
    EXPECT_EQ(doll->GetSlotByCatalog(SLOT_ID::SKIN), root.Find("Slot_SKIN"));
    ASSERT_NE(doll->MainBody()->GetSprite(), nullptr);
    EXPECT_EQ(doll->MainBody()->GetSprite()->Name(), "Pictures/Doll/body.svg");
    EXPECT_EQ(doll->MainBody()->SortingOrder(), 10);
    // The tops of this tree use layer 24, which falls between the body at 10 and the hand at 28,
    // so a top covers the body but not the hand.
    EXPECT_EQ(doll->HandDefault()->SortingOrder(), 28);
    EXPECT_EQ(doll->MainBody()->GetColor(), engine::Color(1, 0.85f, 0.75f, 1)); // the default skin
    EXPECT_EQ(doll->HandDefault()->GetColor(), engine::Color(1, 0.85f, 0.75f, 1));

    // The defaults are wired: a new doll gets underwear, bra, eyes and hair.
    doll->CheckUnderwear();
    doll->CheckBra();
    doll->SetItemDefault();
    std::vector<std::string> worn;
    for (const auto& model : doll->SlotCache().Values())
        worn.push_back(model->ItemData()->Name());
    EXPECT_EQ(worn, (std::vector<std::string>{"Inner_lower_01_pants", "Inner_upper_01_bra", "Eyes_01_round",
                                              "Hair_front_01_bob"}));
    // An item listed in one catalog's folder is worn into its own catalog's slot.
    doll->UpdateItem(db.FindItem("Upper_02_tunic"));
    EXPECT_EQ(doll->GetActiveItemAtSlot(SLOT_ID::DRESS)->ItemData(), db.FindItem("Upper_02_tunic"));
    // The slot follows the item's catalog, so nothing is entered under UPPER although the tunic's
    // file lies in that folder.
    EXPECT_FALSE(doll->SlotCache().ContainsKey(SLOT_ID::UPPER));
    ItemModel* eyes = doll->GetActiveItemAtSlot(SLOT_ID::EYES);
    // A worn piece hangs below the slot object of its catalog, which is how it takes its place on
    // the doll.
    EXPECT_EQ(eyes->GetTransform().Parent(), root.Find("Slot_EYES"));
    EXPECT_EQ(eyes->GetGameObject().Layer(), engine::LayerFromName("Model"));
    ASSERT_NE(eyes->GetSprite(), nullptr);
    EXPECT_EQ(eyes->GetSprite()->Name(), "Pictures/Items/Eyes.svg"); // MainTexture entry 0
    EXPECT_EQ(eyes->GetSprite()->PixelsPerUnit(), 128);

    scene.Loop().RunFrame(); // the first frame takes the skin colour from the doll
    EXPECT_EQ(ColorPicker::Instance()->ColorSkin(), engine::Color(1, 0.85f, 0.75f, 1));
}

} // namespace
