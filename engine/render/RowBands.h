#pragma once
// RowBands: a large piece of per-row drawing work (stretching a full-screen picture anew each frame of a
// tween) split into parts of rows done at once by a few helper threads and the caller, returning when all
// are done. Each part writes only its own rows, so the bytes are the same however the work is split;
// work too small to gain from helpers is done on the caller alone. Main thread only.
#include <functional>

namespace engine::RowBands {

// Below this many pixels of stretching, a band's handing over costs about what it saves.
constexpr long long MIN_SPLIT_COST = 256LL * 1024;

// How many take part in a Run (the caller and its helpers); band numbers run below it.
int MaxBands();
// Wakes the helpers for work expected within a few milliseconds: they wait for it awake (giving way to any
// other thread), so that it starts at once rather than after the while a sleeping thread takes to wake,
// which can be longer than small work takes.
void WakeAhead();
// Calls work(band, first, last) over parts of [0, rows) that together cover it once, band naming who does
// the part: calls with one band number come one after another, never at once. cost is the work's size in
// pixels: below minSplitCost it is done on the caller alone. Helpers allocate nothing of their own: what a
// band needs is made by the caller beforehand, by band number.
void Run(int rows, long long cost, const std::function<void(int band, int first, int last)>& work,
         long long minSplitCost = MIN_SPLIT_COST);

} // namespace engine::RowBands
