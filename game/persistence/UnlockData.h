#pragma once
// The unlock record of one catalog, stored as a string under Configs::PREFIX_DATA_UNLOCK + the catalog's
// asset name: {"Data":[3,7,12]}, the ItemID of each unlocked item in unlock order (an id may repeat).
#include <string>
#include <string_view>
#include <vector>

namespace Vestiary {

struct UnlockData {
    std::vector<int> Data;
};

// A text of 2 characters or fewer ("{}", "") is an empty record without parsing. A text that does not
// parse, or has no "Data" array, reads as empty; elements that are not 32-bit integers are left out.
UnlockData ReadUnlockData(std::string_view text);
std::string WriteUnlockData(const UnlockData& record);

} // namespace Vestiary
