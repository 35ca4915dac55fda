/*
 * Chooses the folder that holds the program's data, and reads, replaces and cleans up files there
 * or at another given path. A write goes through folder creation, a uniquely named temporary, a
 * flush, the rename and a flush of the folder; a failing step ends it with one error line. The
 * cleanup recognises leftovers by the names the writer gives them, so the two must change
 * together. The chosen folder is shared state without a lock, while the two hooks are atomics.
 */
#include "platform/storage/Files.h"

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"

namespace fs = std::filesystem;

namespace platform {
namespace {

std::optional<fs::path> g_dataDirectory;
std::atomic<Files::BeforeRenameHook> g_beforeRename{nullptr};
std::atomic<Files::FolderSyncHook> g_folderSync{nullptr};

std::string ErrnoText(int error) {
    return std::strerror(error);
}

// With XDG_DATA_HOME=/data the result is /data/vestiary; with a value of data, or an empty one,
// the first character is not a slash and the home folder is used.
fs::path DefaultDataDirectory() {
    // Relative values of XDG_DATA_HOME are invalid by the XDG rule and must be ignored.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg == '/') return fs::path(xdg) / "vestiary";
    return HomeDirectory() / ".local" / "share" / "vestiary";
}

void CreateDirectory(const fs::path& dir) {
    std::error_code error;
    fs::create_directories(dir, error);
    if (error)
        engine::Debug::LogError("Cannot create the data directory " + dir.string() + ": " + error.message());
}

// write may take fewer bytes than offered: if 4 of 10 go out, the view shrinks to the last 6 and
// the loop goes on. A call interrupted by a signal before it wrote anything is repeated.
bool WriteWhole(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        bytes.remove_prefix(static_cast<size_t>(written));
    }
    return true;
}

// A name no other writer uses at the same moment, in the same folder so the rename stays atomic.
int CreateTemporary(const fs::path& file, fs::path& temporary) {
    // The process id separates processes and this shared counter separates threads, giving names
    // such as a.json.tmp-4242-0. O_EXCL refuses a name that already exists, and the next number is
    // tried.
    static std::atomic<unsigned> counter{0};
    for (int attempt = 0; attempt < 100; ++attempt) {
        temporary = file;
        temporary += ".tmp-" + std::to_string(getpid()) + "-" + std::to_string(counter++);
        int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    errno = EEXIST;
    return -1;
}

// Without this the rename itself (or a new folder's entry) may not survive a power loss.
bool SyncDirectory(const fs::path& dir, std::string& why) {
    // A bare file name has an empty parent path, which open would reject; it stands for the
    // working directory.
    const fs::path target = dir.empty() ? fs::path(".") : dir;
    if (Files::FolderSyncHook hook = g_folderSync.load(); hook && !hook(target)) {
        why = "cannot flush the folder " + target.string() + ": interrupted";
        return false;
    }
    int fd = ::open(target.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    const bool synced = fd >= 0 && ::fsync(fd) == 0;
    if (!synced) why = "cannot flush the folder " + target.string() + ": " + ErrnoText(errno);
    if (fd >= 0) ::close(fd);
    return synced;
}

// Like create_directories, but every folder made here is flushed into its parent.
bool CreateFolders(const fs::path& folder, std::string& why) {
    std::error_code error;
    if (folder.empty() || fs::is_directory(folder, error)) return true;
    const fs::path parent = folder.parent_path();
    // Works from the top down: for a/b/c with only a present, a/b is made and a flushed, then
    // a/b/c is made and a/b flushed. The root is its own parent, which ends the recursion.
    if (parent != folder && !CreateFolders(parent, why)) return false;
    if (::mkdir(folder.c_str(), 0777) != 0) {
        if (errno == EEXIST && fs::is_directory(folder, error)) return true; // made by another writer
        why = "cannot create the folder " + folder.string() + ": " + ErrnoText(errno);
        return false;
    }
    return SyncDirectory(parent, why);
}

std::string Megabytes(std::uintmax_t bytes) {
    return std::to_string(bytes / (1024 * 1024)) + " MB";
}

} // namespace

fs::path HomeDirectory() {
    if (const char* home = std::getenv("HOME"); home && *home) return home;
    if (const passwd* entry = getpwuid(getuid()); entry && entry->pw_dir) return entry->pw_dir;
    return fs::current_path();
}

// The reference points into g_dataDirectory, so it must not be kept across a call to
// SetDataDirectory.
const fs::path& DataDirectory() {
    if (!g_dataDirectory) {
        g_dataDirectory = DefaultDataDirectory();
        CreateDirectory(*g_dataDirectory);
    }
    return *g_dataDirectory;
}

void SetDataDirectory(fs::path dir) {
    if (dir.empty()) {
        g_dataDirectory.reset();
        return;
    }
    g_dataDirectory = std::move(dir);
    CreateDirectory(*g_dataDirectory);
}

namespace {
// A reset at this stage clears the choice, so the next DataDirectory call works out the default
// afresh.
[[maybe_unused]] const bool g_resetRegistered =
    engine::ProcessState::Register(engine::ResetStage::DataDirectory, [] { SetDataDirectory({}); });
} // namespace

namespace Files {

std::optional<std::string> ReadAll(const fs::path& file, std::size_t maxBytes) {
    auto refuse = [&](const std::string& why) -> std::optional<std::string> {
        engine::Debug::LogWarning("Cannot read " + file.string() + ": " + why);
        return std::nullopt;
    };
    auto tooLarge = [&](std::uintmax_t size) {
        return refuse("it holds " +
                      (size >= 1024 * 1024 ? Megabytes(size) : std::to_string(size) + " bytes") +
                      ", more than the " + Megabytes(maxBytes) + " any file of its kind may hold");
    };
    // Opening a FIFO would wait for a writer for ever, and a device may do anything: look before opening.
    struct stat info {};
    if (::stat(file.c_str(), &info) != 0) {
        // An absent file is an ordinary answer and gets no warning. ENOTDIR means a parent in the
        // path is not a folder, so the file cannot exist either.
        if (errno == ENOENT || errno == ENOTDIR) return std::nullopt;
        return refuse(ErrnoText(errno));
    }
    if (!S_ISREG(info.st_mode)) return refuse("not a regular file");
    if (static_cast<std::uintmax_t>(info.st_size) > maxBytes) return tooLarge(info.st_size);
    // Non-blocking in case the name was swapped for a FIFO since the look; checked again once open.
    int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) return refuse(ErrnoText(errno));
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return refuse("not a regular file");
    }
    std::string contents;
    contents.reserve(static_cast<size_t>(info.st_size));
    char buffer[64 * 1024];
    int error = 0;
    // Reads to the end of the file, whatever size was reported. The limit is tested after each
    // append, so contents passes it by at most one buffer; a file of exactly maxBytes is accepted.
    while (true) {
        ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) error = errno;
        if (got <= 0) break;
        contents.append(buffer, static_cast<size_t>(got));
        if (contents.size() > maxBytes) break; // it grew while being read
    }
    ::close(fd);
    if (error != 0) return refuse(ErrnoText(error));
    if (contents.size() > maxBytes) return tooLarge(contents.size());
    return contents;
}

bool WriteAtomic(const fs::path& file, std::string_view bytes) {
    // An empty temporary path means there is nothing to remove: it was not made yet, or the rename
    // has already taken it.
    auto fail = [&](const fs::path& temporary, const std::string& why) {
        if (!temporary.empty()) ::unlink(temporary.c_str());
        engine::Debug::LogError("Cannot write " + file.string() + ": " + why);
        return false;
    };
    const fs::path folder = file.parent_path();
    std::string why;
    if (!CreateFolders(folder, why)) return fail({}, why);
    fs::path temporary;
    int fd = CreateTemporary(file, temporary);
    if (fd < 0) return fail({}, ErrnoText(errno));
    // The bytes must reach the disk before the rename, or a power loss could leave the final name
    // on a file with missing contents.
    bool written = WriteWhole(fd, bytes) && ::fsync(fd) == 0;
    int error = errno;
    // close can report a write error too, but it counts only if nothing failed earlier, so the log
    // shows the first cause.
    if (::close(fd) != 0 && written) {
        written = false;
        error = errno;
    }
    if (!written) return fail(temporary, ErrnoText(error));
    if (BeforeRenameHook hook = g_beforeRename.load(); hook && !hook(temporary))
        return fail(temporary, "interrupted before the rename");
    if (::rename(temporary.c_str(), file.c_str()) != 0) return fail(temporary, ErrnoText(errno));
    // The new file is whole either way; the caller must still learn that a power loss could undo it.
    if (!SyncDirectory(folder, why)) return fail({}, "replaced, but " + why);
    return true;
}

bool Exists(const fs::path& file) {
    std::error_code error;
    return fs::exists(file, error);
}

int RemoveStaleTemporaries(const fs::path& folder) {
    std::error_code error;
    fs::recursive_directory_iterator entries(folder.empty() ? fs::path(".") : folder, error);
    if (error) return 0;
    int removed = 0;
    for (auto end = fs::recursive_directory_iterator(); entries != end; entries.increment(error)) {
        if (error) break;
        const fs::directory_entry& entry = *entries;
        if (!entry.is_regular_file(error)) continue;
        // "<file>.tmp-<pid>-<n>": a writer that still runs may be between its write and its rename.
        const std::string name = entry.path().filename().string();
        // For save.json.tmp-4242-7 the mark is at 9, rest is 4242-7 and dash is 4; atol stops at
        // the dash and gives 4242. A name with nothing before the mark, or with a number missing,
        // is left alone.
        const std::size_t mark = name.rfind(".tmp-");
        if (mark == std::string::npos || mark == 0) continue;
        const std::string rest = name.substr(mark + 5);
        const std::size_t dash = rest.find('-');
        if (dash == std::string::npos || dash == 0 || dash + 1 == rest.size() ||
            rest.find_first_not_of("0123456789-") != std::string::npos)
            continue;
        const pid_t writer = static_cast<pid_t>(std::atol(rest.c_str()));
        // Signal 0 sends nothing and only asks whether the process exists. ESRCH alone proves it
        // gone; EPERM means it runs under another user. This process's own files stay because
        // another thread may be writing one, and ids of 0 or less are skipped because kill would
        // take them as process groups.
        if (writer <= 0 || writer == getpid() || ::kill(writer, 0) == 0 || errno != ESRCH) continue;
        if (fs::remove(entry.path(), error)) ++removed;
    }
    if (removed > 0)
        engine::Debug::Log("Removed " + std::to_string(removed) + " unfinished writes under " +
                           folder.string());
    return removed;
}

std::optional<fs::path> DataPath(std::string_view relative) {
    fs::path result = DataDirectory();
    bool any = false;
    // relative_path drops the root first: an absolute part given to /= would replace the data
    // directory instead of extending it.
    for (const fs::path& part : fs::path(relative).relative_path()) {
        if (part == "." || part.empty()) continue;
        // Refused wherever it stands, so a/../b fails although it would end up inside.
        if (part == "..") {
            engine::Debug::LogWarning("Refused a data file name that leaves the data directory: " +
                                      std::string(relative));
            return std::nullopt;
        }
        result /= part;
        any = true;
    }
    // Names such as / or ./ leave no part, and the result would be the data directory itself.
    if (!any) {
        engine::Debug::LogWarning("Refused an empty data file name: \"" + std::string(relative) + "\"");
        return std::nullopt;
    }
    return result;
}

void SetBeforeRenameHook(BeforeRenameHook hook) {
    g_beforeRename = hook;
}

void SetFolderSyncHook(FolderSyncHook hook) {
    g_folderSync = hook;
}

} // namespace Files
} // namespace platform
