#pragma once
// The building blocks every screen and popup layout is made of: named child rectangles, pictures, tints,
// labels, buttons and scrolling rows and columns, with the wardrobe's shared palette. Each block does one
// thing; a layout adds what only it needs on the component it gets back.
//
// Positions and sizes are canvas units, y up, offsets from the parent's centre unless a layout moves the
// anchors; the canvas is REFERENCE_SIZE units at the reference screen.
#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"

namespace engine {
class Image;
class RectTransform;
class ScrollRect;
class Text;
class Transform;
} // namespace engine

namespace LayoutKit {

inline constexpr engine::Vector2 REFERENCE_SIZE = engine::CanvasScaler::DEFAULT_REFERENCE;

// The wardrobe's palette: plum and ink text on pastel pink, white on the coloured buttons.
inline constexpr engine::Color PLUM_TEXT{0.55f, 0.22f, 0.38f, 1};
inline constexpr engine::Color INK_TEXT{0.36f, 0.22f, 0.33f, 1};
inline constexpr engine::Color WHITE_TEXT{1, 1, 1, 1};
// The dimming behind the reward list popups.
inline constexpr engine::Color POPUP_MASK{0.18f, 0.07f, 0.14f, 1};

// Whether an image stops the pointer ray (and so takes presses from what lies behind it).
enum class Presses { Pass, Take };

// A child rectangle as the engine makes it: centred, 100 x 100.
engine::RectTransform* Element(const std::string& name, engine::Transform& parent);
// A child rectangle of the given size, its centre at position from its parent's centre.
engine::RectTransform* Element(const std::string& name, engine::Transform& parent, engine::Vector2 position,
                               engine::Vector2 size);
// A child rectangle that fills its parent.
engine::RectTransform* FullScreen(const std::string& name, engine::Transform& parent);
// A child rectangle that fills its parent less inset on each side.
engine::RectTransform* Inset(const std::string& name, engine::Transform& parent, engine::Vector2 inset);

// The picture at path stretched over rect.
engine::Image* Picture(engine::RectTransform& rect, const char* path, Presses presses);
// The picture at path at its own size: rect takes the picture's native size.
engine::Image* NativePicture(engine::RectTransform& rect, const char* path, Presses presses);
// A plain rectangle of colour over rect (masks, bars, covers).
engine::Image* Tint(engine::RectTransform& rect, engine::Color color, Presses presses);

// A tile of a picture list (a wardrobe thumbnail, a home picture): root sized on the thumbnail frame,
// with its Tile component, whose OnClickItem a click on it runs.
template <class Tile> Tile& ListTile(engine::GameObject& root, engine::Vector2 size) {
    auto* rect = root.AddComponent<engine::RectTransform>();
    rect->SetSizeDelta(size);
    Picture(*rect, "Pictures/UI/DressThumb.svg", Presses::Take);
    auto* tile = root.AddComponent<Tile>();
    root.AddComponent<engine::Button>()->onClick.AddListener([self = tile->template AsRef<Tile>()] {
        if (Tile* t = self.Get()) t->OnClickItem();
    });
    return *tile;
}

struct TextStyle {
    int size = 28;
    engine::Color color = INK_TEXT;
    // Off: one line, as long as it is. On: lines break at the rectangle's width.
    bool wrap = false;
    // Above 0: the text shrinks to fit its rectangle, down to this size at the smallest.
    int shrinkTo = 0;
};
// A centred text over rect that takes no presses.
engine::Text* Label(engine::RectTransform& rect, std::string text, TextStyle style);
// The same, following the current language (showing text until the table answers).
engine::Text* LocalizedLabel(engine::RectTransform& rect, std::string text, int textId, TextStyle style);

// A button: the picture at path over a rectangle named after the handler its click calls.
engine::RectTransform* Button(const std::string& name, engine::Transform& parent, engine::Vector2 position,
                              engine::Vector2 size, const char* picture, std::function<void()> onClick);

// Makes scroller a clamped horizontal scroll view, seen through viewport (scroller itself or a child of
// it), whose content lays its children out in a row, as wide as they are with padding at both ends.
engine::ScrollRect* ScrollRow(engine::RectTransform& scroller, engine::RectTransform& viewport, float spacing,
                              float padding);
// Makes scroller an elastic vertical scroll view, seen through viewport, whose content stacks its
// children from the top, as tall as they are with padding above and below.
engine::ScrollRect* ScrollColumn(engine::RectTransform& scroller, engine::RectTransform& viewport,
                                 float spacing, float padding);

} // namespace LayoutKit
