#pragma once
// RectTransform: the rectangle of a UI element inside its parent's rectangle. It rides on the object's
// core Transform for parenting and sibling order (sibling order is draw order) and for scale: the local
// scale scales the element and its children about its pivot. The Transform's local position and rotation
// are not used by the UI; the anchored position places the element.
//
// Units are canvas units, y up. Anchors (0..1 of the parent rectangle) give a reference point or, when
// min and max differ, a stretched area; the pivot (0..1 of the element) is the point the anchored
// position places, relative to the anchor reference; the size delta is the size beyond the anchored
// area (the plain size when the anchors meet). Offsets are the edges' distances from their anchors:
//   offsetMin = anchoredPosition - sizeDelta * pivot
//   offsetMax = anchoredPosition + sizeDelta * (1 - pivot)
// An object under a canvas without a RectTransform takes its parent's rectangle.
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/Affine2.h"

namespace engine {

class Canvas;

class RectTransform : public Component {
public:
    Vector2 AnchorMin() const { return _anchorMin; }
    void SetAnchorMin(Vector2 v) { _anchorMin = v; }
    Vector2 AnchorMax() const { return _anchorMax; }
    void SetAnchorMax(Vector2 v) { _anchorMax = v; }
    void SetAnchors(Vector2 min, Vector2 max) { _anchorMin = min, _anchorMax = max; }
    Vector2 Pivot() const { return _pivot; }
    void SetPivot(Vector2 v) { _pivot = v; }
    Vector2 AnchoredPosition() const { return _anchoredPosition; }
    void SetAnchoredPosition(Vector2 v) { _anchoredPosition = v; }
    Vector2 SizeDelta() const { return _sizeDelta; }
    void SetSizeDelta(Vector2 v) { _sizeDelta = v; }

    Vector2 OffsetMin() const;
    void SetOffsetMin(Vector2 v); // moves the lower-left edges, keeping the upper-right ones
    Vector2 OffsetMax() const;
    void SetOffsetMax(Vector2 v); // moves the upper-right edges, keeping the lower-left ones

    // Fills the parent: anchors (0,0)-(1,1), offsets zero.
    void Stretch();

    // The rectangle in its own frame (origin at the pivot, unscaled), given the parent's rectangle in
    // the parent's frame.
    Rect LocalRectIn(Rect parentRect) const;
    // Where the pivot sits in the parent's frame.
    Vector2 PivotPositionIn(Rect parentRect) const;
    // The map from this element's frame to its parent's frame (pivot placement, then the local scale).
    Affine2 ParentFromLocalIn(Rect parentRect) const;

    // The same, with the parent's rectangle as it is now (a canvas root answers the canvas area).
    Rect LocalRect() const;
    Vector2 Size() const {
        const Rect rect = LocalRect();
        return {rect.width, rect.height};
    }

    // The root canvas this element is drawn on; null when none.
    Canvas* GetCanvas() const;
    // Map from this element's frame to its canvas root's frame; nullopt when it is not under a canvas.
    std::optional<Affine2> CanvasFromLocal() const;
    // The element's rectangle on screen in pixels, top-left origin, y down, as last laid out; nullopt
    // when it is not under a canvas or a world-space canvas has no camera to be seen through.
    std::optional<Rect> ScreenRect() const;
    // A screen point (pixels, top-left origin) in this element's frame; nullopt as for ScreenRect.
    std::optional<Vector2> ScreenToLocalPoint(Vector2 screenPoint) const;

private:
    Vector2 _anchorMin{0.5f, 0.5f};
    Vector2 _anchorMax{0.5f, 0.5f};
    Vector2 _pivot{0.5f, 0.5f};
    Vector2 _anchoredPosition{0, 0};
    Vector2 _sizeDelta{100, 100};
};

// The frame of an object under a canvas: its own RectTransform's, or its parent's when it has none.
// Answers nullopt for an object that is not under a canvas.
struct UIFrame {
    Rect rect; // in the object's frame
    Affine2 canvasFromLocal;
    Canvas* canvas = nullptr;
};
std::optional<UIFrame> FrameOf(const GameObject& object);
// FrameOf's rectangle alone, without working out the placements on the way down.
std::optional<Rect> FrameRectOf(const GameObject& object);

} // namespace engine
