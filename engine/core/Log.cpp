#include "engine/core/Log.h"

#include <cstdio>
#include <fstream>
#include <mutex>
#include <string>

namespace engine::Debug {

namespace {
// Worker threads of the platform layer may log too, so the outputs are guarded. The lock is recursive
// so that a sink which itself logs does not deadlock.
struct LogState {
    std::recursive_mutex mutex;
    std::ofstream file;
    bool stderrEnabled = true;
    std::function<void(LogLevel, std::string_view)> sink;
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
} // namespace

void Write(LogLevel level, std::string_view message) {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    std::string line = LevelTag(level);
    line.append(message);
    line.push_back('\n');
    if (state.stderrEnabled) {
        std::fwrite(line.data(), 1, line.size(), stderr);
        std::fflush(stderr);
    }
    if (state.file.is_open()) {
        // Flushed per line: the log is most useful exactly when the game dies right after writing it.
        state.file << line;
        state.file.flush();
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

void SetLogFile(const std::filesystem::path& file) {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    if (state.file.is_open()) state.file.close();
    if (file.empty()) return;
    state.file.open(file, std::ios::out | std::ios::app | std::ios::binary);
    if (!state.file.is_open()) {
        std::string line =
            std::string(LevelTag(LogLevel::Error)) + "Cannot open log file " + file.string() + "\n";
        std::fwrite(line.data(), 1, line.size(), stderr);
    }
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
