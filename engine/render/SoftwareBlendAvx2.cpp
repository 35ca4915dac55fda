// The blend loops eight pixels a register. Built with AVX2 enabled on x86-64 (CMakeLists.txt); callers
// ask Available() first, so the program still runs on a CPU without it. Elsewhere nothing is available.
#include "engine/render/SoftwareBlendLoops.h"

#if defined(__AVX2__)
#include <immintrin.h>

#include <array>
#endif

namespace engine::soft::avx2 {

#if defined(__AVX2__)
namespace {

// Which source byte each byte of a 128-bit half takes (-1: zero) for the widening steps, from half H's
// two pixels: lane k of a pixel holds channel B, G, R, A (RGBA8 bytes 2, 1, 0, 3), in its low byte
// (LOW), its high byte (HIGH), or the alpha in every lane's low byte (ALPHA).
enum class Widening { LOW, HIGH, ALPHA };

template <Widening KIND, int H> constexpr std::array<std::int8_t, 16> WideningOrder() {
    constexpr int CHANNEL[4] = {2, 1, 0, 3};
    std::array<std::int8_t, 16> order{};
    for (int i = 0; i < 16; ++i) {
        int pixel = 2 * H + i / 8, lane = i % 8 / 2;
        bool high = i % 2 == 1;
        int channel = KIND == Widening::ALPHA ? 3 : CHANNEL[lane];
        bool used = KIND == Widening::HIGH ? high : !high;
        order[i] = static_cast<std::int8_t>(used ? pixel * 4 + channel : -1);
    }
    return order;
}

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
    static V Mul16(V x, V y) { return _mm256_mullo_epi16(x, y); }
    static V MulHi16(V x, V y) { return _mm256_mulhi_epu16(x, y); }
    static V Srl16(V x, int n) { return _mm256_srli_epi16(x, n); }
    static V And(V x, V y) { return _mm256_and_si256(x, y); }
    static V Or(V x, V y) { return _mm256_or_si256(x, y); }
    static V Xor(V x, V y) { return _mm256_xor_si256(x, y); }
    static V CmpEq32(V x, V y) { return _mm256_cmpeq_epi32(x, y); }
    static V UnpackLo8(V x, V y) { return _mm256_unpacklo_epi8(x, y); }
    static V UnpackHi8(V x, V y) { return _mm256_unpackhi_epi8(x, y); }
    static V Pack16(V x, V y) { return _mm256_packus_epi16(x, y); }
    template <int I0, int I1, int I2, int I3> static V Shuffle16(V x) {
        constexpr int ORDER = I0 | I1 << 2 | I2 << 4 | I3 << 6;
        return _mm256_shufflehi_epi16(_mm256_shufflelo_epi16(x, ORDER), ORDER);
    }

    // One byte shuffle does what SSE2 needs an unpack and two word shuffles for.
    template <Widening KIND, int H> static V Widened(V rgba) {
        alignas(16) static constexpr std::array<std::int8_t, 16> ORDER = WideningOrder<KIND, H>();
        return _mm256_shuffle_epi8(rgba, _mm256_broadcastsi128_si256(
                                             _mm_load_si128(reinterpret_cast<const __m128i*>(ORDER.data()))));
    }
    template <int H> static V Source16(V rgba) { return Widened<Widening::LOW, H>(rgba); }
    template <int H> static V SourceHigh(V rgba) { return Widened<Widening::HIGH, H>(rgba); }
    template <int H> static V SourceAlpha(V rgba) { return Widened<Widening::ALPHA, H>(rgba); }
    static V SwapRedBlue(V rgba) {
        return _mm256_shuffle_epi8(rgba,
                                   _mm256_setr_epi8(2, 1, 0, 3, 6, 5, 4, 7, 10, 9, 8, 11, 14, 13, 12, 15, 2,
                                                    1, 0, 3, 6, 5, 4, 7, 10, 9, 8, 11, 14, 13, 12, 15));
    }
    static V Select(V mask, V x, V y) { return _mm256_blendv_epi8(y, x, mask); }
    static bool AllClear(V rgba) {
        return _mm256_testz_si256(rgba, Set32(static_cast<int>(loops::ALPHA_BITS)));
    }
    static bool AllOpaque(V rgba) {
        return _mm256_testc_si256(rgba, Set32(static_cast<int>(loops::ALPHA_BITS)));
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
