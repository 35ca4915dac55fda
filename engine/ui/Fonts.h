#pragma once
// Fonts: the UI typeface (DejaVu Sans, found through fontconfig; it covers English and Russian) at any
// pixel size, measuring and rendering UTF-8 text. Fonts open on first use and stay open for the run.
// Without a usable font every call answers empty and one warning line is written.
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/render/Texture.h"

namespace engine::Fonts {

// The font file in use; empty when none was found.
const std::string& FontPath();

// Height in pixels of one line at pixelSize; 0 without a font.
int LineHeight(int pixelSize);

// Pixel size of text rendered at pixelSize and wrapped at wrapWidth pixels (0: only at line breaks).
// Empty text measures (0, one line). nullopt without a font.
std::optional<Vector2> Measure(std::string_view text, int pixelSize, int wrapWidth);

// White text on transparent pixels, lines placed by horizontalAlign (0 left, 0.5 centre, 1 right); the
// caller tints it. Null for empty text or on failure.
TexturePtr Render(std::string_view text, int pixelSize, int wrapWidth, float horizontalAlign);

} // namespace engine::Fonts
