#pragma once
// LayoutGroup: places the active children (those with a RectTransform) of its element, in sibling
// order, inside its rectangle less the padding. Placed children are anchored at the parent's top-left
// corner; their own scale is not taken into account. Groups are applied by the LayoutRebuilder: every
// frame (UISystem) and before the pointer is routed, or at once through ForceRebuildLayoutImmediate.
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/TextAnchor.h"

namespace engine {

class RectTransform;

struct RectPadding {
    float left = 0, right = 0, top = 0, bottom = 0;
};

class LayoutGroup : public Component {
public:
    RectPadding Padding() const { return _padding; }
    void SetPadding(RectPadding padding) { _padding = padding; }
    // Where the block of children sits when it is smaller than the space inside the padding.
    TextAnchor ChildAlignment() const { return _childAlignment; }
    void SetChildAlignment(TextAnchor alignment) { _childAlignment = alignment; }

    // The size that holds every child with padding and spacing, in canvas units.
    virtual Vector2 PreferredSize() const = 0;
    // Sizes (where the group controls them) and places the children.
    virtual void Arrange() = 0;

protected:
    std::vector<RectTransform*> LayoutChildren() const;
    // The rectangle the children lie in (this object's own, in its frame); nullopt when it is not under a
    // canvas. Worked out once, it gives every child's current size without a walk up for each.
    std::optional<Rect> ChildrenFrame() const;
    static Vector2 CurrentSize(const RectTransform& child, const std::optional<Rect>& childrenFrame);
    // Puts child's top-left corner at topLeft (measured right and down from the parent's top-left
    // corner) with the given size.
    static void Place(RectTransform& child, Vector2 topLeft, Vector2 size);
    // The offset that aligns a block of blockSize inside the padded area of this element.
    Vector2 AlignedOrigin(Vector2 blockSize) const { return AlignedOrigin(blockSize, ChildrenFrame()); }
    Vector2 AlignedOrigin(Vector2 blockSize, const std::optional<Rect>& childrenFrame) const;

private:
    RectPadding _padding;
    TextAnchor _childAlignment = TextAnchor::UpperLeft;
};

} // namespace engine
