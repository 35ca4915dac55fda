#pragma once
// The engine log: every line goes to stderr and, once a file is set, to <data dir>/vestiary.log.
#include <filesystem>
#include <functional>
#include <string_view>

namespace engine {

enum class LogLevel { Debug, Warning, Error };

namespace Debug {
void Log(std::string_view message);
void LogWarning(std::string_view message);
void LogError(std::string_view message);
void Write(LogLevel level, std::string_view message);

// Appends every later line to this file (created when missing). An empty path stops file output.
void SetLogFile(const std::filesystem::path& file);
// Quiets stderr output (tests and benchmarks); the file and the sink still receive every line.
void SetStderrEnabled(bool enabled);
// Observes every line (tests use it to assert on log lines); pass nullptr to remove.
void SetSink(std::function<void(LogLevel, std::string_view)> sink);
} // namespace Debug

} // namespace engine
