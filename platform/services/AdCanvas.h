#pragma once
// Building blocks of the simulated ads' on-screen stand-ins: a screen-space canvas of their own, above the
// game's, plain elements placed by anchors inside it, and the banner strip both ad SDKs show.
#include <functional>
#include <string>

#include "engine/core/Math.h"
#include "platform/services/AdTypes.h"

namespace engine {
class GameObject;
class RectTransform;
class Text;
class Transform;
} // namespace engine

namespace platform::AdCanvas {

// Above every canvas of the game; the banner sits just under the full-screen ads.
constexpr int FULL_SCREEN_ORDER = 32000;
constexpr int BANNER_ORDER = 31000;

// A new root object holding an overlay canvas scaled to the 720 x 1280 reference, as the game's are.
// An inactive one is built out of sight: its components wake when it is activated.
engine::GameObject* Create(const std::string& name, int sortingOrder, bool active = true);

// A child element covering the anchor area from anchorMin to anchorMax of its parent, grown by size
// (canvas units) around its centre when the anchors meet.
engine::RectTransform* Element(const std::string& name, engine::Transform& parent, engine::Vector2 anchorMin,
                               engine::Vector2 anchorMax, engine::Vector2 size = {0, 0});

// A centred white label filling its parent.
engine::Text* Label(engine::Transform& parent, const std::string& text, int fontSize);

// A phone banner's height on the 720 x 1280 reference.
constexpr float BANNER_HEIGHT = 100;

// A banner: a dark strip named `name` on a new canvas of its own named `canvasName`, held to the top or
// bottom edge, size.x canvas units wide and centred (0: the screen's whole width) and size.y tall, with a
// label "Text" in it. A press on the strip calls onPress.
struct Strip {
    engine::GameObject* root; // the canvas: destroy it to take the banner down
    engine::RectTransform* strip;
};
Strip BannerStrip(const std::string& canvasName, const std::string& name, AdBannerPosition position,
                  engine::Vector2 size, const std::string& label, std::function<void()> onPress);

} // namespace platform::AdCanvas
