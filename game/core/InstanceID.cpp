/*
 * Reduces an item's catalog name and ItemID to the number its saved dolls use; the overload taking
 * an item only picks that pair and delegates.
 */
#include "game/core/InstanceID.h"

#include <string>

#include "game/core/ItemSO.h"

namespace Vestiary {

std::int32_t InstanceID(std::string_view catalogAssetName, std::int32_t itemID) {
    std::string key(catalogAssetName);
    key += '#';
    key += std::to_string(itemID);
    std::uint32_t hash = 2166136261u;
    // Unsigned, so bytes above 127 do not sign-extend into the xor.
    for (unsigned char c : key) {
        hash ^= c;
        hash *= 16777619u;
    }
    return static_cast<std::int32_t>(hash & 0x7FFFFFFFu);
}

std::int32_t InstanceID(const ItemSO& item) {
    return InstanceID(item.Catalog() ? std::string_view(item.Catalog()->Name()) : std::string_view(),
                      item.ItemID());
}

} // namespace Vestiary
