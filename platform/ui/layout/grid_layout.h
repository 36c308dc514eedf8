#pragma once

#include "platform/ui/layout/layout_group.h"

namespace platform {

/// Gives the children one size and sets them row by row, from the top left, or from the top right for a script
/// read from right to left.
class GridLayout : public LayoutGroup {
public:
    static void Describe(TypeBuilder<GridLayout>& type);

    Vec2 CellSize() const { return cellSize_; }
    void SetCellSize(Vec2 size) { AssignAndMark(cellSize_, size); }

    Vec2 Spacing() const { return spacing_; }
    void SetSpacing(Vec2 spacing) { AssignAndMark(spacing_, spacing); }

    /// With 0, as many as fit.
    int Columns() const { return columns_; }
    void SetColumns(int columns) { AssignAndMark(columns_, columns); }

    /// With true, each row fills from its right end. The rows still run from the top.
    bool IsRightToLeft() const { return rightToLeft_; }
    void SetRightToLeft(bool rightToLeft) { AssignAndMark(rightToLeft_, rightToLeft); }

    SizeHint GetSizeHint(Axis axis) override;
    void ApplyLayout(Axis axis) override;

private:
    int ColumnCount() const;
    /// The length of all cells and the gaps between them.
    float Extent(Axis axis, int itemCount) const;

    Vec2 cellSize_{100};
    Vec2 spacing_{0};
    int columns_ = 0;
    bool rightToLeft_ = false;
};

}  // namespace platform
