/*
 * Turns anchors, pivot, anchored position and size delta into rectangles, and chains those up the
 * hierarchy to the root canvas. LocalRectIn and ParentFromLocalIn work on one level from a given
 * parent rectangle; FrameOf and FrameRectOf recurse to supply it. The queries about canvas, screen
 * and local points are built on FrameOf. Nothing is cached here, so each query reflects the
 * current values and costs a walk up the parents.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UITree.h"

namespace engine {

Vector2 RectTransform::OffsetMin() const {
    return {_anchoredPosition.x - _sizeDelta.x * _pivot.x, _anchoredPosition.y - _sizeDelta.y * _pivot.y};
}

Vector2 RectTransform::OffsetMax() const {
    return {_anchoredPosition.x + _sizeDelta.x * (1 - _pivot.x),
            _anchoredPosition.y + _sizeDelta.y * (1 - _pivot.y)};
}

// The position must shift along with the size, or the opposite edges would move. With pivot 0.5,
// size delta 100 and position 0 the offsets are -50 and 50; setting the minimum to -30 gives size
// 80 and position 10, so the maximum stays 50.
void RectTransform::SetOffsetMin(Vector2 v) {
    Vector2 change = v - OffsetMin();
    _sizeDelta = _sizeDelta - change;
    _anchoredPosition = _anchoredPosition + Vector2{change.x * (1 - _pivot.x), change.y * (1 - _pivot.y)};
}

void RectTransform::SetOffsetMax(Vector2 v) {
    Vector2 change = v - OffsetMax();
    _sizeDelta = _sizeDelta + change;
    _anchoredPosition = _anchoredPosition + Vector2{change.x * _pivot.x, change.y * _pivot.y};
}

void RectTransform::Stretch() {
    _anchorMin = {0, 0};
    _anchorMax = {1, 1};
    _anchoredPosition = {0, 0};
    _sizeDelta = {0, 0};
}

// Only the parent's size matters here, not its origin. A parent 400 wide, anchors 0 to 1 and a
// size delta of -20 give a width of 380, and a centred pivot puts x at -190. With an empty parent
// rectangle the size delta alone is the size.
Rect RectTransform::LocalRectIn(Rect parentRect) const {
    float width = parentRect.width * (_anchorMax.x - _anchorMin.x) + _sizeDelta.x;
    float height = parentRect.height * (_anchorMax.y - _anchorMin.y) + _sizeDelta.y;
    return {-_pivot.x * width, -_pivot.y * height, width, height};
}

Vector2 RectTransform::PivotPositionIn(Rect parentRect) const {
    Vector2 anchorMin{parentRect.x + parentRect.width * _anchorMin.x,
                      parentRect.y + parentRect.height * _anchorMin.y};
    Vector2 span{parentRect.width * (_anchorMax.x - _anchorMin.x),
                 parentRect.height * (_anchorMax.y - _anchorMin.y)};
    // When the anchors differ, the reference point lies inside the stretched span at the pivot's
    // fraction, so a zero anchored position keeps equal margins for any pivot.
    return {anchorMin.x + span.x * _pivot.x + _anchoredPosition.x,
            anchorMin.y + span.y * _pivot.y + _anchoredPosition.y};
}

Affine2 RectTransform::ParentFromLocalIn(Rect parentRect) const {
    Vector3 scale = GetTransform().LocalScale();
    return {{scale.x, scale.y}, PivotPositionIn(parentRect)};
}

Rect RectTransform::LocalRect() const {
    if (auto rect = FrameRectOf(GetGameObject())) return *rect;
    return LocalRectIn({});
}

Canvas* RectTransform::GetCanvas() const {
    auto frame = FrameOf(GetGameObject());
    return frame ? frame->canvas : nullptr;
}

std::optional<Affine2> RectTransform::CanvasFromLocal() const {
    auto frame = FrameOf(GetGameObject());
    if (!frame) return std::nullopt;
    return frame->canvasFromLocal;
}

std::optional<Rect> RectTransform::ScreenRect() const {
    auto frame = FrameOf(GetGameObject());
    if (!frame) return std::nullopt;
    return UITree::CanvasRectToScreen(*frame->canvas, nullptr, frame->canvasFromLocal.ApplyRect(frame->rect));
}

std::optional<Vector2> RectTransform::ScreenToLocalPoint(Vector2 screenPoint) const {
    auto frame = FrameOf(GetGameObject());
    if (!frame) return std::nullopt;
    // The point goes from screen to canvas and then back through the inverse of this element's
    // map; the first step can fail even for an element under a canvas.
    auto canvasPoint = frame->canvas->ScreenToCanvas(screenPoint);
    if (!canvasPoint) return std::nullopt;
    return frame->canvasFromLocal.Unapply(*canvasPoint);
}

std::optional<UIFrame> FrameOf(const GameObject& object) {
    // The recursion ends at a root canvas, whose frame is the canvas frame itself. A canvas that
    // is not a root is treated like any other element.
    if (auto* canvas = object.GetComponent<Canvas>(); canvas && canvas->IsRootCanvas())
        return UIFrame{canvas->RootRect(), {}, canvas};
    const Transform* parent = object.GetTransform().Parent();
    if (!parent) return std::nullopt;
    auto frame = FrameOf(parent->GetGameObject());
    if (!frame) return std::nullopt;
    auto* rect = object.GetComponent<RectTransform>();
    if (!rect) return frame;
    return UIFrame{rect->LocalRectIn(frame->rect),
                   frame->canvasFromLocal * rect->ParentFromLocalIn(frame->rect), frame->canvas};
}

// Must follow the same rules as FrameOf, case by case, or sizes and placements would disagree.
std::optional<Rect> FrameRectOf(const GameObject& object) {
    if (auto* canvas = object.GetComponent<Canvas>(); canvas && canvas->IsRootCanvas())
        return canvas->RootRect();
    const Transform* parent = object.GetTransform().Parent();
    if (!parent) return std::nullopt;
    auto parentRect = FrameRectOf(parent->GetGameObject());
    if (!parentRect) return std::nullopt;
    auto* rect = object.GetComponent<RectTransform>();
    if (!rect) return parentRect;
    return rect->LocalRectIn(*parentRect);
}

} // namespace engine
