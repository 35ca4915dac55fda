/*
 * Writes frame timings to a text file that Open empties first; each Write raises the counter, then
 * puts out one line.
 */
#include "app/FrameLog.h"

std::unique_ptr<FrameLog> FrameLog::Open(const std::filesystem::path& file) {
    std::ofstream out(file, std::ios::out | std::ios::trunc);
    if (!out) return nullptr;
    return std::unique_ptr<FrameLog>(new FrameLog(std::move(out)));
}

void FrameLog::Write(std::int64_t updateMicroseconds, std::int64_t renderMicroseconds) {
    _out << ++_frame << ' ' << updateMicroseconds << ' ' << renderMicroseconds << '\n';
}
