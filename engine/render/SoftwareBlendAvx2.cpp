// The blend loops eight pixels a register. Built with AVX2 enabled on x86-64 (CMakeLists.txt); callers
// ask Available() first, so the program still runs on a CPU without it. Elsewhere nothing is available.
#include "engine/render/SoftwareBlendLoops.h"

#if defined(__AVX2__)
#include <immintrin.h>
#endif

namespace engine::soft::avx2 {

#if defined(__AVX2__)
namespace {

// Eight pixels a register, as two halves of four that never mix.
struct Avx2 {
    using V = __m256i;
    static constexpr int PIXELS = 8;
    static V Load(const void* p) { return _mm256_loadu_si256(static_cast<const V*>(p)); }
    static void Store(void* p, V v) { _mm256_storeu_si256(static_cast<V*>(p), v); }
    static V Zero() { return _mm256_setzero_si256(); }
    static V Set16(short v) { return _mm256_set1_epi16(v); }
    static V Set32(int v) { return _mm256_set1_epi32(v); }
    static V Lanes16(short b, short g, short r, short a) {
        return _mm256_set_epi16(a, r, g, b, a, r, g, b, a, r, g, b, a, r, g, b);
    }
    static V Add16(V x, V y) { return _mm256_add_epi16(x, y); }
    static V Sub16(V x, V y) { return _mm256_sub_epi16(x, y); }
    static V Mul16(V x, V y) { return _mm256_mullo_epi16(x, y); }
    static V Srl16(V x, int n) { return _mm256_srli_epi16(x, n); }
    static V Srl32(V x, int n) { return _mm256_srli_epi32(x, n); }
    static V Sll32(V x, int n) { return _mm256_slli_epi32(x, n); }
    static V And(V x, V y) { return _mm256_and_si256(x, y); }
    static V Or(V x, V y) { return _mm256_or_si256(x, y); }
    static V AndNot(V x, V y) { return _mm256_andnot_si256(x, y); }
    static V CmpEq32(V x, V y) { return _mm256_cmpeq_epi32(x, y); }
    static bool AllSet(V x) { return _mm256_movemask_epi8(x) == -1; }
    static V UnpackLo8(V x, V y) { return _mm256_unpacklo_epi8(x, y); }
    static V UnpackHi8(V x, V y) { return _mm256_unpackhi_epi8(x, y); }
    static V Pack16(V x, V y) { return _mm256_packus_epi16(x, y); }
    template <int I0, int I1, int I2, int I3> static V Shuffle16(V x) {
        constexpr int ORDER = I0 | I1 << 2 | I2 << 4 | I3 << 6;
        return _mm256_shufflehi_epi16(_mm256_shufflelo_epi16(x, ORDER), ORDER);
    }
};

} // namespace

bool Available() {
    static const bool available = __builtin_cpu_supports("avx2");
    return available;
}

void BlendRgba(const std::uint8_t* source, int sourcePitch, std::uint32_t* destination, int destinationPitch,
               int width, int height, Tint tint) {
    loops::BlendRgba<Avx2>(source, sourcePitch, destination, destinationPitch, width, height, tint);
}

void BlendFill(std::uint32_t* destination, int destinationPitch, int width, int height, Tint color) {
    loops::BlendFill<Avx2>(destination, destinationPitch, width, height, color);
}

#else

bool Available() {
    return false;
}
void BlendRgba(const std::uint8_t*, int, std::uint32_t*, int, int, int, Tint) {}
void BlendFill(std::uint32_t*, int, int, int, Tint) {}

#endif

} // namespace engine::soft::avx2
