#pragma once
// Inside the render module: the draws of a software-rendered screen done on the CPU with the blend
// loops of SoftwareBlend, giving the bytes SDL's software renderer would (its rounding of destination
// rectangles, its clipping, its linear stretch). Each returns false, having drawn nothing, for a draw it
// does not take: the caller then hands it to SDL. The caller flushes SDL's pending draws first.
#include <SDL_rect.h>

#include <cstdint>
#include <vector>

#include "engine/render/SoftwareBlend.h"
#include "engine/render/Texture.h"

struct SDL_Surface;

namespace engine::soft {

// An unrotated, unmirrored copy of a region of the picture into destination on the ARGB8888 screen,
// within clip (null: the whole screen), blended and tinted. The region may reach past the texture's kept
// pixels: the rest of the picture is clear. Smooth stretches are taken whether the clip cuts them or not;
// nearest-pixel ones are left to SDL. A scissor (null: none) limits the pixels written without changing how
// the draw is worked out, as the clip does: the pixels it leaves out are what they would have been had the
// draw been made whole and then painted over.
bool DrawTexture(SDL_Surface* screen, const SDL_Rect* clip, const Texture& texture, const SDL_Rect& source,
                 const SDL_FRect& destination, Tint tint, const SDL_Rect* scissor = nullptr);

// A rectangle of SDL's as a region of a picture's pixels.
inline Texture::Region ToRegion(const SDL_Rect& r) {
    return {r.x, r.y, r.w, r.h};
}

// Whether DrawTexture takes the draw, rather than leaving it to SDL.
bool Takes(const Texture& texture, const SDL_Rect& source, const SDL_FRect& destination);

// The whole of a region of the picture stretched (linear) to width x height as DrawTexture stretches it,
// on the calling thread alone (any thread: it only reads the texture's pixels): the window of it that
// the kept pixels reach, and its rows (window.w pixels each); outside the window the stretch is clear.
struct MadeStretch {
    Texture::Region window;
    std::vector<std::uint8_t> pixels;
};
MadeStretch StretchWhole(const Texture& texture, const SDL_Rect& source, int width, int height);

// How a draw is turned and mirrored: clockwise on screen by angleDegrees about pivot (pixels from the
// destination's top-left corner), the picture mirrored within the destination first.
struct Turn {
    double angleDegrees = 0;
    double pivotX = 0, pivotY = 0;
    bool flipX = false, flipY = false;
};
// A turned copy: every screen pixel whose centre falls inside the turned destination takes the colour of
// the picture there, mixed from its four nearest pixels (the nearest one for a picture drawn without
// smoothing; the region's edge pixels repeat past its edge), tinted and blended. Worked out in whole
// numbers from the pixel centres, so every build draws the same bytes. Takes every draw of a picture
// whose pixels are kept and a region within it; the scissor as in DrawTexture.
bool DrawTurned(SDL_Surface* screen, const SDL_Rect* clip, const Texture& texture, const SDL_Rect& source,
                const SDL_FRect& destination, Tint tint, const Turn& turn, const SDL_Rect* scissor = nullptr);
bool TakesTurned(const Texture& texture, const SDL_Rect& source);
// The screen pixels a turned draw may write: the box around the turned destination, within the clip, the
// screen and the scissor. A turned draw works each row out from the box's left edge and the row alone, so
// a scissor that spans the box's width gives every row it keeps the bytes of the whole draw.
SDL_Rect TurnedBox(SDL_Surface* screen, const SDL_Rect* clip, const SDL_FRect& destination, const Turn& turn,
                   const SDL_Rect* scissor = nullptr);

// Sets the pixels of r (within the screen) to the colour, as SDL's clear does, with stores that keep them
// in the cache: SDL's go round it, and every draw after them reads the screen back from memory.
void Clear(SDL_Surface* screen, const SDL_Rect& r, Tint color);

// A blended rectangle of one colour.
bool FillRect(SDL_Surface* screen, const SDL_Rect* clip, const SDL_FRect& destination, Tint color,
              const SDL_Rect* scissor = nullptr);

} // namespace engine::soft
