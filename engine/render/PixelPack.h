#pragma once
// Inside the render module: pixels deflated to keep a picture while nothing draws it. Painted pictures
// (flat fills, soft gradients, clear surroundings) shrink twenty-fold or more, and inflating one costs
// a small part of rasterising it again. Both calls are safe on any thread.
#include <cstdint>
#include <span>
#include <vector>

namespace engine::PixelPack {

// Empty when the pixels cannot be deflated.
std::vector<std::uint8_t> Deflate(std::span<const std::uint8_t> pixels);
// The packed pixels into out, which must be exactly their size; false when they do not inflate to it.
bool Inflate(std::span<const std::uint8_t> packed, std::span<std::uint8_t> out);

} // namespace engine::PixelPack
