/*
 * Blends the pixels of a turned draw: MixFour makes one pixel from four, in SSE2 or plain integer
 * arithmetic with equal results, while MixTurnedRun only decides whether a row's run may go to the
 * AVX2 loop.
 */
#include "engine/render/TurnedRows.h"

#include <climits>
#include <cstring>

#include "engine/render/SoftwareBlend.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace engine::soft {

void MixFour(const std::uint32_t (&four)[4], int fx, int fy, std::uint8_t* out) {
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    // Loads two pixels (8 bytes, no alignment needed) and widens each channel to 16 bits, leaving
    // room for the products.
    const __m128i top = _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(four)), zero);
    const __m128i bottom =
        _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(four + 2)), zero);
    const __m128i half = _mm_set1_epi16(128);
    // Down: both columns at once, the left pixel in the low four lanes.
    __m128i down = _mm_add_epi16(_mm_mullo_epi16(top, _mm_set1_epi16(static_cast<short>(256 - fy))),
                                 _mm_mullo_epi16(bottom, _mm_set1_epi16(static_cast<short>(fy))));
    // The weights add up to 256, so a lane peaks at 255 * 256 + 128 = 65408: it fits 16 bits only
    // as unsigned, hence the logical shift.
    down = _mm_srli_epi16(_mm_add_epi16(down, half), 8);
    const short toLeft = static_cast<short>(256 - fx), toRight = static_cast<short>(fx);
    const __m128i weights = _mm_set_epi16(toRight, toRight, toRight, toRight, toLeft, toLeft, toLeft, toLeft);
    const __m128i weighed = _mm_mullo_epi16(down, weights);
    // Adds the right pixel's lanes onto the left's; the upper half is leftover, dropped when the
    // low 32 bits are taken.
    __m128i across = _mm_add_epi16(weighed, _mm_srli_si128(weighed, 8));
    across = _mm_srli_epi16(_mm_add_epi16(across, half), 8);
    const int packed = _mm_cvtsi128_si32(_mm_packus_epi16(across, zero));
    std::memcpy(out, &packed, 4);
#else
    for (int c = 0; c < 4; ++c) {
        auto channel = [&](int i) { return static_cast<int>((four[i] >> (c * 8)) & 255); };
        // Adding 128 rounds to nearest: 10 over 11 at fy 128 gives (1280 + 1408 + 128) >> 8 = 11.
        const int left = (channel(0) * (256 - fy) + channel(2) * fy + 128) >> 8;
        const int right = (channel(1) * (256 - fy) + channel(3) * fy + 128) >> 8;
        out[c] = static_cast<std::uint8_t>((left * (256 - fx) + right * fx + 128) >> 8);
    }
#endif
}

int MixTurnedRun(const TurnedPicture& picture, std::int64_t u, std::int64_t v, std::int64_t stepU,
                 std::int64_t stepV, int count, std::uint8_t* out) {
    // The wide loop holds positions (16.16) and a pixel's index in 32-bit lanes.
    constexpr int MAX_SIDE = 1 << 15;
    // A side below 32768 keeps 16.16 positions under 2^31; the pixel count is multiplied in 64
    // bits so the check itself cannot overflow.
    if (!UsesWideRegisters() || picture.safeX1 >= MAX_SIDE || picture.safeY1 >= MAX_SIDE ||
        static_cast<std::int64_t>(picture.width) * picture.height > INT_MAX)
        return 0;
    return avx2::MixTurnedRun(picture, u, v, stepU, stepV, count, out);
}

} // namespace engine::soft
