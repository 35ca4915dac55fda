#pragma once
// The SDK layer's log and small conversions. Every SDK log line starts with "====> Kelvane SDK: ".
#include <map>
#include <string>
#include <string_view>

namespace KelvaneSDK {

// The engine's log types, by their numbers.
enum class LogType { Error = 0, Assert = 1, Warning = 2, Log = 3, Exception = 4 };

struct KV_Utils {
    static constexpr std::string_view PREFIX = "====> Kelvane SDK: ";

    // Warning as a warning, Log as a debug line, every other type as an error.
    static void Log(std::string_view message, LogType type = LogType::Log);

    static bool IntToBool(int value) { return value == 1; }
    static int BoolToInt(bool value) { return value ? 1 : 0; }
    // True exactly when the text, lower-cased, is "true".
    static bool StringToBool(std::string_view text);

    // Revenue as the shortest text that reads back the same ("0.0125"); "?" when it cannot be written.
    static std::string RevenueText(double revenue);
    // "{key: value, ...}" in key order, as the revenue log lines show their extra parameters.
    static std::string MapText(const std::map<std::string, std::string>& values);
};

} // namespace KelvaneSDK
