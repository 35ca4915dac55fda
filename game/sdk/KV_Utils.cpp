#include "game/sdk/KV_Utils.h"

#include <cctype>
#include <string>

#include "engine/core/Log.h"

namespace KelvaneSDK {

void KV_Utils::Log(std::string_view message, LogType type) {
    const std::string line = std::string(PREFIX) + std::string(message);
    switch (type) {
    case LogType::Warning:
        engine::Debug::LogWarning(line);
        break;
    case LogType::Log:
        engine::Debug::Log(line);
        break;
    default:
        engine::Debug::LogError(line);
        break;
    }
}

bool KV_Utils::StringToBool(std::string_view text) {
    constexpr std::string_view TRUE_TEXT = "true";
    if (text.size() != TRUE_TEXT.size()) return false;
    for (std::size_t i = 0; i < text.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[i])) != TRUE_TEXT[i]) return false;
    return true;
}

} // namespace KelvaneSDK
