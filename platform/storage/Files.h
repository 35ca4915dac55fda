#pragma once
// Files under the data directory. Every write replaces the whole file atomically: a temporary sibling is
// written, flushed to disk and renamed over the old file, so a crash leaves the old file or the new one.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// The persistent data directory: --data-dir when given, else $XDG_DATA_HOME/vestiary, else
// ~/.local/share/vestiary. Created on first use.
const std::filesystem::path& DataDirectory();
void SetDataDirectory(std::filesystem::path dir);

namespace Files {
// The whole file, or nullopt when it is absent or unreadable (never an exception).
std::optional<std::string> ReadAll(const std::filesystem::path& file);
// Atomic replace; creates missing parent folders. False (and an error log line) on failure, in which case
// the old file, if any, is untouched.
bool WriteAtomic(const std::filesystem::path& file, std::string_view bytes);
bool Exists(const std::filesystem::path& file);
} // namespace Files

} // namespace platform
