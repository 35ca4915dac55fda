#include "engine/core/Log.h"

#include <chrono>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fstream>
#include <mutex>
#include <string>
#include <system_error>

namespace engine::Debug {

namespace {
// Worker threads of the platform layer may log too, so the outputs are guarded. The lock is recursive
// so that a sink which itself logs does not deadlock.
struct LogState {
    std::recursive_mutex mutex;
    std::filesystem::path path;
    std::ofstream file;
    std::uintmax_t fileBytes = 0; // what the open file holds
    std::uintmax_t rotateAtBytes = LOG_ROTATE_BYTES;
    LogLevel stderrLevel = LogLevel::Warning;
    bool stderrEnabled = true;
    std::function<void(LogLevel, std::string_view)> sink;
    // The date and time of day of the second the last line was written in, already formatted.
    std::time_t stampSecond = -1;
    char stampText[24] = "";
    std::size_t stampLength = 0;
};

LogState& State() {
    static LogState state;
    return state;
}

const char* LevelTag(LogLevel level) {
    switch (level) {
    case LogLevel::Debug:
        return "[Debug] ";
    case LogLevel::Warning:
        return "[Warning] ";
    case LogLevel::Error:
        return "[Error] ";
    }
    return "";
}

// "2026-12-24 19:05:46.123 ": the local wall-clock time, whatever the simulated game clock says. Called
// under the state's lock; the date and time of day are worked out once a second, the milliseconds for
// each line.
std::string TimeStamp(LogState& state) {
    using namespace std::chrono;
    const auto now = system_clock::now();
    const std::time_t seconds = system_clock::to_time_t(now);
    const auto millis = duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000;
    if (seconds != state.stampSecond) {
        std::tm local{};
        localtime_r(&seconds, &local);
        state.stampLength =
            std::strftime(state.stampText, sizeof state.stampText, "%Y-%m-%d %H:%M:%S", &local);
        state.stampSecond = seconds;
    }
    char text[32];
    std::memcpy(text, state.stampText, state.stampLength);
    std::snprintf(text + state.stampLength, sizeof text - state.stampLength, ".%03d ",
                  static_cast<int>(millis));
    return text;
}

void PrintToStderr(const std::string& line) {
    std::fwrite(line.data(), 1, line.size(), stderr);
    std::fflush(stderr);
}

void OpenFile(LogState& state) {
    std::error_code ec;
    state.fileBytes =
        std::filesystem::exists(state.path, ec) ? std::filesystem::file_size(state.path, ec) : 0;
    if (ec) state.fileBytes = 0;
    state.file.open(state.path, std::ios::out | std::ios::app | std::ios::binary);
    if (!state.file.is_open())
        PrintToStderr(std::string(LevelTag(LogLevel::Error)) + "Cannot open log file " + state.path.string() +
                      "\n");
}

// The file moves aside before it outgrows its limit, so a long session cannot fill the disk. A file
// that cannot be renamed keeps growing rather than losing lines.
void RotateIfFull(LogState& state, std::size_t incoming) {
    if (state.fileBytes == 0 || state.fileBytes + incoming <= state.rotateAtBytes) return;
    state.file.close();
    std::filesystem::path old = state.path;
    old += ".1";
    std::error_code ec;
    std::filesystem::rename(state.path, old, ec);
    OpenFile(state);
}

void AppendToFile(LogState& state, const std::string& line) {
    if (!state.file.is_open()) return;
    RotateIfFull(state, line.size());
    if (!state.file.is_open()) return;
    // Flushed per line: the log is most useful exactly when the game dies right after writing it.
    state.file << line;
    state.file.flush();
    state.fileBytes += line.size();
}
} // namespace

void Write(LogLevel level, std::string_view message) {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    std::string line = LevelTag(level);
    line.append(message);
    line.push_back('\n');
    if (state.stderrEnabled && level >= state.stderrLevel) PrintToStderr(line);
    if (state.file.is_open()) {
        std::string stamped = TimeStamp(state);
        stamped += line;
        AppendToFile(state, stamped);
    }
    if (state.sink) state.sink(level, message);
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

void SetLogFile(const std::filesystem::path& file, std::uintmax_t rotateAtBytes) {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    if (state.file.is_open()) state.file.close();
    state.path = file;
    state.rotateAtBytes = rotateAtBytes;
    if (!file.empty()) OpenFile(state);
}

void WriteFileHeader(std::string_view header) {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    std::string line = TimeStamp(state);
    line.append(header);
    line.push_back('\n');
    AppendToFile(state, line);
}

void SetStderrLevel(LogLevel lowest) {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    state.stderrLevel = lowest;
}

void SetStderrEnabled(bool enabled) {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    state.stderrEnabled = enabled;
}

void SetSink(std::function<void(LogLevel, std::string_view)> sink) {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    state.sink = std::move(sink);
}

} // namespace engine::Debug
