#pragma once
// One authoring problem found while loading or checking the authored data.
#include <string>
#include <vector>

namespace Vestiary {

struct AssetProblem {
    std::string asset; // asset path of the file ("Data/ItemData/Upper/Upper_01_tshirt.json")
    std::string field; // "_conflict[1]", "_attachment[0].ItemData"; empty for the file as a whole
    std::string message;

    // "<asset>: <field>: <message>" (the field part only when there is one).
    std::string Line() const { return asset + ": " + (field.empty() ? "" : field + ": ") + message; }
};

using AssetProblems = std::vector<AssetProblem>;

} // namespace Vestiary
