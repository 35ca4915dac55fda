#pragma once
// CatalogSO: one category of wearable items, shown as one tab and bound to one slot of the doll.
// Catalogs are authored data, immutable at run time; everything that uses one holds a plain pointer to
// it, owned by the ItemDatabase (or by the test that made it) for the whole run.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Vestiary {

class AssetFields;

class CatalogSO {
public:
    // Slot numbers index the doll's slot transforms and key its caches, so they are fixed. Two pairs share
    // a number: the dress-up side reads 18 as WINGS and 19 as DRESS, the home side 18 as ITEM_MODEL.
    enum class SLOT_ID : std::int32_t {
        DEFAULT = 0,
        HAIR_FRONT = 1,
        HAIR_BACK = 2,
        EYES = 3,
        EYE_BROW = 4,
        LIP = 5,
        HAT = 6,
        NECK = 7,
        HEAD_EXTRA = 8,
        UPPER = 9,
        INNER_UPPER = 10,
        LOWER = 11,
        INNER_LOWER = 12,
        JACKET = 13,
        SHOE = 14,
        SOCK = 15,
        BACK = 16,
        BODY_EXTRA = 17,
        WINGS = 18,
        DRESS = 19,
        ITEM_MODEL = 18,
        BACKGROUND = 19,
        ALPHABET = 20,
        BOX_CHAT = 21,
        STICKER = 22,
        SKIN = 23,
    };
    static constexpr int SLOT_COUNT = 24; // DEFAULT..SKIN

    // The authored fields; a default Definition is what a newly made asset carries.
    struct Definition {
        std::int32_t catalogID = 0;
        std::string catalogName{};
        std::int32_t layerIndex = 0;
        SLOT_ID slotID = SLOT_ID::DEFAULT;
        std::string preview{}; // picture asset path of the tab icon
    };

    CatalogSO() = default;
    CatalogSO(std::string assetName, Definition definition);
    // A catalog from its authored file, named after it; faulty fields are reported through the reader and
    // keep their defaults.
    static CatalogSO Read(const AssetFields& fields);

    // The asset name (file name without ".json"): keys the unlock record and names the item folder.
    const std::string& Name() const { return _name; }
    std::int32_t CatalogID() const { return _catalogID; }
    const std::string& CatalogName() const { return _catalogName; }
    std::int32_t LayerIndex() const { return _layerIndex; }
    SLOT_ID SlotID() const { return _slotID; }
    const std::string& Preview() const { return _preview; }

    // Authored names, aliases included ("ITEM_MODEL" reads as 18). Unknown names give nullopt.
    static std::optional<SLOT_ID> SlotFromName(std::string_view name);
    // The dress-up reading of a value ("WINGS" for 18, "DRESS" for 19); "?" for a value outside the table.
    static std::string_view SlotName(SLOT_ID slot);

private:
    std::string _name;
    std::int32_t _catalogID = 0;
    std::string _catalogName;
    std::int32_t _layerIndex = 0;
    SLOT_ID _slotID = SLOT_ID::DEFAULT;
    std::string _preview;
};

using SLOT_ID = CatalogSO::SLOT_ID;

} // namespace Vestiary
