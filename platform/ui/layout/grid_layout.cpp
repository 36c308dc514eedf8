/*
 * Places equal cells in rows and reports the room they need. Columns and rows both follow from
 * `ColumnCount`, which without a fixed number depends on the node's present width, so that must be
 * settled before the vertical axis.
 */
#include "platform/ui/layout/grid_layout.h"

#include <algorithm>

#include "platform/reflection/reflect.h"
#include "platform/ui/layout/layout.h"

namespace platform {

REFLECT(GridLayout) {
    type.Base<LayoutGroup>();
    type.Field("cellSize", &GridLayout::cellSize_);
    type.Field("spacing", &GridLayout::spacing_);
    type.Field("columns", &GridLayout::columns_);
    type.Field("rightToLeft", &GridLayout::rightToLeft_);
}

SizeHint GridLayout::GetSizeHint(Axis axis) {
    const float length = Extent(axis, static_cast<int>(Items().size())) + PaddingAlong(axis);
    const bool canNarrow = axis == Axis::Horizontal && columns_ <= 0;
    // A grid free to wrap can narrow to one column. The smaller value is taken because an empty
    // grid needs only its padding.
    return {canNarrow ? std::min(length, cellSize_.x + PaddingAlong(axis)) : length, length};
}

void GridLayout::ApplyLayout(Axis axis) {
    const std::vector<Node*> items = Items();
    const int count = static_cast<int>(items.size());
    const int columns = ColumnCount();
    const float cell = cellSize_[IndexOf(axis)];
    const float start = StartOf(axis, Extent(axis, count));
    // A short last row lines up under the columns of the full rows above it.
    const int lastColumn = std::min(columns, count) - 1;
    for (int i = 0; i < count; ++i) {
        const bool horizontal = axis == Axis::Horizontal;
        // With two items and room for three columns, `lastColumn` is 1, so from the right they
        // take columns 1 and 0.
        const int line = horizontal ? (rightToLeft_ ? lastColumn - i % columns : i % columns) : i / columns;
        Place(*items[i], axis, start + static_cast<float>(line) * (cell + spacing_[IndexOf(axis)]), cell);
    }
}

int GridLayout::ColumnCount() const {
    // Rounding must not cost a grid that fits exactly its last column.
    constexpr float kSlack = 0.01F;
    if (columns_ > 0) return columns_;
    const float pitch = std::max(cellSize_.x + spacing_.x, 1.0F);
    // The added spacing makes up for the last column having no gap after it: a room of 320 with
    // cells of 100 and gaps of 10 gives 330.01 / 110, so 3.
    return std::max(static_cast<int>((RoomAlong(Axis::Horizontal) + spacing_.x + kSlack) / pitch), 1);
}

float GridLayout::Extent(Axis axis, int itemCount) const {
    if (itemCount == 0) return 0;
    const int columns = ColumnCount();
    // Rows round up: 7 items in 3 columns make 3.
    const int lines = axis == Axis::Horizontal ? std::min(columns, itemCount) : (itemCount + columns - 1) / columns;
    return static_cast<float>(lines) * (cellSize_ + spacing_)[IndexOf(axis)] - spacing_[IndexOf(axis)];
}

}  // namespace platform
