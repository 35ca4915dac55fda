/*
 * Formats the SDK layer's log lines and sends them to the engine log by severity, with stateless
 * text conversions alongside.
 */
#include "game/sdk/KV_Utils.h"

#include <array>
#include <cctype>
#include <charconv>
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
    // Error, Assert and Exception land here, as would a number outside the enum.
    default:
        engine::Debug::LogError(line);
        break;
    }
}

bool KV_Utils::StringToBool(std::string_view text) {
    constexpr std::string_view TRUE_TEXT = "true";
    // Equal lengths keep the index below inside TRUE_TEXT; "TRUE" passes, "1" and " true" do not.
    if (text.size() != TRUE_TEXT.size()) return false;
    for (std::size_t i = 0; i < text.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[i])) != TRUE_TEXT[i]) return false;
    return true;
}

std::string KV_Utils::RevenueText(double revenue) {
    std::array<char, 32> text{};
    auto [end, ec] = std::to_chars(text.data(), text.data() + text.size(), revenue);
    return ec == std::errc() ? std::string(text.data(), end) : std::string("?");
}

std::string KV_Utils::MapText(const std::map<std::string, std::string>& values) {
    std::string text = "{";
    // Text longer than the opening brace means an entry is already there, so two entries give "{a:
    // 1, b: 2}" and an empty map "{}".
    for (const auto& [key, value] : values)
        text += (text.size() > 1 ? ", " : "") + key + ": " + value;
    return text + "}";
}

} // namespace KelvaneSDK
