#pragma once
// The unlock record of one catalog, stored as a string under Configs::PREFIX_DATA_UNLOCK + the catalog's
// asset name: {"Data":[3,7,12]}, the ItemID of each unlocked item in unlock order (an id may repeat).
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace Vestiary {

struct UnlockData {
    std::vector<int> Data;
};

// Far above any record play can make (a catalog of a hundred items unlocked a thousand times over).
constexpr std::size_t MAX_UNLOCK_RECORD_BYTES = 1024 * 1024;

// A text of 2 characters or fewer ("{}", "") is an empty record without parsing. A text that does not
// parse, has no "Data" array or is longer than MAX_UNLOCK_RECORD_BYTES reads as empty; elements that are
// not 32-bit integers are left out. Each of these faults logs one warning line.
UnlockData ReadUnlockData(std::string_view text);
std::string WriteUnlockData(const UnlockData& record);

} // namespace Vestiary
