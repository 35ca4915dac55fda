#include "platform/services/ServiceLog.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <nlohmann/json.hpp>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/core/Log.h"
#include "platform/storage/Files.h"

namespace platform::ServiceLog {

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
    const int fd = ::open(file->c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (fd < 0) {
        engine::Debug::LogError("Cannot open " + file->string() + " to append: " + std::strerror(errno));
        return false;
    }
    // O_APPEND places each write at the end; a short write continues where it stopped. When the rest cannot
    // be written (a full disk), the part that was is cut off again: the next append must start a line of its
    // own, not finish this one.
    struct stat info {};
    const bool sized = ::fstat(fd, &info) == 0;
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
            ::close(fd);
            return false;
        }
        written += static_cast<std::size_t>(n);
    }
    ::close(fd);
    return true;
}

} // namespace platform::ServiceLog
