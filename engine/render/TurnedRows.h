#pragma once
// Inside the render module: the mixing of a turned draw (SoftwareDraw.cpp, DrawTurned), each screen
// pixel mixed from the four picture pixels around its centre turned back into the picture. One pixel at
// a time on any CPU; on AVX2, where wide registers are allowed (SetWideRegistersAllowed), eight a step
// along the runs of a row where every pixel's four neighbours are kept pixels, to the same bytes.
#include <cstdint>

namespace engine::soft {

// Four pixels (top-left, top-right, bottom-left, bottom-right) mixed at fx, fy (0..255 of the way to the
// right and down): down first and across after, each rounded to whole channel values.
void MixFour(const std::uint32_t (&four)[4], int fx, int fy, std::uint8_t* out);

// A turned draw's picture as its mixing reads it: positions are in the drawn region's pixels, 16.16 fixed
// point, and the four neighbours of one are read straight from the kept pixels where the top-left one's
// column lies in [safeX0, safeX1) and its row in [safeY0, safeY1).
struct TurnedPicture {
    const std::uint8_t* pixels; // the kept pixels, RGBA8
    int width, height;          // of the kept pixels
    int offsetX, offsetY;       // where the region's first pixel lies among the kept pixels
    int safeX0, safeX1, safeY0, safeY1;
};

// Mixes the screen pixels of a row from position (u, v) on, stepping (stepU, stepV) a pixel, into out
// (RGBA8): the run of them, up to count, whose neighbours are all read straight, when it is eight pixels or
// more and the wide registers are in use. Returns the pixels done, else 0; the caller mixes the rest.
int MixTurnedRun(const TurnedPicture& picture, std::int64_t u, std::int64_t v, std::int64_t stepU,
                 std::int64_t stepV, int count, std::uint8_t* out);

namespace avx2 {
// MixTurnedRun's work, from TurnedRowsAvx2.cpp; call only where avx2::Available().
int MixTurnedRun(const TurnedPicture& picture, std::int64_t u, std::int64_t v, std::int64_t stepU,
                 std::int64_t stepV, int count, std::uint8_t* out);
} // namespace avx2

} // namespace engine::soft
