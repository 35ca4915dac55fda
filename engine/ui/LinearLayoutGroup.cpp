/*
 * Lays children out along one axis in two passes: Block measures every child and the total they
 * occupy, then Arrange walks a cursor through those stored sizes. PreferredSize uses the same
 * measurement plus padding, so the size reported to a fitter agrees with what Arrange fills. The
 * sizes vector runs parallel to the list of children.
 */
#include "engine/ui/LinearLayoutGroup.h"

#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

namespace engine {

Vector2 LinearLayoutGroup::ChildSize(const RectTransform& child,
                                     const std::optional<Rect>& childrenFrame) const {
    Vector2 size = CurrentSize(child, childrenFrame);
    if (_controlWidth || _controlHeight) {
        // A child with no enabled group or text gives no preferred size and keeps its current one,
        // even on a controlled axis.
        Vector2 preferred = LayoutRebuilder::ContentPreferredSize(child).value_or(size);
        if (_controlWidth) size.x = preferred.x;
        if (_controlHeight) size.y = preferred.y;
    }
    return size;
}

Vector2 LinearLayoutGroup::Block(const std::vector<RectTransform*>& children,
                                 const std::optional<Rect>& childrenFrame,
                                 std::vector<Vector2>& sizes) const {
    Vector2 block{0, 0};
    sizes.clear();
    for (RectTransform* child : children) {
        Vector2 size = ChildSize(*child, childrenFrame);
        sizes.push_back(size);
        if (_vertical) {
            block.x = std::max(block.x, size.x);
            block.y += size.y;
        } else {
            block.x += size.x;
            block.y = std::max(block.y, size.y);
        }
    }
    // Gaps lie only between children: three children 10 apart add 20. The guard matters for an
    // empty list, where the unsigned size() - 1 would wrap to a huge number.
    if (children.size() > 1)
        (_vertical ? block.y : block.x) += _spacing * static_cast<float>(children.size() - 1);
    return block;
}

Vector2 LinearLayoutGroup::PreferredSize() const {
    std::vector<Vector2> sizes;
    Vector2 block = Block(LayoutChildren(), ChildrenFrame(), sizes);
    RectPadding padding = Padding();
    return {block.x + padding.left + padding.right, block.y + padding.top + padding.bottom};
}

void LinearLayoutGroup::Arrange() {
    std::vector<RectTransform*> children = LayoutChildren();
    std::vector<Vector2> sizes;
    // Placing a child changes none of its siblings' sizes nor this element's rectangle.
    const std::optional<Rect> childrenFrame = ChildrenFrame();
    Vector2 block = Block(children, childrenFrame, sizes);

    Vector2 origin = AlignedOrigin(block, childrenFrame);
    // The cursor is the distance already used along the line. Heights 30 and 50 with spacing 10
    // make a block of 90, with tops at 0 and 40 below the origin.
    float cursor = 0;
    for (std::size_t i = 0; i < children.size(); ++i) {
        Vector2 size = sizes[i];
        Vector2 topLeft;
        if (_vertical) {
            topLeft = {origin.x + (block.x - size.x) * HorizontalFraction(ChildAlignment()),
                       origin.y + cursor};
            cursor += size.y + _spacing;
        } else {
            topLeft = {origin.x + cursor,
                       origin.y + (block.y - size.y) * VerticalFractionFromTop(ChildAlignment())};
            cursor += size.x + _spacing;
        }
        Place(*children[i], topLeft, size);
    }
}

} // namespace engine
