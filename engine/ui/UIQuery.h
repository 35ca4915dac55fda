#pragma once
// UIQuery: what the scripted-play driver asks of the UI (dump-tree, expect-text, tap-name).
#include <functional>
#include <optional>
#include <string>

#include "engine/core/Math.h"

namespace engine {

class GameObject;
class ScrollRect;

struct UIElementInfo {
    GameObject* object;
    Rect screenRect;         // screen pixels, top-left origin, before clipping
    bool visible;            // some of it is inside its clipping and its alpha is above zero
    const std::string* text; // the Text component's text; null when it has none
    ScrollRect* scrollRect;  // innermost scroll view it lies in; null when none
};

class UIQuery {
public:
    // Every active object of every active root canvas, in draw order (layouts rebuilt first).
    static void VisitElements(const std::function<void(const UIElementInfo&)>& visit);
    // The object's screen rectangle when it lies on an active canvas.
    static std::optional<Rect> ScreenRectOf(const GameObject& object);
    // When the object lies in a scroll view's content, scrolls that view (and any outer one) until the
    // object is wholly visible, as far as the content's ends allow. True when it then is wholly inside
    // every viewport around it (also when it lies in none).
    static bool ScrollIntoView(GameObject& object);
};

} // namespace engine
