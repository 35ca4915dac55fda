#pragma once
// RectMask2D: the children of this element are drawn, and take the pointer, only inside its rectangle.
// Scroll views clip their content with one on the viewport.
#include "engine/core/Component.h"

namespace engine {

class RectMask2D : public Component {};

} // namespace engine
