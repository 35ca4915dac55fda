#pragma once
// LinearLayoutGroup: children in one column (vertical) or one row (horizontal), Spacing apart. With
// ControlChildSize on an axis, each child is given its preferred size on that axis (a Text's text size,
// a group's content size); otherwise children keep their own sizes. Across the line each child is
// aligned by ChildAlignment.
#include "engine/ui/LayoutGroup.h"

namespace engine {

class LinearLayoutGroup : public LayoutGroup {
public:
    explicit LinearLayoutGroup(bool vertical) : _vertical(vertical) {}

    bool IsVertical() const { return _vertical; }
    float Spacing() const { return _spacing; }
    void SetSpacing(float spacing) { _spacing = spacing; }
    bool ControlChildWidth() const { return _controlWidth; }
    bool ControlChildHeight() const { return _controlHeight; }
    void SetControlChildSize(bool width, bool height) { _controlWidth = width, _controlHeight = height; }

    Vector2 PreferredSize() const override;
    void Arrange() override;

private:
    Vector2 ChildSize(const RectTransform& child, const std::optional<Rect>& childrenFrame) const;
    // The children's sizes, and the block they make along the axis with the spacing between them.
    Vector2 Block(const std::vector<RectTransform*>& children, const std::optional<Rect>& childrenFrame,
                  std::vector<Vector2>& sizes) const;

    bool _vertical;
    float _spacing = 0;
    bool _controlWidth = false;
    bool _controlHeight = false;
};

class VerticalLayoutGroup : public LinearLayoutGroup {
public:
    VerticalLayoutGroup() : LinearLayoutGroup(true) {}
};

class HorizontalLayoutGroup : public LinearLayoutGroup {
public:
    HorizontalLayoutGroup() : LinearLayoutGroup(false) {}
};

} // namespace engine
