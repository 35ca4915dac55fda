#pragma once
// The number that names an item definition in a saved doll ("instanceID"). It depends only on the pair
// that names an item across runs, so it is the same in every run and every build:
// 32-bit FNV-1a of "<catalog asset name>#<ItemID>" with the top bit cleared (never negative).
// Two different pairs may in principle give one number; the item database reports that at load.
#include <cstdint>
#include <string_view>

namespace Vestiary {

class ItemSO;

std::int32_t InstanceID(std::string_view catalogAssetName, std::int32_t itemID);
// The item's pair; an item without a catalog counts as catalog "".
std::int32_t InstanceID(const ItemSO& item);

} // namespace Vestiary
