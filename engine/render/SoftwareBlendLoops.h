#pragma once
// Inside the render module: the blend loops of SoftwareBlend written once over a register type L, so the
// same arithmetic runs four pixels a register (SSE2, every x86-64 CPU) or eight (AVX2, in its own
// translation unit built for it). Every operation acts on lanes of 32 bits or less, so both widths give
// the same bytes. Included only by SoftwareBlend.cpp and SoftwareBlendAvx2.cpp.
//
// Besides plain lane arithmetic, L offers the few steps where the two instruction sets differ most:
//   SwapRedBlue(rgba)     RGBA8 pixels as ARGB8888 ones
//   AlphaPairs(pixels)    each pixel's alpha in both of its 16-bit lanes
//   AllClear / AllOpaque  whether every pixel of a register has alpha 0 / 255
//   LoadPart / StorePart  the first count (under PIXELS) pixels of a register, nothing past them touched
//
// The arithmetic never widens pixels across registers: each ARGB8888 pixel's even bytes (blue, red) and
// odd bytes (green, alpha) are worked on in its two 16-bit lanes, with masks and shifts that keep the
// CPU's byte-shuffling unit, the busiest one otherwise, almost idle.
#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "engine/render/SoftwareBlend.h"

namespace engine::soft::loops {

constexpr std::uint32_t ALPHA_BITS = 0xff000000u;

template <class L> typename L::V Set32(std::uint32_t v) {
    return L::Set32(static_cast<int>(v));
}

// Blue and red of each ARGB8888 pixel in its two 16-bit lanes; green and alpha.
template <class L> typename L::V Even(typename L::V argb) {
    return L::And(argb, Set32<L>(0x00ff00ffu));
}
template <class L> typename L::V Odd(typename L::V argb) {
    return L::Srl16(argb, 8);
}
// The same, each lane shifted up by 8.
template <class L> typename L::V EvenHigh(typename L::V argb) {
    return L::Sll16(argb, 8);
}
template <class L> typename L::V OddHigh(typename L::V argb) {
    return L::And(argb, Set32<L>(0xff00ff00u));
}
// Even and odd lanes, each under 256, back into pixels.
template <class L> typename L::V Join(typename L::V even, typename L::V odd) {
    return L::Or(even, L::Sll16(odd, 8));
}

// floor(x / 255), exact for every 16-bit x: x * 0x8081 / 2^23 errs by under 1/255 of a step.
template <class L> typename L::V Div255(typename L::V x) {
    return L::Srl16(L::MulHi16(x, L::Set16(static_cast<short>(0x8081))), 7);
}

// SDL's per-pixel blend without modulation, on a register whose pixels are not all clear or all
// opaque: (s * a >> 8) + (d * (255 - a) >> 8), each term rounded down by itself, the alpha lane weighted
// by 255; a transparent pixel leaves the destination as it is and an opaque one replaces it. source is
// ARGB8888 already. Products come from the high halves of (value << 8) * weight, which is the same shift
// of 8 for one instruction less; a weight of 256 passes a value through whole, so a transparent pixel
// weighs the destination by 256 and an opaque one the source, and neither needs picking out afterwards.
template <class L> typename L::V BlendMixed(typename L::V source, typename L::V destination) {
    using V = typename L::V;
    const V full = Set32<L>(0x00ff00ffu);
    V pair = L::AlphaPairs(source);
    V weight = L::Sub16(pair, L::CmpEq16(pair, full));
    V inverse = L::Sub16(L::Xor(pair, full), L::CmpEq16(pair, L::Zero()));
    V oddWeight = L::Max16(weight, Set32<L>(0x00ff0000u));
    V even = L::Add16(L::MulHi16(EvenHigh<L>(source), weight), L::MulHi16(EvenHigh<L>(destination), inverse));
    V odd = L::Add16(L::MulHi16(OddHigh<L>(source), oddWeight), L::MulHi16(OddHigh<L>(destination), inverse));
    return Join<L>(even, odd);
}

// The kernels below take ways to read a register of RGBA8 source pixels (over) and of the destination's
// (under), and give the destination's new pixels, or false where it stays as it is.

// One register of the unmodulated blend. Painted pictures are mostly runs of clear or solid pixels: a
// clear register leaves the destination unread and unwritten, a solid one is copied over it unread.
template <class L, class Over, class Under> bool BlendPlain(Over over, Under under, typename L::V& out) {
    typename L::V source = over();
    if (L::AllClear(source)) return false;
    out = L::SwapRedBlue(source);
    if (!L::AllOpaque(source)) out = BlendMixed<L>(out, under());
    return true;
}

// SDL's modulated blend, every step rounded down by a division by 255: tint, premultiply, then
// source + (255 - alpha) * destination / 255 on all four channels. A clear pixel stays clear under any
// tint and so leaves the destination as it is. tint: (blue, red) in evenTint's lanes, (green, alpha)
// in oddTint's.
template <class L, class Over, class Under>
bool BlendTinted(Over over, Under under, typename L::V evenTint, typename L::V oddTint, typename L::V& out) {
    using V = typename L::V;
    V source = over();
    if (L::AllClear(source)) return false;
    V argb = L::SwapRedBlue(source);
    V even = Div255<L>(L::Mul16(Even<L>(argb), evenTint));
    V odd = Div255<L>(L::Mul16(Odd<L>(argb), oddTint));
    V alpha = L::And(odd, Set32<L>(0xffff0000u));
    V pair = L::Or(alpha, L::Srl32(alpha, 16));
    even = Div255<L>(L::Mul16(even, pair));
    odd = Div255<L>(L::Mul16(odd, L::Or(pair, Set32<L>(0x00ff0000u))));
    V inverse = L::Xor(pair, Set32<L>(0x00ff00ffu));
    V destination = under();
    even = L::Add16(even, Div255<L>(L::Mul16(Even<L>(destination), inverse)));
    odd = L::Add16(odd, Div255<L>(L::Mul16(Odd<L>(destination), inverse)));
    out = Join<L>(even, odd);
    return true;
}

// Runs a kernel over the rows, a register of pixels at a time. A row's first few pixels, up to where
// the destination is aligned to a register, and its last few are read and written alone (L's LoadPart
// and StorePart), so nothing past the row is touched and no store in between straddles two cache
// lines. A fill has no source, and its kernel never reads one.
template <class L, class Kernel>
void ForEachRegister(const std::uint8_t* source, int sourcePitch, std::uint32_t* destination,
                     int destinationPitch, int width, int height, Kernel kernel) {
    using V = typename L::V;
    constexpr int N = L::PIXELS;
    for (int y = 0; y < height; ++y) {
        const std::uint8_t* s = source ? source + static_cast<std::ptrdiff_t>(y) * sourcePitch : nullptr;
        auto* d =
            reinterpret_cast<std::uint8_t*>(destination) + static_cast<std::ptrdiff_t>(y) * destinationPitch;
        V out;
        auto part = [&](int x, int count) {
            std::uint8_t* to = d + x * 4;
            auto over = [s, x, count] { return L::LoadPart(s + x * 4, count); };
            auto under = [to, count] { return L::LoadPart(to, count); };
            if (kernel(over, under, out)) L::StorePart(to, out, count);
        };
        // The pixels before the first destination address that is a multiple of the register's size.
        int x = std::min(width, static_cast<int>((0 - reinterpret_cast<std::uintptr_t>(d)) % (N * 4) / 4));
        if (x > 0) part(0, x);
#pragma GCC unroll 4
        // Unrolled: a clear or opaque register takes only a few instructions, and the loop's own count
        // would otherwise hold them up.
        for (; x + N <= width; x += N) {
            std::uint8_t* to = d + x * 4;
            if (kernel([s, x] { return L::Load(s + x * 4); }, [to] { return L::Load(to); }, out))
                L::Store(to, out);
        }
        if (x < width) part(x, width - x);
    }
}

// low and high in the two 16-bit lanes of every pixel: a colour's (blue, red) or (green, alpha).
template <class L> typename L::V Lanes(int low, int high) {
    return Set32<L>(static_cast<std::uint32_t>(high) << 16 | static_cast<std::uint32_t>(low));
}

template <class L>
void BlendRgba(const std::uint8_t* source, int sourcePitch, std::uint32_t* destination, int destinationPitch,
               int width, int height, Tint tint) {
    using V = typename L::V;
    if (tint.IsWhite()) {
        ForEachRegister<L>(source, sourcePitch, destination, destinationPitch, width, height,
                           [](auto over, auto under, V& out) { return BlendPlain<L>(over, under, out); });
        return;
    }
    const V evenTint = Lanes<L>(tint.b, tint.r), oddTint = Lanes<L>(tint.g, tint.a);
    ForEachRegister<L>(source, sourcePitch, destination, destinationPitch, width, height,
                       [evenTint, oddTint](auto over, auto under, V& out) {
                           return BlendTinted<L>(over, under, evenTint, oddTint, out);
                       });
}

template <class L>
void BlendFill(std::uint32_t* destination, int destinationPitch, int width, int height, Tint color) {
    using V = typename L::V;
    // SDL premultiplies the colour once, then keeps (255 - alpha) / 255 of what is under it: nothing of
    // it under an opaque colour, all of it under a clear one.
    if (color.a == 0) return;
    auto premultiplied = [&](std::uint8_t c) { return c * color.a / 255; };
    const V evenAdd = Lanes<L>(premultiplied(color.b), premultiplied(color.r));
    const V oddAdd = Lanes<L>(premultiplied(color.g), color.a);
    if (color.a == 255) {
        const V solid = Join<L>(evenAdd, oddAdd);
        ForEachRegister<L>(nullptr, 0, destination, destinationPitch, width, height,
                           [solid](auto, auto, V& out) {
                               out = solid;
                               return true;
                           });
        return;
    }
    // d * keep / 255 rounded down in one multiplication: d * ceil(keep * 2^16 / 255) / 2^16 overshoots
    // it by under d / 2^16 < 1/255, too little to reach the next whole number.
    const int keep = 255 - color.a;
    const V keepScale = L::Set16(static_cast<short>((keep * 65536 + 254) / 255));
    ForEachRegister<L>(nullptr, 0, destination, destinationPitch, width, height,
                       [evenAdd, oddAdd, keepScale](auto, auto under, V& out) {
                           V d = under();
                           out = Join<L>(L::Add16(L::MulHi16(Even<L>(d), keepScale), evenAdd),
                                         L::Add16(L::MulHi16(Odd<L>(d), keepScale), oddAdd));
                           return true;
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
