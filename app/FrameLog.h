#pragma once
// --frame-log FILE: one line a frame, "FRAME UPDATE_US RENDER_US" (the frame's number from 1, counted
// across restarts, then the CPU microseconds of its update and of its drawing). Lines are buffered and
// reach the file by the time the log is closed.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>

class FrameLog {
public:
    // Null when the file cannot be written.
    static std::unique_ptr<FrameLog> Open(const std::filesystem::path& file);

    void Write(std::int64_t updateMicroseconds, std::int64_t renderMicroseconds);

private:
    explicit FrameLog(std::ofstream out) : _out(std::move(out)) {}
    std::ofstream _out;
    std::int64_t _frame = 0;
};
