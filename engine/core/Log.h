#pragma once
// The engine log. Every line goes, with its level tag, to the sink and, once a file is set, to that file
// stamped with the local time; stderr shows only the lines at or above its level (warnings and errors
// unless the program asks for more).
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string_view>

namespace engine {

enum class LogLevel { Debug, Warning, Error };

// A log file that would grow past this many bytes is moved aside first (see SetLogFile).
inline constexpr std::uintmax_t LOG_ROTATE_BYTES = 1024 * 1024;

namespace Debug {
void Log(std::string_view message);
void LogWarning(std::string_view message);
void LogError(std::string_view message);
void Write(LogLevel level, std::string_view message);

// Appends every later line to this file (created when missing). Before a line would take the file past
// rotateAtBytes, the file becomes "<file>.1" (replacing the one kept before) and a fresh file starts, so
// the log never holds more than two files. An empty path stops file output.
void SetLogFile(const std::filesystem::path& file, std::uintmax_t rotateAtBytes = LOG_ROTATE_BYTES);
// Writes one line to the file only, stamped with the date and time but without a level: the line that
// opens a launch.
void WriteFileHeader(std::string_view line);
// The lowest level that stderr shows (Warning at start); the file and the sink receive every line.
void SetStderrLevel(LogLevel lowest);
// Quiets stderr output (tests and benchmarks); the file and the sink still receive every line.
void SetStderrEnabled(bool enabled);
// Observes every line (tests use it to assert on log lines); pass nullptr to remove.
void SetSink(std::function<void(LogLevel, std::string_view)> sink);
} // namespace Debug

} // namespace engine
