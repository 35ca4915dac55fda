#pragma once
// Inside the render module: large blocks of pixels freed on a thread of their own. A block of megabytes
// freed goes back to the system, which makes every core that ran one of the game's threads forget its
// pages before the call returns; on a busy machine the main thread waited most of a frame for that (a
// full-screen picture's stretched copy let go to make room for another).
#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine::soft {

// Blocks this large come from the system and go back to it when freed (glibc is told so at start-up), so
// freeing them costs the wait above.
constexpr std::size_t MAPPED_BLOCK_BYTES = 256u << 10;

// Frees the pixels on the freeing thread when they hold at least MAPPED_BLOCK_BYTES; at once otherwise. The
// first call starts that thread.
void FreeLater(std::vector<std::uint8_t> pixels);
// Bytes the freeing thread has freed so far.
std::size_t BytesFreedLater();
// Waits until everything handed over is freed.
void WaitForFreeing();

} // namespace engine::soft
