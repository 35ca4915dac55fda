#pragma once
// DollData: the authored description of the doll (Data/Doll/Doll.json): its body and default-hand
// pictures and sorting orders, the names of its four default items and default skin, and the dress-up
// tabs in order (catalog asset names).
#include <optional>
#include <string>
#include <vector>

#include "game/core/AssetProblem.h"

namespace Vestiary {

struct DollData {
    static constexpr const char* ASSET_PATH = "Data/Doll/Doll.json";

    std::string body; // picture asset paths
    std::string hand;
    int bodyLayer = 10;
    int handLayer = 28;
    std::string bra; // item asset names
    std::string underwear;
    std::string eyesDefault;
    std::string hairDefault;
    std::string skinDefault;
    std::vector<std::string> tabs; // catalog asset names in tab order

    // Reads Data/Doll/Doll.json from the asset store; problems are appended (nullopt when the file is
    // missing or not a JSON object). Names are not resolved here.
    static std::optional<DollData> Load(AssetProblems& problems);
};

} // namespace Vestiary
