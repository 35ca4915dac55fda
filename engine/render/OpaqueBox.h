#pragma once
// OpaqueBox: a rectangle of a picture every pixel of which is fully opaque, found by growing the opaque run
// through the picture's centre row up and down while the rows stay opaque over it. For a panel (a rounded
// rectangle, a card) it is the panel less its rounded ends; empty when the centre pixel is not opaque.
// One pass over the rows it keeps; main thread or worker alike.
#include "engine/render/Texture.h"

namespace engine {

Texture::Region OpaqueBox(const Texture& texture);

} // namespace engine
