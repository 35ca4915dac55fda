#pragma once
// JSON text and files on nlohmann ordered_json, which keeps keys in the order they were written.
// Heavy header: include it from .cpp files only.
#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace platform::Json {

// The parsed value, or nullopt and an error line naming source (a file name or what the text is) and the
// place of the fault. Never throws.
std::optional<nlohmann::ordered_json> Parse(std::string_view text, std::string_view source);

// Nullopt when the file is absent (no log line) or not valid JSON (an error line).
std::optional<nlohmann::ordered_json> ReadFile(const std::filesystem::path& file);

// Compact text, no whitespace; invalid UTF-8 in strings is replaced rather than thrown on.
std::string Compact(const nlohmann::ordered_json& value);

// Compact text, replaced atomically (Files::WriteAtomic). False on failure, the old file kept.
bool WriteFile(const std::filesystem::path& file, const nlohmann::ordered_json& value);

} // namespace platform::Json
