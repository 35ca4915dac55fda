/*
 * Turns JSON text and files into values and back. Reading goes through Files::ReadAll and then
 * Parse; writing goes through Compact and then Files::WriteAtomic.
 */
#include "platform/storage/JsonFile.h"

#include "engine/core/Log.h"
#include "platform/storage/Files.h"

namespace platform::Json {

std::optional<nlohmann::ordered_json> Parse(std::string_view text, std::string_view source) {
    // The exception is caught right here because only it carries the byte position of the fault.
    try {
        return nlohmann::ordered_json::parse(text.begin(), text.end());
    } catch (const nlohmann::json::exception& error) {
        engine::Debug::LogError("Bad JSON in " + std::string(source) + ": " + error.what());
        return std::nullopt;
    }
}

std::optional<nlohmann::ordered_json> ReadFile(const std::filesystem::path& file) {
    std::optional<std::string> text = Files::ReadAll(file);
    // An empty file gets past this test, since its text is present but empty, and Parse then
    // rejects it with an error line.
    if (!text) return std::nullopt;
    return Parse(*text, file.string());
}

std::string Compact(const nlohmann::ordered_json& value) {
    // The false leaves non-ASCII characters as UTF-8 instead of escaping them.
    return value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

bool WriteFile(const std::filesystem::path& file, const nlohmann::ordered_json& value) {
    return Files::WriteAtomic(file, Compact(value));
}

} // namespace platform::Json
