#pragma once
// GridLayoutGroup: children in cells of CellSize, Spacing apart, filled row by row from the top-left.
// The number of columns is fixed (FixedColumnCount), follows from a fixed number of rows
// (FixedRowCount), or is as many as fit the width inside the padding (Flexible, at least one). Every
// child is sized to the cell.
#include "engine/ui/LayoutGroup.h"

namespace engine {

class GridLayoutGroup : public LayoutGroup {
public:
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    Vector2 CellSize() const { return _cellSize; }
    void SetCellSize(Vector2 size) { _cellSize = size; }
    Vector2 Spacing() const { return _spacing; }
    void SetSpacing(Vector2 spacing) { _spacing = spacing; }
    Constraint GetConstraint() const { return _constraint; }
    int ConstraintCount() const { return _constraintCount; }
    void SetConstraint(Constraint constraint, int count = 1);

    // Columns and rows for the current children and width.
    int Columns() const;
    int Rows() const;

    Vector2 PreferredSize() const override;
    void Arrange() override;

private:
    int ColumnsFor(int childCount) const;

    Vector2 _cellSize{100, 100};
    Vector2 _spacing{0, 0};
    Constraint _constraint = Constraint::Flexible;
    int _constraintCount = 1;
};

} // namespace engine
