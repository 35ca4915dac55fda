/*
 * Computes one row of a linear stretch in fixed point: MixDown blends two source rows, MixAcross
 * blends neighbouring pixels of the result. The vertical weights leave sums 128 times too large,
 * the horizontal ones multiply by 128 again, and a single shift by 14 removes both factors. In
 * each kernel the AVX2 version reports how far it got, the SSE2 loop carries on from there and the
 * plain loop finishes the row.
 */
#include "engine/render/StretchRows.h"

#include "engine/render/SoftwareBlend.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace engine::soft {

void MixDown(const std::uint8_t* top, const std::uint8_t* bottom, int toTop, int toBottom, std::int16_t* mix,
             int n) {
    int i = UsesWideRegisters() ? avx2::MixDown(top, bottom, toTop, toBottom, mix, n) : 0;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    // The low half weighs the top byte and the high half the bottom one, matching the order in
    // which the unpacks interleave them.
    const __m128i weights = _mm_set1_epi32(toTop | (toBottom << 16));
    for (; i + 16 <= n; i += 16) {
        const __m128i t = _mm_loadu_si128(reinterpret_cast<const __m128i*>(top + i));
        const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bottom + i));
        // Byte pairs (top, bottom) as 16-bit lanes, each pair summed with its weights in one multiply-add.
        const __m128i low = _mm_unpacklo_epi8(t, b), high = _mm_unpackhi_epi8(t, b);
        const __m128i sums0 = _mm_madd_epi16(_mm_unpacklo_epi8(low, zero), weights);
        const __m128i sums1 = _mm_madd_epi16(_mm_unpackhi_epi8(low, zero), weights);
        const __m128i sums2 = _mm_madd_epi16(_mm_unpacklo_epi8(high, zero), weights);
        const __m128i sums3 = _mm_madd_epi16(_mm_unpackhi_epi8(high, zero), weights);
        // The saturating pack cannot clip: the largest sum is 255 * 128 = 32640, which fits a
        // signed 16-bit lane.
        _mm_storeu_si128(reinterpret_cast<__m128i*>(mix + i), _mm_packs_epi32(sums0, sums1));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(mix + i + 8), _mm_packs_epi32(sums2, sums3));
    }
#endif
    for (; i < n; ++i)
        mix[i] = static_cast<std::int16_t>(top[i] * toTop + bottom[i] * toBottom);
}

void MixAcross(const std::int16_t* mixed, const Across* across, int count, std::uint8_t* out) {
    int x = UsesWideRegisters() ? avx2::MixAcross(mixed, across, count, out) : 0;
#if defined(__SSE2__)
    // Loads the four channels of the left neighbour and the four after them, so the row must be
    // readable up to left + 7.
    auto pixel = [&](const Across& a) {
        const __m128i left = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(mixed + a.left));
        const __m128i right = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(mixed + a.left + 4));
        return _mm_srli_epi32(_mm_madd_epi16(_mm_unpacklo_epi16(left, right), _mm_set1_epi32(a.weights)), 14);
    };
    for (; x + 4 <= count; x += 4) {
        const __m128i first = _mm_packs_epi32(pixel(across[x]), pixel(across[x + 1]));
        const __m128i second = _mm_packs_epi32(pixel(across[x + 2]), pixel(across[x + 3]));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + x * 4), _mm_packus_epi16(first, second));
    }
#endif
    for (; x < count; ++x) {
        const std::int16_t* left = mixed + across[x].left;
        // For sums 25600 and 12800 (channels 200 and 100) weighed 64 each, the total is 2457600,
        // and shifted by 14 that is 150.
        const int toLeft = across[x].weights & 0xffff, toRight = across[x].weights >> 16;
        for (int c = 0; c < 4; ++c)
            out[x * 4 + c] = static_cast<std::uint8_t>((left[c] * toLeft + left[c + 4] * toRight) >> 14);
    }
}

} // namespace engine::soft
