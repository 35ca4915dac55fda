#pragma once
// What a play script can see of the current scene: active objects with their screen rectangles and
// texts, in scene order. Rectangles are screen pixels with the origin at the top-left corner: a UI
// element's rectangle, else the screen bounds of a sprite through the camera that draws it.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {
class GameObject;
}

namespace SceneProbe {

struct ObjectInfo {
    engine::GameObject* object = nullptr; // valid until the next frame
    std::string name;
    std::string path;
    std::optional<engine::Rect> rect;
    std::optional<std::string> text; // what a text element on the object shows
};

// Every active object of the current scene, in scene order.
std::vector<ObjectInfo> ActiveObjects();

std::optional<engine::Rect> ScreenRect(engine::GameObject& object);

// Scrolls every scroll view that holds object until it is wholly visible (or as nearly as the content
// allows). True when object is not in a scroll view or was scrolled.
bool ScrollIntoView(engine::GameObject& object);

} // namespace SceneProbe
