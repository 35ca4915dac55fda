#pragma once
// Inside the render module: the two row kernels of the linear stretch (SoftwareDraw.cpp), with the
// arithmetic of SDL_SoftStretchLinear's SSE2 loop. A stretched row is made by mixing two source rows
// down into a row of whole 16-bit sums, then each output pixel's two neighbours in that row across,
// divided once. Both run on AVX2 where the CPU has it and wide registers are allowed
// (SetWideRegistersAllowed), else on SSE2 or plain loops, to the same bytes.
#include <cstdint>

namespace engine::soft {

// Where a stretched pixel's left neighbour starts in a mixed row (in channels) and the weights of it and
// of its right neighbour, the mixed pixel after it, in the low and high 16 bits. A pixel past the first
// or last centre has one neighbour: it weighs the pixel after it 0.
struct Across {
    int left, weights;
};

// Channels a mixed row must have past its last pixel: the weight-0 right neighbour of an edge pixel is
// read there.
constexpr int MIXED_ROW_PADDING = 4;

// n channels of two source rows weighed toTop and toBottom (they sum to 128), kept whole.
void MixDown(const std::uint8_t* top, const std::uint8_t* bottom, int toTop, int toBottom, std::int16_t* mix,
             int n);

// count RGBA8 pixels of a stretched row from a mixed row: each channel's two sums weighed and divided.
void MixAcross(const std::int16_t* mixed, const Across* across, int count, std::uint8_t* out);

namespace avx2 {
// The kernels over as many whole registers as fit, from StretchRowsAvx2.cpp; they return the channels
// (MixDown) or pixels (MixAcross) done, leaving the rest to the narrow loops. Call only where
// avx2::Available().
int MixDown(const std::uint8_t* top, const std::uint8_t* bottom, int toTop, int toBottom, std::int16_t* mix,
            int n);
int MixAcross(const std::int16_t* mixed, const Across* across, int count, std::uint8_t* out);
} // namespace avx2

} // namespace engine::soft
