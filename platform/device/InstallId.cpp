#include "platform/device/InstallId.h"

#include "engine/core/Log.h"
#include "platform/device/Device.h"
#include "platform/storage/Files.h"

namespace platform::Device {
namespace {

constexpr const char* FILE_NAME = "install-id";
constexpr std::size_t UUID_LENGTH = 36;

bool LooksLikeUuid(const std::string& text) {
    if (text.size() != UUID_LENGTH) return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        const bool dash = i == 8 || i == 13 || i == 18 || i == 23;
        if (dash ? c != '-' : !((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    }
    return true;
}

} // namespace

std::string InstallId() {
    const auto file = DataDirectory() / FILE_NAME;
    if (std::optional<std::string> stored = Files::ReadAll(file); stored && LooksLikeUuid(*stored))
        return *stored;
    // Absent on a first run; anything else there was damaged, and a new id is all a reader can use.
    std::string id = NewUuid();
    if (!Files::WriteAtomic(file, id))
        engine::Debug::LogWarning("Install id could not be stored; this run uses a passing one");
    return id;
}

} // namespace platform::Device
