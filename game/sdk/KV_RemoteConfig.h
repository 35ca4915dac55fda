#pragma once
// The remote-config defaults: an authored data asset listing every remote value the game reads, its type
// and the value readers get until a fetched one has been stored. Immutable once loaded.
//   {"_data": [{"VariableName": "ads_interval", "Type": "NUMBER", "DefaultValue": "30"}, ...]}
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/core/AssetProblem.h"

namespace KelvaneSDK {

enum class DATA_TYPE { NUMBER = 0, BOOLEAN = 1, STRING = 2 };

struct RemoteConfigData {
    std::string VariableName; // the remote key, and the preference key its value is stored under
    DATA_TYPE Type = DATA_TYPE::NUMBER;
    std::string DefaultValue; // a decimal integer, "true"/"false" in any case, or any text, by Type

    // DefaultValue as a decimal integer; nullopt when it is not one.
    std::optional<int> DefaultNumber() const;
};

class KV_RemoteConfig {
public:
    static constexpr std::string_view ASSET_PATH = "RemoteConfig/RemoteConfigData";

    // The asset at assetPath (".json" is added); nullopt when it is absent or not a JSON object. Faults of
    // single entries are added to problems: an entry without a name or with an unknown type is left out,
    // a NUMBER whose default is no decimal integer is kept (it reads as 0).
    static std::optional<KV_RemoteConfig> Load(std::string_view assetPath, Vestiary::AssetProblems& problems);

    const std::vector<RemoteConfigData>& Data() const { return _data; }
    // The first entry named key exactly, or none.
    const RemoteConfigData* Find(std::string_view key) const;

private:
    std::vector<RemoteConfigData> _data;
};

} // namespace KelvaneSDK
