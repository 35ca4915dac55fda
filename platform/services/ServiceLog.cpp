#include "platform/services/ServiceLog.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <mutex>
#include <nlohmann/json.hpp>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/core/Log.h"
#include "platform/storage/Files.h"

namespace platform::ServiceLog {

namespace {

// The files lines were last appended to, kept open: opening one for each line costs a path lookup, a
// permission check and a close, several times the write itself. A file is opened again once it has been
// removed or replaced (its link count is 0); a name in another data directory is another file.
struct OpenFile {
    std::string path;
    int fd = -1;
};
constexpr std::size_t KEPT_OPEN = 4;
std::mutex g_openMutex;
std::vector<OpenFile> g_open; // most recently used first

// An open descriptor for file and what fstat says of it now; -1 (with an error line) when it cannot be
// opened.
int Descriptor(const std::filesystem::path& file, struct stat& info, bool& sized) {
    auto found = std::find_if(g_open.begin(), g_open.end(),
                              [&](const OpenFile& f) { return f.path == file.native(); });
    if (found != g_open.end()) {
        std::rotate(g_open.begin(), found, found + 1);
        sized = ::fstat(g_open.front().fd, &info) == 0;
        if (sized && info.st_nlink > 0) return g_open.front().fd;
        ::close(g_open.front().fd);
        g_open.erase(g_open.begin());
    }
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (fd < 0) {
        engine::Debug::LogError("Cannot open " + file.string() + " to append: " + std::strerror(errno));
        return -1;
    }
    g_open.insert(g_open.begin(), OpenFile{file.native(), fd});
    if (g_open.size() > KEPT_OPEN) {
        ::close(g_open.back().fd);
        g_open.pop_back();
    }
    sized = ::fstat(fd, &info) == 0;
    return fd;
}

// After a failed write the file is opened afresh for the next line.
void Forget(int fd) {
    auto found = std::find_if(g_open.begin(), g_open.end(), [&](const OpenFile& f) { return f.fd == fd; });
    if (found == g_open.end()) return;
    ::close(fd);
    g_open.erase(found);
}

} // namespace

std::string Text(std::string_view text) {
    return nlohmann::json(std::string(text)).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::string Number(double value) {
    return nlohmann::json(value).dump();
}

std::string Number(std::int64_t value) {
    return std::to_string(value);
}

std::string Object(const std::vector<std::pair<std::string, std::string>>& members) {
    std::string out = "{";
    for (std::size_t i = 0; i < members.size(); ++i) {
        if (i > 0) out += ", ";
        out += Text(members[i].first) + ": " + members[i].second;
    }
    return out + "}";
}

bool AppendLine(std::string_view fileName, std::string_view line) {
    std::optional<std::filesystem::path> file = Files::DataPath(fileName);
    if (!file) return false;
    const std::string bytes = std::string(line) + "\n";
    std::lock_guard lock(g_openMutex);
    struct stat info {};
    bool sized = false;
    const int fd = Descriptor(*file, info, sized);
    if (fd < 0) return false;
    // O_APPEND places each write at the end; a short write continues where it stopped. When the rest cannot
    // be written (a full disk), the part that was is cut off again: the next append must start a line of its
    // own, not finish this one.
    std::size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            const int error = n < 0 ? errno : ENOSPC;
            if (written > 0 && (!sized || ::ftruncate(fd, info.st_size) != 0))
                engine::Debug::LogError("Cannot remove a partial line from " + file->string() + ": " +
                                        std::strerror(errno));
            engine::Debug::LogError("Cannot append to " + file->string() + ": " + std::strerror(error));
            Forget(fd);
            return false;
        }
        written += static_cast<std::size_t>(n);
    }
    return true;
}

} // namespace platform::ServiceLog
