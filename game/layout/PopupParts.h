#pragma once
// Small building blocks of the list popups' templates (daily and online rewards): named child
// rectangles, pictures and labels in the wardrobe's palette.
#include <string>

#include "engine/core/Math.h"

namespace engine {
class Image;
class RectTransform;
class Text;
class Transform;
} // namespace engine

namespace PopupParts {

// The wardrobe's palette: plum text on pastel pink.
inline constexpr engine::Color MaskColor{0.18f, 0.07f, 0.14f, 1};
inline constexpr engine::Color TitleText{1, 1, 1, 1};
inline constexpr engine::Color BodyText{0.55f, 0.22f, 0.38f, 1};

// A child element centred on a point of its parent (offset from the parent's centre, y up).
engine::RectTransform* Element(const std::string& name, engine::Transform& parent, engine::Vector2 offset,
                               engine::Vector2 size);
engine::Image* Picture(engine::RectTransform& rect, const char* path);
engine::Text* Label(engine::RectTransform& rect, std::string text, int fontSize, engine::Color color);
// A text that follows the current language (its default-language text until the table answers).
void LocalizedLabel(engine::RectTransform& rect, std::string text, int textId, int fontSize,
                    engine::Color color);

} // namespace PopupParts
