#pragma once
// Inside the render module: alpha blending into ARGB8888 pixels on the CPU, four or eight pixels at a time,
// with the integer arithmetic of SDL's software renderer, so a frame comes out the same bytes whichever of
// the two draws it. SDL blends one pixel at a time; these loops are several times faster.
// Each call returns false, having touched nothing, where the CPU has no vector unit to do it with; the
// caller then lets SDL draw.
#include <cstdint>

namespace engine::soft {

struct Tint {
    std::uint8_t r = 255, g = 255, b = 255, a = 255;
    bool IsWhite() const { return r == 255 && g == 255 && b == 255 && a == 255; }
};

// Blends width x height straight-alpha RGBA8 pixels (pitches in bytes) over ARGB8888 ones, modulated
// by tint, as SDL's blend mode "blend" does.
bool BlendRgba(const std::uint8_t* source, int sourcePitch, std::uint32_t* destination, int destinationPitch,
               int width, int height, Tint tint);

// Blends one colour over width x height ARGB8888 pixels, as SDL's blended rectangle fill does.
bool BlendFill(std::uint32_t* destination, int destinationPitch, int width, int height, Tint color);

// Where the CPU has wider registers the loops use them, to the same bytes. Tests turn that off to check
// the narrow loops as well.
void SetWideRegistersAllowed(bool allowed);
// Whether the loops run on the wider registers: allowed, and the CPU has them.
bool UsesWideRegisters();

} // namespace engine::soft
