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

std::string ErrnoText(int error) {
    return std::strerror(error);
}

fs::path HomeDirectory() {
    if (const char* home = std::getenv("HOME"); home && *home) return home;
    if (const passwd* entry = getpwuid(getuid()); entry && entry->pw_dir) return entry->pw_dir;
    return fs::current_path();
}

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

// Without this the rename itself may not survive a power loss.
void SyncDirectory(const fs::path& dir) {
    int fd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0 || ::fsync(fd) != 0)
        engine::Debug::LogWarning("Cannot flush the folder " + dir.string() + ": " + ErrnoText(errno));
    if (fd >= 0) ::close(fd);
}

} // namespace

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
[[maybe_unused]] const bool g_resetRegistered =
    engine::ProcessState::Register(engine::ResetStage::DataDirectory, [] { SetDataDirectory({}); });
} // namespace

namespace Files {

std::optional<std::string> ReadAll(const fs::path& file) {
    int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        if (errno != ENOENT && errno != ENOTDIR)
            engine::Debug::LogWarning("Cannot read " + file.string() + ": " + ErrnoText(errno));
        return std::nullopt;
    }
    std::string contents;
    struct stat info {};
    bool ok = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
    if (ok) contents.reserve(static_cast<size_t>(info.st_size));
    char buffer[64 * 1024];
    while (ok) {
        ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) {
            ok = got == 0;
            break;
        }
        contents.append(buffer, static_cast<size_t>(got));
    }
    int error = errno;
    ::close(fd);
    if (!ok) {
        engine::Debug::LogWarning("Cannot read " + file.string() + ": " +
                                  (S_ISREG(info.st_mode) ? ErrnoText(error) : "not a regular file"));
        return std::nullopt;
    }
    return contents;
}

bool WriteAtomic(const fs::path& file, std::string_view bytes) {
    auto fail = [&](const fs::path& temporary, const std::string& why) {
        if (!temporary.empty()) ::unlink(temporary.c_str());
        engine::Debug::LogError("Cannot write " + file.string() + ": " + why);
        return false;
    };
    const fs::path folder = file.parent_path();
    if (!folder.empty()) {
        std::error_code error;
        fs::create_directories(folder, error);
        if (error) return fail({}, error.message());
    }
    fs::path temporary;
    int fd = CreateTemporary(file, temporary);
    if (fd < 0) return fail({}, ErrnoText(errno));
    bool written = WriteWhole(fd, bytes) && ::fsync(fd) == 0;
    int error = errno;
    if (::close(fd) != 0 && written) {
        written = false;
        error = errno;
    }
    if (!written) return fail(temporary, ErrnoText(error));
    if (BeforeRenameHook hook = g_beforeRename.load(); hook && !hook(temporary))
        return fail(temporary, "interrupted before the rename");
    if (::rename(temporary.c_str(), file.c_str()) != 0) return fail(temporary, ErrnoText(errno));
    SyncDirectory(folder);
    return true;
}

bool Exists(const fs::path& file) {
    std::error_code error;
    return fs::exists(file, error);
}

int RemoveStaleTemporaries(const fs::path& file) {
    const std::string prefix = file.filename().string() + ".tmp-";
    std::error_code error;
    fs::directory_iterator entries(file.parent_path().empty() ? fs::path(".") : file.parent_path(), error);
    if (error) return 0;
    int removed = 0;
    for (const fs::directory_entry& entry : entries) {
        const std::string name = entry.path().filename().string();
        if (name.rfind(prefix, 0) != 0) continue;
        // "<file>.tmp-<pid>-<n>": a writer that still runs may be between its write and its rename.
        const std::string rest = name.substr(prefix.size());
        const pid_t writer = static_cast<pid_t>(std::atol(rest.c_str()));
        if (writer <= 0 || rest.find('-') == std::string::npos) continue;
        if (writer == getpid() || ::kill(writer, 0) == 0 || errno != ESRCH) continue;
        if (fs::remove(entry.path(), error)) ++removed;
    }
    if (removed > 0)
        engine::Debug::Log("Removed " + std::to_string(removed) + " unfinished writes of " + file.string());
    return removed;
}

std::optional<fs::path> DataPath(std::string_view relative) {
    fs::path result = DataDirectory();
    bool any = false;
    for (const fs::path& part : fs::path(relative).relative_path()) {
        if (part == "." || part.empty()) continue;
        if (part == "..") {
            engine::Debug::LogWarning("Refused a data file name that leaves the data directory: " +
                                      std::string(relative));
            return std::nullopt;
        }
        result /= part;
        any = true;
    }
    if (!any) {
        engine::Debug::LogWarning("Refused an empty data file name: \"" + std::string(relative) + "\"");
        return std::nullopt;
    }
    return result;
}

void SetBeforeRenameHook(BeforeRenameHook hook) {
    g_beforeRename = hook;
}

} // namespace Files
} // namespace platform
