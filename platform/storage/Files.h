#pragma once
// Files under the data directory. Every write replaces the whole file atomically: a temporary sibling is
// written, flushed to disk and renamed over the old file, and the folder is flushed too, so a crash or a
// power loss leaves the old file or the new one, never half of either.
#include <cstddef>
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
// The user's home: $HOME when set, else the password database's entry, else the working directory.
std::filesystem::path HomeDirectory();

namespace Files {
// Far above any file the game reads (stores, text table, settings, scripts), yet small enough that parsing
// one cannot take the memory of the device.
constexpr std::size_t MAX_DATA_FILE_BYTES = 4 * 1024 * 1024;
// Pictures: a screen-sized preview is about a megabyte.
constexpr std::size_t MAX_PICTURE_FILE_BYTES = 64 * 1024 * 1024;

// The whole file, or nullopt when it is absent or unreadable (never an exception). Only regular files are
// read: a FIFO, a device or a socket is refused before anything could block on it. A file larger than
// maxBytes is refused too, with one warning line.
std::optional<std::string> ReadAll(const std::filesystem::path& file,
                                   std::size_t maxBytes = MAX_DATA_FILE_BYTES);
// Atomic replace; creates missing parent folders (each new folder is flushed into its parent, so a power
// loss cannot take the folder and the file with it). False (and an error log line) on failure, in which
// case the old file, if any, is untouched and no temporary file is left behind. False also when the
// folder could not be flushed after the rename: the new file is in place, but may not survive a power loss.
bool WriteAtomic(const std::filesystem::path& file, std::string_view bytes);
bool Exists(const std::filesystem::path& file);
// Removes the temporary files "<name>.tmp-<pid>-<n>" that writes under folder (and its subfolders) left
// behind when their process died mid-write (their writer's process no longer runs). Returns how many.
int RemoveStaleTemporaries(const std::filesystem::path& folder);

// DataDirectory() / relative, for names built from saved data ("/CaptureImage/x.png" included: leading
// slashes are taken as relative). Nullopt (and a warning) when the name is empty or would leave the data
// directory ("..", a root name).
std::optional<std::filesystem::path> DataPath(std::string_view relative);

// Tests only: called with the temporary file after it is written and flushed, just before the rename.
// Returning false makes WriteAtomic fail there, as a crash at that moment would. nullptr removes it.
using BeforeRenameHook = bool (*)(const std::filesystem::path& temporary);
void SetBeforeRenameHook(BeforeRenameHook hook);
// Tests only: called with every folder WriteAtomic is about to flush; returning false fails that flush,
// as a device that reports an I/O error would. nullptr removes it.
using FolderSyncHook = bool (*)(const std::filesystem::path& folder);
void SetFolderSyncHook(FolderSyncHook hook);
} // namespace Files

} // namespace platform
