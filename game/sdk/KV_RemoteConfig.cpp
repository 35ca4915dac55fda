/*
 * Turns the defaults asset into a list of typed entries and looks them up by name. Load checks
 * each entry in turn, its name first and then its type, and reports a faulty one without giving up
 * on the rest. Find scans the resulting list, and DefaultNumber parses the default text both for
 * Load's check and for later readers.
 */
#include "game/sdk/KV_RemoteConfig.h"

#include <array>
#include <charconv>

#include "engine/assets/Assets.h"
#include "game/core/AssetFields.h"

namespace KelvaneSDK {
namespace {

struct TypeName {
    std::string_view name;
    DATA_TYPE type;
};
constexpr std::array<TypeName, 3> TYPE_NAMES{{
    {"NUMBER", DATA_TYPE::NUMBER},
    {"BOOLEAN", DATA_TYPE::BOOLEAN},
    {"STRING", DATA_TYPE::STRING},
}};

std::optional<DATA_TYPE> TypeFromName(std::string_view name) {
    for (const TypeName& entry : TYPE_NAMES)
        if (entry.name == name) return entry.type;
    return std::nullopt;
}

} // namespace

std::optional<int> RemoteConfigData::DefaultNumber() const {
    int value = 0;
    const char* end = DefaultValue.data() + DefaultValue.size();
    auto [stop, ec] = std::from_chars(DefaultValue.data(), end, value);
    // The whole text has to be used up: "30" gives 30 and "-5" gives -5, while "30s" stops early
    // and "99999999999" is out of range for int, so both give none.
    if (ec != std::errc() || stop != end || DefaultValue.empty()) return std::nullopt;
    return value;
}

std::optional<KV_RemoteConfig> KV_RemoteConfig::Load(std::string_view assetPath,
                                                     Vestiary::AssetProblems& problems) {
    const std::string path = std::string(assetPath) + ".json";
    // An absent asset is not added to problems; the caller only sees none.
    if (!engine::Assets::Exists(path)) return std::nullopt;
    auto fields = Vestiary::AssetFields::Load(path, problems);
    if (!fields) return std::nullopt;
    fields->ReportUnknown({"_data"});
    KV_RemoteConfig config;
    for (const Vestiary::AssetFields& entry : fields->Objects("_data")) {
        entry.ReportUnknown({"VariableName", "Type", "DefaultValue"});
        RemoteConfigData data;
        data.VariableName = entry.String("VariableName");
        if (data.VariableName.empty()) {
            entry.Report("VariableName", "is missing; the entry is left out");
            continue;
        }
        const std::string typeName = entry.String("Type");
        const std::optional<DATA_TYPE> type = TypeFromName(typeName);
        if (!type) {
            entry.Report("Type", "should be NUMBER, BOOLEAN or STRING, not \"" + typeName + "\"; left out");
            continue;
        }
        data.Type = *type;
        data.DefaultValue = entry.String("DefaultValue");
        // Only numbers are checked; a BOOLEAN default such as "yes" is accepted unreported and
        // reads as false.
        if (data.Type == DATA_TYPE::NUMBER && !data.DefaultNumber())
            entry.Report("DefaultValue",
                         "\"" + data.DefaultValue + "\" is not a decimal integer; it reads as 0");
        config._data.push_back(std::move(data));
    }
    return config;
}

// Load keeps repeated names, so later duplicates are never found. The pointer refers into _data
// and lasts only as long as this object.
const RemoteConfigData* KV_RemoteConfig::Find(std::string_view key) const {
    for (const RemoteConfigData& entry : _data)
        if (entry.VariableName == key) return &entry;
    return nullptr;
}

} // namespace KelvaneSDK
