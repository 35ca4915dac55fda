#pragma once
// The size a picture declares before it is decoded, so that a damaged or hostile file cannot make the
// decoder take the memory of the device: PNG from its header, SVG from its root element's width and height
// (or its viewBox when they are absent or relative).
#include <optional>
#include <string>
#include <string_view>

namespace engine::Pictures {

// A picture larger than this on either side, or with more pixels than MAX_PICTURE_PIXELS, is refused.
// Far above anything the game draws: a full screen of a large tablet is about 2048 x 2732.
constexpr long MAX_PICTURE_SIDE = 8192;
constexpr long MAX_PICTURE_PIXELS = 4096L * 4096L * 2;

struct DeclaredSize {
    double width = 0, height = 0;
};

// Nullopt when the bytes are no PNG, or an SVG without a size that can be read.
std::optional<DeclaredSize> DeclaredPngSize(std::string_view bytes);
std::optional<DeclaredSize> DeclaredSvgSize(std::string_view bytes);

// Empty when a picture of these bytes may be decoded at that scale; otherwise why not, for a log line.
std::string RefusalBeforeDecoding(std::string_view bytes, bool svg, double scale);

} // namespace engine::Pictures
