#include "engine/render/SoftwareBlend.h"

#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace engine::soft {

#if defined(__SSE2__)
namespace {

// Two pixels a register, one 16-bit lane per channel, in ARGB8888's memory order: B, G, R, A.

// floor(x / 255), exact for every x up to 255 * 255.
__m128i Div255(__m128i x) {
    return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(x, _mm_set1_epi16(1)), _mm_srli_epi16(x, 8)), 8);
}

// RGBA8 lanes reordered to B, G, R, A.
__m128i ToBgra(__m128i rgba) {
    constexpr int SWAP = _MM_SHUFFLE(3, 0, 1, 2);
    return _mm_shufflehi_epi16(_mm_shufflelo_epi16(rgba, SWAP), SWAP);
}

// Four RGBA8 pixels as ARGB8888 ones, without widening: red and blue trade places.
__m128i SwapRedBlue(__m128i rgba) {
    const __m128i greenAlpha = _mm_set1_epi32(static_cast<int>(0xff00ff00u)), low = _mm_set1_epi32(0xff);
    __m128i red = _mm_slli_epi32(_mm_and_si128(rgba, low), 16);
    __m128i blue = _mm_and_si128(_mm_srli_epi32(rgba, 16), low);
    return _mm_or_si128(_mm_and_si128(rgba, greenAlpha), _mm_or_si128(red, blue));
}

// Each pixel's alpha in all four of its lanes.
__m128i SpreadAlpha(__m128i bgra) {
    constexpr int ALPHA = _MM_SHUFFLE(3, 3, 3, 3);
    return _mm_shufflehi_epi16(_mm_shufflelo_epi16(bgra, ALPHA), ALPHA);
}

// The spread alpha with 255 in the alpha lane: a factor that weights the colour and keeps the alpha.
__m128i ColourWeight(__m128i alpha) {
    const __m128i colourLanes = _mm_set_epi16(0, -1, -1, -1, 0, -1, -1, -1);
    const __m128i alphaLane = _mm_set_epi16(255, 0, 0, 0, 255, 0, 0, 0);
    return _mm_or_si128(_mm_and_si128(alpha, colourLanes), alphaLane);
}

// SDL's per-pixel blend without modulation: each term is rounded down by a shift of 8, a transparent
// pixel leaves the destination as it is and an opaque one replaces it. Painted pictures are mostly
// runs of clear or solid pixels, so four of a kind skip the arithmetic.
__m128i BlendPlain(__m128i source, __m128i destination) {
    const __m128i zero = _mm_setzero_si128();
    __m128i alpha = _mm_srli_epi32(source, 24);
    __m128i clear = _mm_cmpeq_epi32(alpha, zero);
    __m128i opaque = _mm_cmpeq_epi32(alpha, _mm_set1_epi32(255));
    int clearMask = _mm_movemask_epi8(clear), opaqueMask = _mm_movemask_epi8(opaque);
    if (clearMask == 0xffff) return destination;
    __m128i copied = SwapRedBlue(source);
    if (opaqueMask == 0xffff) return copied;
    __m128i low = ToBgra(_mm_unpacklo_epi8(source, zero)), high = ToBgra(_mm_unpackhi_epi8(source, zero));
    auto half = [](__m128i s, __m128i d) {
        __m128i alpha = SpreadAlpha(s);
        __m128i inverse = _mm_sub_epi16(_mm_set1_epi16(255), alpha);
        return _mm_add_epi16(_mm_srli_epi16(_mm_mullo_epi16(s, ColourWeight(alpha)), 8),
                             _mm_srli_epi16(_mm_mullo_epi16(d, inverse), 8));
    };
    __m128i blended = _mm_packus_epi16(half(low, _mm_unpacklo_epi8(destination, zero)),
                                       half(high, _mm_unpackhi_epi8(destination, zero)));
    __m128i result = _mm_andnot_si128(_mm_or_si128(clear, opaque), blended);
    result = _mm_or_si128(result, _mm_and_si128(opaque, copied));
    return _mm_or_si128(result, _mm_and_si128(clear, destination));
}

// SDL's modulated blend, every step rounded down by a division by 255: tint, premultiply, then
// source + (255 - alpha) * destination / 255 on all four channels.
__m128i BlendTinted(__m128i source, __m128i destination, __m128i tint) {
    const __m128i zero = _mm_setzero_si128();
    auto half = [tint](__m128i s, __m128i d) {
        s = Div255(_mm_mullo_epi16(s, tint));
        __m128i alpha = SpreadAlpha(s);
        s = Div255(_mm_mullo_epi16(s, ColourWeight(alpha)));
        __m128i inverse = _mm_sub_epi16(_mm_set1_epi16(255), alpha);
        return _mm_add_epi16(s, Div255(_mm_mullo_epi16(d, inverse)));
    };
    return _mm_packus_epi16(
        half(ToBgra(_mm_unpacklo_epi8(source, zero)), _mm_unpacklo_epi8(destination, zero)),
        half(ToBgra(_mm_unpackhi_epi8(source, zero)), _mm_unpackhi_epi8(destination, zero)));
}

// Runs blend (source, destination) -> destination over the rows, four pixels at a time; a row's last
// one to three pixels go through a small buffer. A null source reads as zeros.
template <class Blend>
void ForEachFour(const std::uint8_t* source, int sourcePitch, std::uint32_t* destination,
                 int destinationPitch, int width, int height, Blend blend) {
    for (int y = 0; y < height; ++y) {
        const std::uint8_t* s = source ? source + static_cast<std::ptrdiff_t>(y) * sourcePitch : nullptr;
        auto* d =
            reinterpret_cast<std::uint8_t*>(destination) + static_cast<std::ptrdiff_t>(y) * destinationPitch;
        int x = 0;
        for (; x + 4 <= width; x += 4) {
            __m128i sv =
                s ? _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + x * 4)) : _mm_setzero_si128();
            auto* dp = reinterpret_cast<__m128i*>(d + x * 4);
            _mm_storeu_si128(dp, blend(sv, _mm_loadu_si128(dp)));
        }
        if (x == width) continue;
        alignas(16) std::uint8_t sb[16] = {}, db[16] = {};
        std::size_t bytes = static_cast<std::size_t>(width - x) * 4;
        if (s) std::memcpy(sb, s + x * 4, bytes);
        std::memcpy(db, d + x * 4, bytes);
        __m128i out = blend(_mm_load_si128(reinterpret_cast<const __m128i*>(sb)),
                            _mm_load_si128(reinterpret_cast<const __m128i*>(db)));
        _mm_store_si128(reinterpret_cast<__m128i*>(db), out);
        std::memcpy(d + x * 4, db, bytes);
    }
}

} // namespace

bool BlendRgba(const std::uint8_t* source, int sourcePitch, std::uint32_t* destination, int destinationPitch,
               int width, int height, Tint tint) {
    if (tint.IsWhite()) {
        // A lambda, not the function itself, so the loop inlines it.
        ForEachFour(source, sourcePitch, destination, destinationPitch, width, height,
                    [](__m128i s, __m128i d) { return BlendPlain(s, d); });
        return true;
    }
    const __m128i lanes = _mm_set_epi16(tint.a, tint.r, tint.g, tint.b, tint.a, tint.r, tint.g, tint.b);
    ForEachFour(source, sourcePitch, destination, destinationPitch, width, height,
                [lanes](__m128i s, __m128i d) { return BlendTinted(s, d, lanes); });
    return true;
}

bool BlendFill(std::uint32_t* destination, int destinationPitch, int width, int height, Tint color) {
    // SDL premultiplies the colour once, then keeps (255 - alpha) / 255 of what is under it.
    auto premultiplied = [&](std::uint8_t c) { return static_cast<short>(c * color.a / 255); };
    const __m128i add =
        _mm_set_epi16(color.a, premultiplied(color.r), premultiplied(color.g), premultiplied(color.b),
                      color.a, premultiplied(color.r), premultiplied(color.g), premultiplied(color.b));
    const __m128i keep = _mm_set1_epi16(static_cast<short>(255 - color.a));
    ForEachFour(nullptr, 0, destination, destinationPitch, width, height, [&](__m128i, __m128i d) {
        const __m128i zero = _mm_setzero_si128();
        auto half = [&](__m128i lanes) { return _mm_add_epi16(Div255(_mm_mullo_epi16(lanes, keep)), add); };
        return _mm_packus_epi16(half(_mm_unpacklo_epi8(d, zero)), half(_mm_unpackhi_epi8(d, zero)));
    });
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
