#pragma once
// RowBands: a large piece of per-row drawing work (stretching a full-screen picture anew each frame of a
// tween) split into bands of rows done at once by a few helper threads and the caller, returning when all
// are done. Each band writes only its own rows, so the bytes are the same however the work is split;
// work too small to gain from helpers is done on the caller alone. Main thread only.
#include <functional>

namespace engine::RowBands {

// Calls work(first, last) over bands of [0, rows) that together cover it once; cost is the work's size
// in pixels, which decides whether it is split.
void Run(int rows, long long cost, const std::function<void(int first, int last)>& work);

} // namespace engine::RowBands
