/*
 * Supplies what concrete layout groups build on: gathering the children, measuring them, aligning
 * their block and writing each placement. ChildrenFrame yields the rectangle that both CurrentSize
 * and AlignedOrigin take, so one lookup serves a whole pass.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

std::vector<RectTransform*> LayoutGroup::LayoutChildren() const {
    std::vector<RectTransform*> children;
    for (Transform* child : GetTransform().Children()) {
        GameObject& go = child->GetGameObject();
        if (!go.ActiveSelf() || go.IsDestroyed()) continue;
        if (auto* rect = go.GetComponent<RectTransform>()) children.push_back(rect);
    }
    return children;
}

std::optional<Rect> LayoutGroup::ChildrenFrame() const {
    return FrameRectOf(GetGameObject());
}

Vector2 LayoutGroup::CurrentSize(const RectTransform& child, const std::optional<Rect>& childrenFrame) {
    // Outside a canvas the child answers for itself (it may be a canvas of its own).
    if (!childrenFrame) return child.Size();
    const Rect rect = child.LocalRectIn(*childrenFrame);
    return {rect.width, rect.height};
}

void LayoutGroup::Place(RectTransform& child, Vector2 topLeft, Vector2 size) {
    child.SetAnchors({0, 1}, {0, 1});
    child.SetSizeDelta(size);
    Vector2 pivot = child.Pivot();
    // Offsets from the top-left anchor count y upwards, so the downward distance is negated. For
    // topLeft (10, 20), size (100, 40) and a centred pivot, this gives (60, -40).
    child.SetAnchoredPosition({topLeft.x + pivot.x * size.x, -(topLeft.y + (1 - pivot.y) * size.y)});
}

Vector2 LayoutGroup::AlignedOrigin(Vector2 blockSize, const std::optional<Rect>& childrenFrame) const {
    Rect own{};
    if (auto* rect = GetGameObject().GetComponent<RectTransform>())
        own = childrenFrame ? *childrenFrame : rect->LocalRectIn({});
    // Without a RectTransform the rectangle is zero. A block larger than the inner space makes the
    // difference negative, so the overflow is shared out by the same alignment fraction.
    float innerWidth = own.width - _padding.left - _padding.right;
    float innerHeight = own.height - _padding.top - _padding.bottom;
    return {_padding.left + (innerWidth - blockSize.x) * HorizontalFraction(_childAlignment),
            _padding.top + (innerHeight - blockSize.y) * VerticalFractionFromTop(_childAlignment)};
}

} // namespace engine
