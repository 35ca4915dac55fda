// The stretch's row kernels on 256-bit registers. Built with AVX2 enabled on x86-64 (CMakeLists.txt);
// StretchRows.cpp calls them only where the CPU has it. Elsewhere they do nothing.
#include "engine/render/StretchRows.h"

#if defined(__AVX2__)
#include <immintrin.h>
#endif

namespace engine::soft::avx2 {

#if defined(__AVX2__)

int MixDown(const std::uint8_t* top, const std::uint8_t* bottom, int toTop, int toBottom, std::int16_t* mix,
            int n) {
    auto store = [&](int i, __m256i sums) { _mm256_storeu_si256(reinterpret_cast<__m256i*>(mix + i), sums); };
    int i = 0;
    if (toBottom == 0) {
        // The top row alone, weighed 128: a shift.
        for (; i + 16 <= n; i += 16)
            store(i,
                  _mm256_slli_epi16(
                      _mm256_cvtepu8_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(top + i))), 7));
        return i;
    }
    // Both weights are under 128 here, so they fit signed bytes: each channel's (top, bottom) byte pair is
    // weighed and summed by one multiply-add of bytes, its sum of at most 255 * 128 exact in 16 bits.
    const __m256i weights = _mm256_set1_epi16(static_cast<short>(toTop | (toBottom << 8)));
    // The quarters of a register in the order 0 2 1 3, so that the unpacks, which work within lanes, give
    // channels 0 to 15 and then 16 to 31.
    auto load = [](const std::uint8_t* p) {
        return _mm256_permute4x64_epi64(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(p)), 0xd8);
    };
    // A large picture comes from memory afresh each frame, sooner when asked for ahead: the next stretched
    // row reads about as far below bottom as bottom lies below top. (Where the two rows are not of one
    // picture that address means nothing, and a prefetch never faults.)
    const auto* next = reinterpret_cast<const char*>(2 * reinterpret_cast<std::uintptr_t>(bottom) -
                                                     reinterpret_cast<std::uintptr_t>(top));
    for (; i + 32 <= n; i += 32) {
        _mm_prefetch(next + i, _MM_HINT_T0);
        const __m256i t = load(top + i), b = load(bottom + i);
        store(i, _mm256_maddubs_epi16(_mm256_unpacklo_epi8(t, b), weights));
        store(i + 16, _mm256_maddubs_epi16(_mm256_unpackhi_epi8(t, b), weights));
    }
    return i;
}

int MixAcross(const std::int16_t* mixed, const Across* across, int count, std::uint8_t* out) {
    static_assert(sizeof(Across) == 8, "four pixels' offsets and weights are read as one register");
    // The eight sums from a pixel's left neighbour on hold both neighbours' channels; interleaved, each
    // channel's (left, right) pair is weighed and summed by one multiply-add.
    const __m256i pairs = _mm256_setr_epi8(0, 1, 8, 9, 2, 3, 10, 11, 4, 5, 12, 13, 6, 7, 14, 15, 0, 1, 8, 9,
                                           2, 3, 10, 11, 4, 5, 12, 13, 6, 7, 14, 15);
    // Pixels a and b, one a 128-bit lane, as four 32-bit channel values each, given their weights.
    auto two = [&](const Across& a, const Across& b, __m256i weights) {
        const __m256i sums = _mm256_loadu2_m128i(reinterpret_cast<const __m128i*>(mixed + b.left),
                                                 reinterpret_cast<const __m128i*>(mixed + a.left));
        return _mm256_srli_epi32(_mm256_madd_epi16(_mm256_shuffle_epi8(sums, pairs), weights), 14);
    };
    int x = 0;
    for (; x + 8 <= count; x += 8) {
        const __m256i low = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(across + x));
        const __m256i high = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(across + x + 4));
        // The offsets and weights of pixels x, x + 1 in the low lane and x + 4, x + 5 in the high one; of
        // x + 2, x + 3 and x + 6, x + 7. A shuffle spreads the first or second pixel's weights over its lane.
        const __m256i firstTwo = _mm256_permute2x128_si256(low, high, 0x20);
        const __m256i nextTwo = _mm256_permute2x128_si256(low, high, 0x31);
        // Pixels x and x + 4 share a register, so the packs, which work within lanes, leave the first four
        // in the low lane and the next four in the high one.
        const __m256i first =
            _mm256_packs_epi32(two(across[x], across[x + 4], _mm256_shuffle_epi32(firstTwo, 0x55)),
                               two(across[x + 1], across[x + 5], _mm256_shuffle_epi32(firstTwo, 0xff)));
        const __m256i second =
            _mm256_packs_epi32(two(across[x + 2], across[x + 6], _mm256_shuffle_epi32(nextTwo, 0x55)),
                               two(across[x + 3], across[x + 7], _mm256_shuffle_epi32(nextTwo, 0xff)));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + x * 4), _mm256_packus_epi16(first, second));
    }
    return x;
}

#else

int MixDown(const std::uint8_t*, const std::uint8_t*, int, int, std::int16_t*, int) {
    return 0;
}
int MixAcross(const std::int16_t*, const Across*, int, std::uint8_t*) {
    return 0;
}

#endif

} // namespace engine::soft::avx2
