/*
 * Lays out the children returned by LayoutChildren in equal cells. The column count comes first,
 * from ColumnsFor, and the row count follows from it by rounding up; both the preferred size and
 * the arrangement are built on these two numbers. Neither is stored, so a call works from the
 * current children and, in the flexible case, from the current width.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void GridLayoutGroup::SetConstraint(Constraint constraint, int count) {
    _constraint = constraint;
    // Kept at 1 or more because ColumnsFor divides by it or returns it as a column count that its
    // callers divide by.
    _constraintCount = count > 0 ? count : 1;
}

int GridLayoutGroup::ColumnsFor(int childCount) const {
    switch (_constraint) {
    case Constraint::FixedColumnCount:
        return _constraintCount;
    case Constraint::FixedRowCount:
        // Rounds up: 7 children in 3 rows give (7 + 2) / 3 = 3 columns. With no children the
        // division gives 0, which the max raises to 1.
        return std::max(1, (childCount + _constraintCount - 1) / _constraintCount);
    case Constraint::Flexible:
        break;
    }
    float width = 0;
    if (auto* rect = GetGameObject().GetComponent<RectTransform>()) width = rect->LocalRect().width;
    float inner = width - Padding().left - Padding().right;
    // A row of n cells has n - 1 gaps, so one spacing is added to the inner width before dividing:
    // inner 320, cells of 100 and spacing 10 give 330 / 110 = 3.
    float step = _cellSize.x + _spacing.x;
    // The small allowance keeps a row that fits exactly from losing a column to rounding.
    int fit = step > 0 ? static_cast<int>(std::floor((inner + _spacing.x + 0.001f) / step)) : 1;
    return std::max(1, fit);
}

int GridLayoutGroup::Columns() const {
    return ColumnsFor(static_cast<int>(LayoutChildren().size()));
}

int GridLayoutGroup::Rows() const {
    int count = static_cast<int>(LayoutChildren().size());
    int columns = ColumnsFor(count);
    return (count + columns - 1) / columns;
}

Vector2 GridLayoutGroup::PreferredSize() const {
    int count = static_cast<int>(LayoutChildren().size());
    int columns = ColumnsFor(count);
    int rows = (count + columns - 1) / columns;
    float width = columns * _cellSize.x + std::max(0, columns - 1) * _spacing.x;
    float height = rows * _cellSize.y + std::max(0, rows - 1) * _spacing.y;
    RectPadding padding = Padding();
    return {width + padding.left + padding.right, height + padding.top + padding.bottom};
}

void GridLayoutGroup::Arrange() {
    std::vector<RectTransform*> children = LayoutChildren();
    int count = static_cast<int>(children.size());
    if (count == 0) return;
    int columns = ColumnsFor(count);
    int rows = (count + columns - 1) / columns;
    // With fewer children than columns, only the occupied columns are aligned: 2 children in a
    // 5-column grid are placed as a block two cells wide.
    int usedColumns = std::min(columns, count);
    Vector2 block{usedColumns * _cellSize.x + (usedColumns - 1) * _spacing.x,
                  rows * _cellSize.y + (rows - 1) * _spacing.y};
    Vector2 origin = AlignedOrigin(block);
    for (int i = 0; i < count; ++i) {
        int column = i % columns, row = i / columns;
        Place(*children[i],
              {origin.x + column * (_cellSize.x + _spacing.x), origin.y + row * (_cellSize.y + _spacing.y)},
              _cellSize);
    }
}

} // namespace engine
