/*
 * Turns an authored catalog file into a CatalogSO and translates slot names to numbers and back.
 * Read pulls each field through the reader into a Definition, passing SlotFromName as the parser
 * for the slot, and the constructor moves the result into the members. Both slot lookups scan the
 * same table, one by name and one by number, so a new slot needs an entry there to be readable
 * from files and printable.
 */
#include "game/core/CatalogSO.h"

#include <array>
#include <utility>

#include "engine/assets/Assets.h"
#include "game/core/AssetFields.h"

namespace Vestiary {

namespace {

struct SlotNameEntry {
    std::string_view name;
    SLOT_ID slot;
};

// Declaration order; the aliases come after the names the dress-up side reads, so SlotName finds those.
constexpr std::array<SlotNameEntry, 26> SLOT_NAMES{{
    {"DEFAULT", SLOT_ID::DEFAULT},
    {"HAIR_FRONT", SLOT_ID::HAIR_FRONT},
    {"HAIR_BACK", SLOT_ID::HAIR_BACK},
    {"EYES", SLOT_ID::EYES},
    {"EYE_BROW", SLOT_ID::EYE_BROW},
    {"LIP", SLOT_ID::LIP},
    {"HAT", SLOT_ID::HAT},
    {"NECK", SLOT_ID::NECK},
    {"HEAD_EXTRA", SLOT_ID::HEAD_EXTRA},
    {"UPPER", SLOT_ID::UPPER},
    {"INNER_UPPER", SLOT_ID::INNER_UPPER},
    {"LOWER", SLOT_ID::LOWER},
    {"INNER_LOWER", SLOT_ID::INNER_LOWER},
    {"JACKET", SLOT_ID::JACKET},
    {"SHOE", SLOT_ID::SHOE},
    {"SOCK", SLOT_ID::SOCK},
    {"BACK", SLOT_ID::BACK},
    {"BODY_EXTRA", SLOT_ID::BODY_EXTRA},
    {"WINGS", SLOT_ID::WINGS},
    {"DRESS", SLOT_ID::DRESS},
    {"ITEM_MODEL", SLOT_ID::ITEM_MODEL},
    {"BACKGROUND", SLOT_ID::BACKGROUND},
    {"ALPHABET", SLOT_ID::ALPHABET},
    {"BOX_CHAT", SLOT_ID::BOX_CHAT},
    {"STICKER", SLOT_ID::STICKER},
    {"SKIN", SLOT_ID::SKIN},
}};

} // namespace

CatalogSO::CatalogSO(std::string assetName, Definition definition)
    : _name(std::move(assetName)), _catalogID(definition.catalogID),
      _catalogName(std::move(definition.catalogName)), _layerIndex(definition.layerIndex),
      _slotID(definition.slotID), _preview(std::move(definition.preview)) {}

CatalogSO CatalogSO::Read(const AssetFields& fields) {
    fields.ReportUnknown({"_catalogID", "_catalogName", "_layerIndex", "_slotID", "_preview"});
    Definition d;
    d.catalogID = fields.Int("_catalogID", 0);
    d.catalogName = fields.String("_catalogName");
    d.layerIndex = fields.Int("_layerIndex", 0);
    // A missing or unknown slot leaves DEFAULT; only the unknown one is reported.
    d.slotID = fields.Enum("_slotID", SLOT_ID::DEFAULT, SlotFromName, "slot");
    d.preview = fields.String("_preview");
    return CatalogSO(engine::Assets::AssetName(fields.Asset()), std::move(d));
}

// The match is exact and case-sensitive: "HAT" gives 6, "hat" gives nullopt.
std::optional<SLOT_ID> CatalogSO::SlotFromName(std::string_view name) {
    for (const auto& entry : SLOT_NAMES)
        if (entry.name == name) return entry.slot;
    return std::nullopt;
}

// The first entry with the number wins, so an alias does not survive a round trip: "BACKGROUND"
// reads as 19, which is printed as "DRESS".
std::string_view CatalogSO::SlotName(SLOT_ID slot) {
    for (const auto& entry : SLOT_NAMES)
        if (entry.slot == slot) return entry.name;
    return "?";
}

} // namespace Vestiary
