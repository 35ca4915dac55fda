/*
 * Converts an unlock record between its stored JSON text and a list of ids. Reading tests length,
 * then syntax, then shape, and gives an empty record at the first failure, while a bad element
 * costs only itself. Writing produces the same one-key object that reading looks for.
 */
#include "game/persistence/UnlockData.h"

#include "engine/core/Log.h"
#include "game/persistence/JsonInt.h"
#include "platform/storage/JsonFile.h"

namespace Vestiary {

UnlockData ReadUnlockData(std::string_view text) {
    UnlockData record;
    if (text.size() <= 2) return record;
    auto refuse = [&](const std::string& why) {
        engine::Debug::LogWarning("An unlock record " + why + "; read as nothing unlocked");
        return UnlockData{};
    };
    if (text.size() > MAX_UNLOCK_RECORD_BYTES)
        return refuse("of " + std::to_string(text.size()) + " bytes is longer than any record can grow");
    auto root = platform::Json::Parse(text, "an unlock record"); // logs its own line
    if (!root) return record;
    auto data = root->is_object() ? root->find("Data") : root->end();
    // The order of the tests matters: data is dereferenced only once it is known not to be end().
    if (!root->is_object() || data == root->end() || !data->is_array()) return refuse("has no Data list");
    std::size_t skipped = 0;
    for (const auto& value : *data) {
        // For example [3,"x",7] reads as 3 and 7 with skipped at 1.
        if (auto id = AsInt32(value))
            record.Data.push_back(*id);
        else
            ++skipped;
    }
    if (skipped > 0)
        engine::Debug::LogWarning("An unlock record holds " + std::to_string(skipped) +
                                  " values that are no item id; they are left out");
    return record;
}

std::string WriteUnlockData(const UnlockData& record) {
    nlohmann::ordered_json root;
    root["Data"] = record.Data;
    return platform::Json::Compact(root);
}

} // namespace Vestiary
