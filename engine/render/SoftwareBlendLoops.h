#pragma once
// Inside the render module: the blend loops of SoftwareBlend written once over a register type L, so the
// same arithmetic runs four pixels a register (SSE2, every x86-64 CPU) or eight (AVX2, in its own
// translation unit built for it). Every operation L offers acts within 128-bit halves, so both widths
// give the same bytes. Included only by SoftwareBlend.cpp and SoftwareBlendAvx2.cpp.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "engine/render/SoftwareBlend.h"

namespace engine::soft::loops {

// Pixels in each 16-bit lane, one lane per channel, in ARGB8888's memory order: B, G, R, A.

// floor(x / 255), exact for every x up to 255 * 255.
template <class L> typename L::V Div255(typename L::V x) {
    return L::Srl16(L::Add16(L::Add16(x, L::Set16(1)), L::Srl16(x, 8)), 8);
}

// RGBA8 lanes reordered to B, G, R, A.
template <class L> typename L::V ToBgra(typename L::V rgba) {
    return L::template Shuffle16<2, 1, 0, 3>(rgba);
}

// Each pixel's alpha in all four of its lanes.
template <class L> typename L::V SpreadAlpha(typename L::V bgra) {
    return L::template Shuffle16<3, 3, 3, 3>(bgra);
}

// The spread alpha with 255 in the alpha lane: a factor that weights the colour and keeps the alpha.
template <class L> typename L::V ColourWeight(typename L::V alpha) {
    return L::Or(L::And(alpha, L::Lanes16(-1, -1, -1, 0)), L::Lanes16(0, 0, 0, 255));
}

// RGBA8 pixels as ARGB8888 ones, without widening: red and blue trade places.
template <class L> typename L::V SwapRedBlue(typename L::V rgba) {
    const auto low = L::Set32(0xff);
    auto red = L::Sll32(L::And(rgba, low), 16);
    auto blue = L::And(L::Srl32(rgba, 16), low);
    return L::Or(L::And(rgba, L::Set32(static_cast<int>(0xff00ff00u))), L::Or(red, blue));
}

// SDL's per-pixel blend without modulation: each term is rounded down by a shift of 8, a transparent
// pixel leaves the destination as it is and an opaque one replaces it. Painted pictures are mostly
// runs of clear or solid pixels, so a register of a kind skips the arithmetic.
template <class L> typename L::V BlendPlain(typename L::V source, typename L::V destination) {
    using V = typename L::V;
    const V zero = L::Zero();
    V alpha = L::Srl32(source, 24);
    V clear = L::CmpEq32(alpha, zero);
    V opaque = L::CmpEq32(alpha, L::Set32(255));
    if (L::AllSet(clear)) return destination;
    V copied = SwapRedBlue<L>(source);
    if (L::AllSet(opaque)) return copied;
    auto half = [](V s, V d) {
        V a = SpreadAlpha<L>(s);
        V inverse = L::Sub16(L::Set16(255), a);
        return L::Add16(L::Srl16(L::Mul16(s, ColourWeight<L>(a)), 8), L::Srl16(L::Mul16(d, inverse), 8));
    };
    V low = ToBgra<L>(L::UnpackLo8(source, zero)), high = ToBgra<L>(L::UnpackHi8(source, zero));
    V blended =
        L::Pack16(half(low, L::UnpackLo8(destination, zero)), half(high, L::UnpackHi8(destination, zero)));
    V result = L::AndNot(L::Or(clear, opaque), blended);
    result = L::Or(result, L::And(opaque, copied));
    return L::Or(result, L::And(clear, destination));
}

// SDL's modulated blend, every step rounded down by a division by 255: tint, premultiply, then
// source + (255 - alpha) * destination / 255 on all four channels.
template <class L>
typename L::V BlendTinted(typename L::V source, typename L::V destination, typename L::V tint) {
    using V = typename L::V;
    const V zero = L::Zero();
    auto half = [tint](V s, V d) {
        s = Div255<L>(L::Mul16(s, tint));
        V alpha = SpreadAlpha<L>(s);
        s = Div255<L>(L::Mul16(s, ColourWeight<L>(alpha)));
        V inverse = L::Sub16(L::Set16(255), alpha);
        return L::Add16(s, Div255<L>(L::Mul16(d, inverse)));
    };
    return L::Pack16(half(ToBgra<L>(L::UnpackLo8(source, zero)), L::UnpackLo8(destination, zero)),
                     half(ToBgra<L>(L::UnpackHi8(source, zero)), L::UnpackHi8(destination, zero)));
}

// Runs blend (source, destination) -> destination over the rows, a register of pixels at a time; a
// row's last few pixels go through a small buffer. A null source reads as zeros.
template <class L, class Blend>
void ForEachRegister(const std::uint8_t* source, int sourcePitch, std::uint32_t* destination,
                     int destinationPitch, int width, int height, Blend blend) {
    constexpr int N = L::PIXELS;
    for (int y = 0; y < height; ++y) {
        const std::uint8_t* s = source ? source + static_cast<std::ptrdiff_t>(y) * sourcePitch : nullptr;
        auto* d =
            reinterpret_cast<std::uint8_t*>(destination) + static_cast<std::ptrdiff_t>(y) * destinationPitch;
        int x = 0;
        for (; x + N <= width; x += N)
            L::Store(d + x * 4, blend(s ? L::Load(s + x * 4) : L::Zero(), L::Load(d + x * 4)));
        if (x == width) continue;
        alignas(32) std::uint8_t sb[N * 4] = {}, db[N * 4] = {};
        std::size_t bytes = static_cast<std::size_t>(width - x) * 4;
        if (s) std::memcpy(sb, s + x * 4, bytes);
        std::memcpy(db, d + x * 4, bytes);
        L::Store(db, blend(L::Load(sb), L::Load(db)));
        std::memcpy(d + x * 4, db, bytes);
    }
}

template <class L>
void BlendRgba(const std::uint8_t* source, int sourcePitch, std::uint32_t* destination, int destinationPitch,
               int width, int height, Tint tint) {
    using V = typename L::V;
    if (tint.IsWhite()) {
        // A lambda, not the function itself, so the loop inlines it.
        ForEachRegister<L>(source, sourcePitch, destination, destinationPitch, width, height,
                           [](V s, V d) { return BlendPlain<L>(s, d); });
        return;
    }
    const V lanes = L::Lanes16(tint.b, tint.g, tint.r, tint.a);
    ForEachRegister<L>(source, sourcePitch, destination, destinationPitch, width, height,
                       [lanes](V s, V d) { return BlendTinted<L>(s, d, lanes); });
}

template <class L>
void BlendFill(std::uint32_t* destination, int destinationPitch, int width, int height, Tint color) {
    using V = typename L::V;
    // SDL premultiplies the colour once, then keeps (255 - alpha) / 255 of what is under it.
    auto premultiplied = [&](std::uint8_t c) { return static_cast<short>(c * color.a / 255); };
    const V add = L::Lanes16(premultiplied(color.b), premultiplied(color.g), premultiplied(color.r), color.a);
    const V keep = L::Set16(static_cast<short>(255 - color.a));
    ForEachRegister<L>(nullptr, 0, destination, destinationPitch, width, height, [&](V, V d) {
        const V zero = L::Zero();
        auto half = [&](V lanes) { return L::Add16(Div255<L>(L::Mul16(lanes, keep)), add); };
        return L::Pack16(half(L::UnpackLo8(d, zero)), half(L::UnpackHi8(d, zero)));
    });
}

} // namespace engine::soft::loops

namespace engine::soft::avx2 {

// The loops eight pixels a register, from SoftwareBlendAvx2.cpp; call only where Available().
bool Available();
void BlendRgba(const std::uint8_t* source, int sourcePitch, std::uint32_t* destination, int destinationPitch,
               int width, int height, Tint tint);
void BlendFill(std::uint32_t* destination, int destinationPitch, int width, int height, Tint color);

} // namespace engine::soft::avx2
