#include "game/persistence/UnlockData.h"

#include "game/persistence/JsonInt.h"
#include "platform/storage/JsonFile.h"

namespace Vestiary {

UnlockData ReadUnlockData(std::string_view text) {
    UnlockData record;
    if (text.size() <= 2) return record;
    auto root = platform::Json::Parse(text, "an unlock record");
    if (!root || !root->is_object()) return record;
    auto data = root->find("Data");
    if (data == root->end() || !data->is_array()) return record;
    for (const auto& value : *data) {
        if (auto id = AsInt32(value)) record.Data.push_back(*id);
    }
    return record;
}

std::string WriteUnlockData(const UnlockData& record) {
    nlohmann::ordered_json root;
    root["Data"] = record.Data;
    return platform::Json::Compact(root);
}

} // namespace Vestiary
