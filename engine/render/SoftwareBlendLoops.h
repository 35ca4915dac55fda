#pragma once
// Inside the render module: the blend loops of SoftwareBlend written once over a register type L, so the
// same arithmetic runs four pixels a register (SSE2, every x86-64 CPU) or eight (AVX2, in its own
// translation unit built for it). Every operation L offers acts within 128-bit halves, so both widths
// give the same bytes. Included only by SoftwareBlend.cpp and SoftwareBlendAvx2.cpp.
//
// Besides plain lane arithmetic, L offers the few steps where the two instruction sets differ most, each
// on the two pixels (or four, in AVX2) of half H of every 128-bit half:
//   Source16<H>(rgba)     the RGBA8 pixels' channels in 16-bit lanes, reordered to B, G, R, A
//   SourceHigh<H>(rgba)   the same, each lane shifted up by 8
//   SourceAlpha<H>(rgba)  each pixel's alpha in all four of its lanes
//   SwapRedBlue(rgba)     RGBA8 pixels as ARGB8888 ones
//   Select(mask, x, y)    x where mask is set, y elsewhere
//   AllClear / AllOpaque  whether every pixel of an RGBA8 register has alpha 0 / 255
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "engine/render/SoftwareBlend.h"

namespace engine::soft::loops {

constexpr std::uint32_t ALPHA_BITS = 0xff000000u;

// The ARGB8888 pixels of half H in 16-bit lanes, one lane per channel: B, G, R, A.
template <class L, int H> typename L::V Widen(typename L::V argb) {
    return H ? L::UnpackHi8(argb, L::Zero()) : L::UnpackLo8(argb, L::Zero());
}

// The same, each lane shifted up by 8.
template <class L, int H> typename L::V WidenHigh(typename L::V argb) {
    return H ? L::UnpackHi8(L::Zero(), argb) : L::UnpackLo8(L::Zero(), argb);
}

// floor(x / 255), exact for every 16-bit x: x * 0x8081 / 2^23 errs by under 1/255 of a step.
template <class L> typename L::V Div255(typename L::V x) {
    return L::Srl16(L::MulHi16(x, L::Set16(static_cast<short>(0x8081))), 7);
}

// SDL's per-pixel blend without modulation: (s * a >> 8) + (d * (255 - a) >> 8), each term rounded
// down by itself, the alpha lane weighted by 255; a transparent pixel leaves the destination as it is and
// an opaque one replaces it. Products come from the high halves of (value << 8) * weight, which is the
// same shift of 8 for one instruction less. Painted pictures are mostly runs of clear or solid pixels,
// so a register of a kind skips the arithmetic.
template <class L> typename L::V BlendPlain(typename L::V source, typename L::V destination) {
    using V = typename L::V;
    if (L::AllClear(source)) return destination;
    V copied = L::SwapRedBlue(source);
    if (L::AllOpaque(source)) return copied;
    const V alphaLane = L::Lanes16(0, 0, 0, 255), full = L::Set16(255);
    auto half = [&](V high, V alpha, V under) {
        V weight = L::Or(alpha, alphaLane);
        V inverse = L::Xor(alpha, full);
        return L::Add16(L::MulHi16(high, weight), L::MulHi16(under, inverse));
    };
    V blended = L::Pack16(half(L::template SourceHigh<0>(source), L::template SourceAlpha<0>(source),
                               WidenHigh<L, 0>(destination)),
                          half(L::template SourceHigh<1>(source), L::template SourceAlpha<1>(source),
                               WidenHigh<L, 1>(destination)));
    const V alphaBits = L::Set32(static_cast<int>(ALPHA_BITS));
    V alpha = L::And(source, alphaBits);
    blended = L::Select(L::CmpEq32(alpha, alphaBits), copied, blended);
    return L::Select(L::CmpEq32(alpha, L::Zero()), destination, blended);
}

// SDL's modulated blend, every step rounded down by a division by 255: tint, premultiply, then
// source + (255 - alpha) * destination / 255 on all four channels. A clear pixel stays clear under any
// tint and so leaves the destination as it is.
template <class L>
typename L::V BlendTinted(typename L::V source, typename L::V destination, typename L::V tint) {
    using V = typename L::V;
    if (L::AllClear(source)) return destination;
    const V alphaLane = L::Lanes16(0, 0, 0, 255), full = L::Set16(255);
    auto half = [&](V s, V d) {
        s = Div255<L>(L::Mul16(s, tint));
        V alpha = L::template Shuffle16<3, 3, 3, 3>(s);
        s = Div255<L>(L::Mul16(s, L::Or(alpha, alphaLane)));
        return L::Add16(s, Div255<L>(L::Mul16(d, L::Xor(alpha, full))));
    };
    return L::Pack16(half(L::template Source16<0>(source), Widen<L, 0>(destination)),
                     half(L::template Source16<1>(source), Widen<L, 1>(destination)));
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
        auto half = [&](V lanes) { return L::Add16(Div255<L>(L::Mul16(lanes, keep)), add); };
        return L::Pack16(half(Widen<L, 0>(d)), half(Widen<L, 1>(d)));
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
