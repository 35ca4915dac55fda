// The turned draw's mixing eight pixels a step. Built with AVX2 enabled on x86-64 (CMakeLists.txt);
// TurnedRows.cpp calls it only where the CPU has it. Elsewhere it does nothing.
#include "engine/render/TurnedRows.h"

#include <algorithm>

#if defined(__AVX2__)
#include <immintrin.h>
#endif

namespace engine::soft::avx2 {

#if defined(__AVX2__)

namespace {

// 0, 1, ... 7 steps as 32-bit lanes. A product past 32 bits wraps, but then no run of eight is safe: the
// positions of a safe run lie within one picture, whose sides TurnedRows.cpp bounds.
__m256i Steps(std::int64_t step) {
    auto times = [step](int k) { return static_cast<int>(static_cast<std::int64_t>(k) * step); };
    return _mm256_setr_epi32(times(0), times(1), times(2), times(3), times(4), times(5), times(6), times(7));
}

// How many of count positions from first on, step apart, have their top-left neighbour's column (or row)
// in [from, to): being in line, those that do are the first few, if the first does.
int SafeRun(std::int64_t first, std::int64_t step, int count, int from, int to) {
    const std::int64_t low = static_cast<std::int64_t>(from) << 16, high = static_cast<std::int64_t>(to)
                                                                           << 16;
    if (first < low || first >= high) return 0;
    const std::int64_t more = step > 0 ? (high - 1 - first) / step : step < 0 ? (first - low) / -step : count;
    return static_cast<int>(std::min<std::int64_t>(more + 1, count));
}

} // namespace

int MixTurnedRun(const TurnedPicture& picture, std::int64_t u, std::int64_t v, std::int64_t stepU,
                 std::int64_t stepV, int count, std::uint8_t* out) {
    // Positions from the centres of the four pixels around them.
    u -= 0x8000, v -= 0x8000;
    const int run = std::min(SafeRun(u, stepU, count, picture.safeX0, picture.safeX1),
                             SafeRun(v, stepV, count, picture.safeY0, picture.safeY1));
    if (run < 8) return 0;
    const __m256i stepsU = Steps(stepU), stepsV = Steps(stepV);
    const __m256i width = _mm256_set1_epi32(picture.width);
    // The region's first pixel among the kept ones, as an index (wrapping as the lanes do; the index of a
    // safe position comes out whole).
    const __m256i first = _mm256_set1_epi32(
        static_cast<int>(static_cast<std::int64_t>(picture.offsetY) * picture.width + picture.offsetX));
    // A position's fraction (0..255) times 128, from its 16.16 value.
    const __m256i fraction = _mm256_set1_epi32(255 << 7);
    const __m256i zero = _mm256_setzero_si256();
    const std::size_t pitch = static_cast<std::size_t>(picture.width) * 4;
    // Spreads the low 16 bits of positions 0 | 4, 1 | 5, 2 | 6 and 3 | 7 over a 128-bit lane each, as the
    // pixels lie below.
    auto spread = [](__m256i lanes, int k) {
        const char low = static_cast<char>(4 * k), high = static_cast<char>(4 * k + 1);
        return _mm256_shuffle_epi8(lanes, _mm256_setr_epi8(low, high, low, high, low, high, low, high, low,
                                                           high, low, high, low, high, low, high, low, high,
                                                           low, high, low, high, low, high, low, high, low,
                                                           high, low, high, low, high));
    };
    // Pixels x to x + 7.
    auto eight = [&](int x) {
        const std::int64_t su = u + x * stepU, sv = v + x * stepV;
        const __m256i us = _mm256_add_epi32(_mm256_set1_epi32(static_cast<int>(su)), stepsU);
        const __m256i vs = _mm256_add_epi32(_mm256_set1_epi32(static_cast<int>(sv)), stepsV);
        const __m256i index = _mm256_add_epi32(
            _mm256_add_epi32(_mm256_mullo_epi32(_mm256_srli_epi32(vs, 16), width), _mm256_srli_epi32(us, 16)),
            first);
        const __m256i toRight = _mm256_and_si256(_mm256_srli_epi32(us, 1), fraction);
        const __m256i toBottom = _mm256_and_si256(_mm256_srli_epi32(vs, 1), fraction);
        alignas(32) int at[8];
        _mm256_store_si256(reinterpret_cast<__m256i*>(at), index);
        // Positions k and k + 4, one a 128-bit lane: each one's top two pixels, then the two below them.
        auto pixels = [&](int k) {
            auto four = [&](int i) {
                const std::uint8_t* p = picture.pixels + static_cast<std::size_t>(at[i]) * 4;
                return _mm_castpd_si128(
                    _mm_loadh_pd(_mm_castsi128_pd(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(p))),
                                 reinterpret_cast<const double*>(p + pitch)));
            };
            return _mm256_inserti128_si256(_mm256_castsi128_si256(four(k)), four(k + 4), 1);
        };
        // MixFour's rounded steps, a + ((b - a) * f + 128) >> 8 being a * (256 - f) + b * f rounded: the
        // rounding multiply gives (d * 128f + 2^14) >> 15, the same. Down, both columns at once; across,
        // the right column moved onto the left, whose lanes end holding the result.
        auto mix = [&](int k) {
            const __m256i around = pixels(k);
            const __m256i top = _mm256_unpacklo_epi8(around, zero),
                          bottom = _mm256_unpackhi_epi8(around, zero);
            const __m256i down = _mm256_add_epi16(
                top, _mm256_mulhrs_epi16(_mm256_sub_epi16(bottom, top), spread(toBottom, k)));
            const __m256i right = _mm256_bsrli_epi128(down, 8);
            return _mm256_add_epi16(down,
                                    _mm256_mulhrs_epi16(_mm256_sub_epi16(right, down), spread(toRight, k)));
        };
        const __m256i mixed0 = mix(0), mixed1 = mix(1), mixed2 = mix(2), mixed3 = mix(3);
        // Positions 0 1 | 4 5 and 2 3 | 6 7: the pack leaves the eight in order.
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + x * 4),
                            _mm256_packus_epi16(_mm256_unpacklo_epi64(mixed0, mixed1),
                                                _mm256_unpacklo_epi64(mixed2, mixed3)));
    };
    int x = 0;
    for (; x + 8 <= run; x += 8)
        eight(x);
    // The run's last few pixels, if any: eight ending with them, the first of which were mixed already
    // (to the same bytes).
    if (x < run) eight(run - 8);
    return run;
}

#else

int MixTurnedRun(const TurnedPicture&, std::int64_t, std::int64_t, std::int64_t, std::int64_t, int,
                 std::uint8_t*) {
    return 0;
}

#endif

} // namespace engine::soft::avx2
