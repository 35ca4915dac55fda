#pragma once
// Inside the render module: the draws of a software-rendered screen done on the CPU with the blend
// loops of SoftwareBlend, giving the bytes SDL's software renderer would (its rounding of destination
// rectangles, its clipping, its linear stretch). Each returns false, having drawn nothing, for a draw it
// does not take: the caller then hands it to SDL. The caller flushes SDL's pending draws first.
#include "engine/render/SoftwareBlend.h"

struct SDL_FRect;
struct SDL_Rect;
struct SDL_Surface;

namespace engine {
class Texture;
}

namespace engine::soft {

// An unrotated, unmirrored copy of a region of the picture into destination on the ARGB8888 screen,
// within clip (null: the whole screen), blended and tinted. The region may reach past the texture's kept
// pixels: the rest of the picture is clear. Smooth stretches are taken whether the clip cuts them or not;
// nearest-pixel ones are left to SDL. A scissor (null: none) limits the pixels written without changing how
// the draw is worked out, as the clip does: the pixels it leaves out are what they would have been had the
// draw been made whole and then painted over.
bool DrawTexture(SDL_Surface* screen, const SDL_Rect* clip, const Texture& texture, const SDL_Rect& source,
                 const SDL_FRect& destination, Tint tint, const SDL_Rect* scissor = nullptr);

// Whether DrawTexture takes the draw, rather than leaving it to SDL.
bool Takes(const Texture& texture, const SDL_Rect& source, const SDL_FRect& destination);

// A blended rectangle of one colour.
bool FillRect(SDL_Surface* screen, const SDL_Rect* clip, const SDL_FRect& destination, Tint color,
              const SDL_Rect* scissor = nullptr);

} // namespace engine::soft
