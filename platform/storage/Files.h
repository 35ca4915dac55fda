#pragma once
// Files under the data directory. Every write replaces the whole file atomically: a temporary sibling is
// written, flushed to disk and renamed over the old file, and the folder is flushed too, so a crash or a
// power loss leaves the old file or the new one, never half of either.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// The persistent data directory: --data-dir when given, else $XDG_DATA_HOME/vestiary (an absolute
// $XDG_DATA_HOME only), else ~/.local/share/vestiary. Created on first use. Set it once at start-up,
// before any worker thread writes files; an empty path goes back to the default.
const std::filesystem::path& DataDirectory();
void SetDataDirectory(std::filesystem::path dir);

namespace Files {
// The whole file, or nullopt when it is absent or unreadable (never an exception).
std::optional<std::string> ReadAll(const std::filesystem::path& file);
// Atomic replace; creates missing parent folders. False (and an error log line) on failure, in which case
// the old file, if any, is untouched and no temporary file is left behind.
bool WriteAtomic(const std::filesystem::path& file, std::string_view bytes);
bool Exists(const std::filesystem::path& file);
// Removes the temporary siblings that writes of file left behind when their process died mid-write
// (their writer's process no longer runs). Returns how many were removed.
int RemoveStaleTemporaries(const std::filesystem::path& file);

// DataDirectory() / relative, for names built from saved data ("/CaptureImage/x.png" included: leading
// slashes are taken as relative). Nullopt (and a warning) when the name is empty or would leave the data
// directory ("..", a root name).
std::optional<std::filesystem::path> DataPath(std::string_view relative);

// Tests only: called with the temporary file after it is written and flushed, just before the rename.
// Returning false makes WriteAtomic fail there, as a crash at that moment would. nullptr removes it.
using BeforeRenameHook = bool (*)(const std::filesystem::path& temporary);
void SetBeforeRenameHook(BeforeRenameHook hook);
} // namespace Files

} // namespace platform
