/*
 * Blends pixels through the shared loop templates, choosing the register width anew on each call:
 * eight pixels where the CPU has AVX2 and the switch allows it, otherwise four with SSE2. The Sse2
 * struct supplies the operations those templates are written over. Built without SSE2, both blends
 * return false and write nothing, so the caller knows to draw some other way.
 */
#include "engine/render/SoftwareBlend.h"

#include "engine/render/SoftwareBlendLoops.h"

#if defined(__SSE2__)
#include <emmintrin.h>

#include <cstring>
#endif

namespace engine::soft {

namespace {
// Read without a lock by every blend, those on RowBands helpers included, so change it only while
// no draw is under way.
bool g_wideAllowed = true;
}

void SetWideRegistersAllowed(bool allowed) {
    g_wideAllowed = allowed;
}

bool UsesWideRegisters() {
    return g_wideAllowed && avx2::Available();
}

#if defined(__SSE2__)
namespace {

// Four pixels a register.
struct Sse2 {
    using V = __m128i;
    static constexpr int PIXELS = 4;
    static V Load(const void* p) { return _mm_loadu_si128(static_cast<const V*>(p)); }
    static void Store(void* p, V v) { _mm_storeu_si128(static_cast<V*>(p), v); }
    // Goes through a zeroed buffer so nothing past count is read. The lanes left over count as
    // clear: three opaque pixels fail AllOpaque and take BlendMixed, which gives the same bytes.
    static V LoadPart(const void* p, int count) {
        alignas(16) std::uint8_t pixels[PIXELS * 4] = {};
        std::memcpy(pixels, p, static_cast<std::size_t>(count) * 4);
        return _mm_load_si128(reinterpret_cast<const V*>(pixels));
    }
    static void StorePart(void* p, V v, int count) {
        alignas(16) std::uint8_t pixels[PIXELS * 4];
        _mm_store_si128(reinterpret_cast<V*>(pixels), v);
        std::memcpy(p, pixels, static_cast<std::size_t>(count) * 4);
    }
    static V Zero() { return _mm_setzero_si128(); }
    static V Set16(short v) { return _mm_set1_epi16(v); }
    static V Set32(int v) { return _mm_set1_epi32(v); }
    static V Add16(V x, V y) { return _mm_add_epi16(x, y); }
    static V Mul16(V x, V y) { return _mm_mullo_epi16(x, y); }
    static V MulHi16(V x, V y) { return _mm_mulhi_epu16(x, y); }
    static V Sll16(V x, int n) { return _mm_slli_epi16(x, n); }
    static V Srl16(V x, int n) { return _mm_srli_epi16(x, n); }
    static V Srl32(V x, int n) { return _mm_srli_epi32(x, n); }
    static V And(V x, V y) { return _mm_and_si128(x, y); }
    static V Or(V x, V y) { return _mm_or_si128(x, y); }
    static V Xor(V x, V y) { return _mm_xor_si128(x, y); }
    static V Sub16(V x, V y) { return _mm_sub_epi16(x, y); }
    static V Max16(V x, V y) { return _mm_max_epi16(x, y); }
    static V CmpEq16(V x, V y) { return _mm_cmpeq_epi16(x, y); }

    // Red and blue trade places by shifts, SSE2 having no byte shuffle.
    static V SwapRedBlue(V rgba) {
        // Bytes 11 22 33 44 load as 0x44332211; red moves up to 0x00110000, blue down to
        // 0x00000033, and with 0x44002200 kept the pixel is 0x44112233.
        const V low = Set32(0xff);
        V red = _mm_slli_epi32(And(rgba, low), 16);
        V blue = And(Srl32(rgba, 16), low);
        return Or(And(rgba, Set32(static_cast<int>(0xff00ff00u))), Or(red, blue));
    }
    static V AlphaPairs(V pixels) {
        V alpha = Srl32(pixels, 24);
        return Or(alpha, _mm_slli_epi32(alpha, 16));
    }
    static bool AllAlpha(V pixels, std::uint32_t alpha) {
        const V bits = Set32(static_cast<int>(loops::ALPHA_BITS));
        // A matching pixel sets all four of its bytes, so the mask is 0xffff only when all four
        // pixels match.
        return _mm_movemask_epi8(_mm_cmpeq_epi32(And(pixels, bits), Set32(static_cast<int>(alpha << 24)))) ==
               0xffff;
    }
    static bool AllClear(V pixels) { return AllAlpha(pixels, 0); }
    static bool AllOpaque(V pixels) { return AllAlpha(pixels, 255); }
};

} // namespace

bool BlendRgba(const std::uint8_t* source, int sourcePitch, std::uint32_t* destination, int destinationPitch,
               int width, int height, Tint tint) {
    // The check has to come first: built without AVX2, the avx2 functions have empty bodies, and
    // the true returned below would report a draw that left the screen unchanged.
    if (UsesWideRegisters())
        avx2::BlendRgba(source, sourcePitch, destination, destinationPitch, width, height, tint);
    else
        loops::BlendRgba<Sse2>(source, sourcePitch, destination, destinationPitch, width, height, tint);
    return true;
}

bool BlendFill(std::uint32_t* destination, int destinationPitch, int width, int height, Tint color) {
    if (UsesWideRegisters())
        avx2::BlendFill(destination, destinationPitch, width, height, color);
    else
        loops::BlendFill<Sse2>(destination, destinationPitch, width, height, color);
    return true;
}

#else

bool BlendRgba(const std::uint8_t*, int, std::uint32_t*, int, int, int, Tint) {
    return false;
}
bool BlendFill(std::uint32_t*, int, int, int, Tint) {
    return false;
}

#endif

} // namespace engine::soft
