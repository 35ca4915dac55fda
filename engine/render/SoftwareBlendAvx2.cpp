// The blend loops eight pixels a register. Built with AVX2 enabled on x86-64 (CMakeLists.txt); callers
// ask Available() first, so the program still runs on a CPU without it. Elsewhere nothing is available.
#include "engine/render/SoftwareBlendLoops.h"

#if defined(__AVX2__)
#include <immintrin.h>
#endif

namespace engine::soft::avx2 {

#if defined(__AVX2__)
namespace {

// Eight pixels a register.
struct Avx2 {
    using V = __m256i;
    // ForEachRegister takes its alignment from this: 8 pixels are 32 bytes, so up to 7 pixels of a
    // row go through LoadPart and StorePart before whole registers begin.
    static constexpr int PIXELS = 8;
    // Unaligned, because only the destination is brought to a register boundary; the source may
    // start at any address.
    static V Load(const void* p) { return _mm256_loadu_si256(static_cast<const V*>(p)); }
    static void Store(void* p, V v) { _mm256_storeu_si256(static_cast<V*>(p), v); }
    // Lane i is all ones where i < count: a count of 3 selects lanes 0, 1 and 2.
    static V FirstPixels(int count) {
        return _mm256_cmpgt_epi32(_mm256_set1_epi32(count), _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7));
    }
    // Lanes outside the mask are not read and come back zero, just as the SSE2 version's buffer
    // leaves them.
    static V LoadPart(const void* p, int count) {
        return _mm256_maskload_epi32(static_cast<const int*>(p), FirstPixels(count));
    }
    static void StorePart(void* p, V v, int count) {
        _mm256_maskstore_epi32(static_cast<int*>(p), FirstPixels(count), v);
    }
    static V Zero() { return _mm256_setzero_si256(); }
    static V Set16(short v) { return _mm256_set1_epi16(v); }
    static V Set32(int v) { return _mm256_set1_epi32(v); }
    static V Add16(V x, V y) { return _mm256_add_epi16(x, y); }
    static V Mul16(V x, V y) { return _mm256_mullo_epi16(x, y); }
    static V MulHi16(V x, V y) { return _mm256_mulhi_epu16(x, y); }
    static V Sll16(V x, int n) { return _mm256_slli_epi16(x, n); }
    static V Srl16(V x, int n) { return _mm256_srli_epi16(x, n); }
    static V Srl32(V x, int n) { return _mm256_srli_epi32(x, n); }
    static V And(V x, V y) { return _mm256_and_si256(x, y); }
    static V Or(V x, V y) { return _mm256_or_si256(x, y); }
    static V Xor(V x, V y) { return _mm256_xor_si256(x, y); }
    static V Sub16(V x, V y) { return _mm256_sub_epi16(x, y); }
    static V Max16(V x, V y) { return _mm256_max_epi16(x, y); }
    static V CmpEq16(V x, V y) { return _mm256_cmpeq_epi16(x, y); }

    // The shuffle works within each 128-bit half, so the same sixteen indices are given twice.
    static V SwapRedBlue(V rgba) {
        return _mm256_shuffle_epi8(rgba,
                                   _mm256_setr_epi8(2, 1, 0, 3, 6, 5, 4, 7, 10, 9, 8, 11, 14, 13, 12, 15, 2,
                                                    1, 0, 3, 6, 5, 4, 7, 10, 9, 8, 11, 14, 13, 12, 15));
    }
    // An index of -1 writes a zero byte, so alpha 0x80 becomes 0x00800080.
    static V AlphaPairs(V pixels) {
        return _mm256_shuffle_epi8(pixels, _mm256_setr_epi8(3, -1, 3, -1, 7, -1, 7, -1, 11, -1, 11, -1, 15,
                                                            -1, 15, -1, 3, -1, 3, -1, 7, -1, 7, -1, 11, -1,
                                                            11, -1, 15, -1, 15, -1));
    }
    static bool AllClear(V pixels) {
        return _mm256_testz_si256(pixels, Set32(static_cast<int>(loops::ALPHA_BITS)));
    }
    // testc holds when no alpha bit is missing from pixels; a single alpha of 254 lacks one bit
    // and fails it.
    static bool AllOpaque(V pixels) {
        return _mm256_testc_si256(pixels, Set32(static_cast<int>(loops::ALPHA_BITS)));
    }
};

} // namespace

// The CPU is asked once, on the first call; initialization of a local static is thread-safe, so
// helpers may make that call.
bool Available() {
    static const bool available = __builtin_cpu_supports("avx2");
    return available;
}

void BlendRgba(const std::uint8_t* source, int sourcePitch, std::uint32_t* destination, int destinationPitch,
               int width, int height, Tint tint) {
    loops::BlendRgba<Avx2>(source, sourcePitch, destination, destinationPitch, width, height, tint);
}

// Worked through for red 255 at alpha 128 over 200: the loop adds 128 and keeps 127/255, scaled to
// 32640, and 200 * 32640 >> 16 is 99, giving 227.
void BlendFill(std::uint32_t* destination, int destinationPitch, int width, int height, Tint color) {
    loops::BlendFill<Avx2>(destination, destinationPitch, width, height, color);
}

#else

// Answering false makes the callers take the SSE2 loops instead of the empty bodies below, which
// exist so that the calls still link.
bool Available() {
    return false;
}
void BlendRgba(const std::uint8_t*, int, std::uint32_t*, int, int, int, Tint) {}
void BlendFill(std::uint32_t*, int, int, int, Tint) {}

#endif

} // namespace engine::soft::avx2
