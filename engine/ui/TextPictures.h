#pragma once
// TextPictures: pictures of texts made ahead of the frame that first shows them. Rendering a text costs
// most when its font size is new (the size is opened and its glyphs hinted) and a view that opens all at
// once (an ad over the game) renders several in one frame. Text::Prepare makes such a picture at a quieter
// moment and keeps it here; any Text that then needs that same picture takes it instead of rendering it.
// The pictures stay for the run; past CAPACITY the one prepared longest ago goes.
#include <cstddef>
#include <string>

#include "engine/render/Texture.h"

namespace engine::TextPictures {

// What a text's picture is made from (the arguments of Fonts::Render).
struct Key {
    std::string text;
    int pixelSize = 0;
    int wrapWidth = 0;
    float horizontalAlign = 0;

    bool operator==(const Key&) const = default;
};

constexpr std::size_t CAPACITY = 64;

// Renders key's picture and keeps it, unless it is kept already. False when nothing could be rendered
// (empty text, no font).
bool Prepare(const Key& key);

// The picture prepared for key; null when there is none.
TexturePtr Find(const Key& key);

// How many pictures are kept.
std::size_t Count();

} // namespace engine::TextPictures
