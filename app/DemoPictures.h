#pragma once
// Pictures drawn in code for the demo scene, so it needs no authored assets.
#include "engine/core/Math.h"
#include "engine/render/Sprite.h"

namespace DemoPictures {

enum class Shape { Disc, Square, Triangle, Star };

// A size x size picture of the shape in colour on a transparent ground, with a darker rim.
engine::SpritePtr Make(Shape shape, int size, engine::Color color, float pixelsPerUnit = 100);

} // namespace DemoPictures
