/*
 * Pins down the naming, numbering and default rules that the item data relies on: folder names,
 * slot and lock names, the values of an empty item and the numbers that identify items in saves.
 * The checks build small definitions in memory and read no asset files.
 */
#include <gtest/gtest.h>

#include "game/core/CatalogSO.h"
#include "game/core/InstanceID.h"
#include "game/core/ItemSO.h"
#include "game/core/Utils.h"

namespace {

using namespace Vestiary;

// The first character is upper-cased and the rest lower-cased, so HAIR_BACK becomes Hair_back. A
// leading digit or underscore stays as it is, and an empty name yields the bare Data/ItemData/
// prefix.
TEST(Utils, FormatPathFollowsTheFolderRule) {
    struct Case {
        const char* assetName;
        const char* folder;
    };
    for (const Case& c :
         {Case{"Dress", "Dress"}, Case{"HAIR_BACK", "Hair_back"}, Case{"3d_hats", "3d_hats"},
          Case{"hair_front", "Hair_front"}, Case{"Upper", "Upper"}, Case{"_Extra", "_extra"}, Case{"", ""}}) {
        EXPECT_EQ(Utils::FormatPath(c.assetName), c.folder) << c.assetName;
        EXPECT_EQ(Utils::ItemFolder(c.assetName), std::string("Data/ItemData/") + c.folder) << c.assetName;
    }
}

TEST(CatalogSO, SlotValuesAndAliases) {
    EXPECT_EQ(static_cast<int>(SLOT_ID::HAIR_FRONT), 1);
    EXPECT_EQ(static_cast<int>(SLOT_ID::UPPER), 9);
    EXPECT_EQ(static_cast<int>(SLOT_ID::JACKET), 13);
    EXPECT_EQ(static_cast<int>(SLOT_ID::SKIN), 23);
    // Slot numbers start at 0, so the count is one more than SKIN's 23.
    EXPECT_EQ(CatalogSO::SLOT_COUNT, 24);
    // An authored alias is indistinguishable from the name it shares a number with.
    EXPECT_EQ(CatalogSO::SlotFromName("ITEM_MODEL"), SLOT_ID::WINGS);
    EXPECT_EQ(CatalogSO::SlotFromName("BACKGROUND"), SLOT_ID::DRESS);
    EXPECT_EQ(CatalogSO::SlotName(SLOT_ID::BACKGROUND), "DRESS");
    EXPECT_EQ(CatalogSO::SlotName(SLOT_ID::ITEM_MODEL), "WINGS");
    // Names match by exact case, and an unknown one gives no value instead of a default slot.
    EXPECT_EQ(CatalogSO::SlotFromName("upper"), std::nullopt);
    EXPECT_EQ(ItemSO::LockFromName("BONUS"), LOCK_TYPE::BONUS);
    EXPECT_EQ(static_cast<int>(LOCK_TYPE::ADS), 2);
    EXPECT_EQ(ItemSO::RenderFromName("GAME_OBJECT"), RENDER_TYPE::GAME_OBJECT);
    EXPECT_EQ(ItemSO::RenderFromName("Sprite"), std::nullopt);
}

TEST(ItemSO, NewAssetDefaults) {
    ItemSO item("Plain", {});
    EXPECT_EQ(item.ItemID(), 0);
    EXPECT_EQ(item.Catalog(), nullptr);
    EXPECT_EQ(item.Scale(), engine::Vector3::One());
    EXPECT_EQ(item.ItemColor(), engine::Color::White());
    EXPECT_EQ(item.RenderType(), RENDER_TYPE::SPRITE);
    EXPECT_EQ(item.LockType(), LOCK_TYPE::NONE);
    EXPECT_TRUE(item.IsNone());
    EXPECT_EQ(AttachmentInfo{}.Scale, engine::Vector3::One());
    CatalogSO hat("Hat", {.layerIndex = 50, .slotID = SLOT_ID::HAT});
    // The catalog's layer plus the item's offset: 50 + 2.
    EXPECT_EQ(ItemSO("Cap", {.catalog = &hat, .layerOffset = 2}).SortingOrder(), 52);
}

TEST(InstanceID, StablePositiveAndDistinct) {
    // Saved dolls hold these numbers across runs: a change here breaks every saved doll.
    EXPECT_EQ(InstanceID("Upper", 1), InstanceID("Upper", 1));
    EXPECT_EQ(InstanceID("", 0), 0x07C87886);     // FNV-1a of "#0"
    EXPECT_EQ(InstanceID("Upper", 1), 956033415); // of "Upper#1"
    EXPECT_NE(InstanceID("Upper", 1), InstanceID("Upper", 2));
    EXPECT_NE(InstanceID("Upper", 1), InstanceID("Lower", 1));
    // Negative ids are included, since the result must not go below zero for them either.
    for (int id = -5; id < 200; ++id)
        EXPECT_GE(InstanceID("Hair_front", id), 0);
    CatalogSO upper("Upper", {.slotID = SLOT_ID::UPPER});
    // The number comes from the catalog's name and the ItemID; the item's own name, Tee, plays no
    // part.
    EXPECT_EQ(InstanceID(ItemSO("Tee", {.itemID = 4, .catalog = &upper})), InstanceID("Upper", 4));
}

} // namespace
