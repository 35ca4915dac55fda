#pragma once
// UITree: the one walk over a canvas's elements that drawing, the pointer ray cast and the driver's
// queries share. It visits every active object of the canvas in draw order (parent before children,
// children in sibling order) with its rectangle on screen and what the branch above sets for it.
#include <algorithm>
#include <functional>
#include <optional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/Affine2.h"

namespace engine {

class Camera;
class Canvas;
class GameObject;
class RectTransform;
class ScrollRect;

struct UINode {
    GameObject* object = nullptr;
    Rect localRect;          // in the object's frame (its parent's rectangle when it has no RectTransform)
    Affine2 canvasFromLocal; // its frame to the canvas root's frame
    Rect screenRect;         // screen pixels, top-left origin
    float pixelsPerUnit = 1; // screen pixels per canvas unit of the element, vertically
    float alpha = 1;         // CanvasGroup alpha above and on it
    bool interactable = true;
    bool blocksRaycasts = true;
    std::optional<Rect> clip;         // screen pixels: only this part is drawn and can be hit
    ScrollRect* scrollRect = nullptr; // innermost scroll view the object lies in
};

class UITree {
public:
    // Active, enabled root canvases in draw order: world-space ones (drawn by the cameras) first, then
    // overlays; each kind by SortingOrder, ties in scene order.
    static std::vector<Canvas*> RootCanvases();
    // Visits the canvas's elements; camera maps a world-space canvas (its view camera when null). Does
    // nothing for an inactive canvas or a world-space one with no camera.
    static void Walk(Canvas& canvas, const Camera* camera, const std::function<void(const UINode&)>& visit);
    // The node Walk would visit the object with (a world-space canvas through its view camera); nullopt
    // when the walk would not reach it (it or a parent inactive, no active root canvas above it).
    static std::optional<UINode> NodeOf(GameObject& object);

    // Screen rectangle (top-left origin) of canvas-frame rectangle r.
    static std::optional<Rect> CanvasRectToScreen(const Canvas& canvas, const Camera* camera, Rect r);
};

inline std::optional<Rect> Intersect(const std::optional<Rect>& clip, Rect r) {
    if (!clip) return r;
    float x0 = std::max(clip->x, r.x), y0 = std::max(clip->y, r.y);
    float x1 = std::min(clip->x + clip->width, r.x + r.width);
    float y1 = std::min(clip->y + clip->height, r.y + r.height);
    return Rect{x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
}

} // namespace engine
