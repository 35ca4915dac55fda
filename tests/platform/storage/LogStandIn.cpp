// Temporary: the engine log until engine/core lands.
#include <cstdio>
#include <functional>
#include <string>

#include "engine/core/Log.h"

namespace engine::Debug {
namespace {
// Empty until SetSink is called; passing nullptr empties it again.
std::function<void(LogLevel, std::string_view)> _sink;
}
void Write(LogLevel level, std::string_view message) {
    if (_sink) _sink(level, message);
    // The length goes in as the precision because a string_view need not end in a zero byte.
    std::fprintf(stderr, "%.*s\n", int(message.size()), message.data());
}
void Log(std::string_view message) {
    Write(LogLevel::Debug, message);
}
void LogWarning(std::string_view message) {
    Write(LogLevel::Warning, message);
}
void LogError(std::string_view message) {
    Write(LogLevel::Error, message);
}
// These two do nothing: lines reach stderr whatever is set here.
void SetLogFile(const std::filesystem::path&) {}
void SetStderrEnabled(bool) {}
void SetSink(std::function<void(LogLevel, std::string_view)> sink) {
    _sink = std::move(sink);
}
} // namespace engine::Debug
