/*
 * Load turns the JSON asset into nested lists whose positions are the keys, and LockOf finds a
 * picture's lock by those two positions. Name is not matched against anything, so the order in the
 * file decides which picture a lock belongs to.
 */
#include "game/home/ItemHomeSO.h"

#include <cstddef>

#include "engine/core/Log.h"
#include "game/core/AssetFields.h"

using Vestiary::AssetFields;
using Vestiary::ItemSO;
using Vestiary::LOCK_TYPE;

ItemHomeSO ItemHomeSO::Load(Vestiary::AssetProblems& problems) {
    const std::size_t before = problems.size();
    ItemHomeSO definitions;
    if (std::optional<AssetFields> fields = AssetFields::Load(ASSET_PATH, problems)) {
        fields->ReportUnknown({"Items"});
        for (const AssetFields& type : fields->Objects("Items")) {
            type.ReportUnknown({"Name", "Preview", "ItemsInHomes"});
            // The entry joins the list before its fields are read, so a type with a faulty field
            // still holds its place and the types after it keep their catalogID.
            TypeItem& entry = definitions.Items.emplace_back();
            entry.Name = type.String("Name");
            entry.Preview = type.String("Preview");
            for (const AssetFields& item : type.Objects("ItemsInHomes")) {
                item.ReportUnknown({"Lock_type"});
                entry.ItemsInHomes.push_back(
                    {item.Enum("Lock_type", LOCK_TYPE::NONE, ItemSO::LockFromName, "lock type")});
            }
        }
    }
    for (std::size_t i = before; i < problems.size(); ++i)
        engine::Debug::LogWarning("Assets: " + problems[i].Line());
    return definitions;
}

// With 4 types, catalogID 4 gives nullopt, and so does index 6 in a type of 6 entries. NONE is a
// different answer: the entry exists and sets no lock.
std::optional<LOCK_TYPE> ItemHomeSO::LockOf(int catalogID, int index) const {
    if (catalogID < 0 || index < 0 || static_cast<std::size_t>(catalogID) >= Items.size())
        return std::nullopt;
    const std::vector<ItemInHome>& entries = Items[static_cast<std::size_t>(catalogID)].ItemsInHomes;
    if (static_cast<std::size_t>(index) >= entries.size()) return std::nullopt;
    return entries[static_cast<std::size_t>(index)].Lock_type;
}
