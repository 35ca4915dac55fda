/*
 * Turns the JSON text table into a LanguageList. ParseLanguageList checks the root and gives up
 * only there; ReadEntry then converts each entry and always returns one, logging a warning for
 * what it had to replace or ignore. Localization looks texts up by index, so both keep positions
 * intact.
 */
#include "game/localization/LanguageList.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

namespace {

constexpr std::size_t LANGUAGE_COLUMNS = 2;

std::string Where(std::string_view source, std::size_t position) {
    return std::string(source) + ": text " + std::to_string(position);
}

MultipleLang ReadEntry(const nlohmann::json& entry, std::string_view source, std::size_t position) {
    MultipleLang lang;
    // The position is stored whatever the entry says: an entry at index 3 authored as 5 gets 3 and
    // a warning.
    lang.textId = static_cast<int>(position);
    if (!entry.is_object()) {
        engine::Debug::LogWarning(Where(source, position) + " is not an object; it has no texts");
        return lang;
    }
    if (auto id = entry.find("textId"); id != entry.end()) {
        // Only an integer is compared; a textId of another type, such as "3", passes without a
        // warning.
        if (id->is_number_integer() && id->get<long long>() != static_cast<long long>(position))
            engine::Debug::LogWarning(Where(source, position) + " is authored as textId " + id->dump() +
                                      "; its position is its id");
    }
    auto strings = entry.find("stringData");
    if (strings == entry.end() || !strings->is_array()) {
        engine::Debug::LogWarning(Where(source, position) + " has no stringData array");
        return lang;
    }
    for (const nlohmann::json& value : *strings) {
        if (value.is_string()) {
            lang.stringData.push_back(value.get<std::string>());
        } else {
            engine::Debug::LogWarning(Where(source, position) +
                                      " has a value that is not a text; it reads as \"\"");
            // The empty text holds the column: [5, "B"] becomes {"", "B"}, whereas skipping the 5
            // would move "B" into the default column.
            lang.stringData.emplace_back();
        }
    }
    // A short entry is kept, since GetStr falls back to the first text when the Russian one is
    // absent.
    if (lang.stringData.size() < LANGUAGE_COLUMNS)
        engine::Debug::LogWarning(Where(source, position) + " has " + std::to_string(lang.stringData.size()) +
                                  " of the 2 language columns");
    return lang;
}

} // namespace

std::optional<LanguageList> ParseLanguageList(std::string_view text, std::string_view source) {
    // With exceptions turned off by the last argument, bad JSON comes back as a discarded value,
    // tested next.
    const nlohmann::json root = nlohmann::json::parse(text, nullptr, false);
    if (root.is_discarded()) {
        engine::Debug::LogError(std::string(source) + ": the text table is not valid JSON");
        return std::nullopt;
    }
    const auto data = root.find("languageData"); // end() for a root that is not an object
    if (data == root.end() || !data->is_array()) {
        engine::Debug::LogError(std::string(source) + ": the text table has no languageData array");
        return std::nullopt;
    }
    LanguageList list;
    list.languageData.reserve(data->size());
    for (std::size_t position = 0; position < data->size(); ++position)
        list.languageData.push_back(ReadEntry((*data)[position], source, position));
    return list;
}
