/*
 * Places children in a grid of equal cells. It first settles the number of columns and rows, from
 * a fixed count or from what fits the rectangle, then sizes and aligns the block of used cells,
 * and finally gives each child its cell by index. startAxis chooses which way the index runs
 * first, and startCorner mirrors the result.
 */
#include "platform/ui/GridLayoutGroup.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace sup {

void GridLayoutGroup::Arrange(RectTransform& rect, const std::vector<RectTransform*>& children) {
    const int count = int(children.size());
    if (count == 0) return;
    const Vec2 size = rect.size();
    const int fixed = std::max(1, constraintCount);

    int cellsX = 1, cellsY = 1;
    if (constraint == Constraint::FixedColumnCount) {
        cellsX = fixed;
        // Rounds up with a small tolerance: 7 children in 3 columns need ceil(2.332) = 3 rows, 6
        // need ceil(1.999) = 2.
        cellsY = int(std::ceil(float(count) / float(cellsX) - 0.001f));
    } else if (constraint == Constraint::FixedRowCount) {
        cellsY = fixed;
        cellsX = int(std::ceil(float(count) / float(cellsY) - 0.001f));
    } else {
        // As many as fit, at least one.
        auto fit = [](float room, float cell, float gap) {
            // Cells that take up no room would fit without limit; the used count is clamped to the
            // children further down.
            if (cell + gap <= 0) return INT_MAX;
            // n cells have only n - 1 gaps between them, so one gap is added to the room: 320 with
            // cells of 100 and gaps of 10 gives 330 / 110 = 3.
            return std::max(1, int(std::floor((room + gap + 0.001f) / (cell + gap))));
        };
        cellsX = fit(size.x - float(padding.horizontal()), cellSize.x, spacing.x);
        cellsY = fit(size.y - float(padding.vertical()), cellSize.y, spacing.y);
    }

    const bool rowsFirst = startAxis == Axis::Horizontal;
    const int perLine = std::max(1, rowsFirst ? cellsX : cellsY);
    const int lines = int(std::ceil(float(count) / float(perLine)));
    int usedX, usedY;
    if (rowsFirst) {
        // Counts only cells in use: 2 children in a row that could hold 5 make a block 2 wide, and
        // that block is what gets aligned.
        usedX = std::clamp(cellsX, 1, count);
        usedY = std::clamp(cellsY, 1, std::max(1, lines));
    } else {
        usedY = std::clamp(cellsY, 1, count);
        usedX = std::clamp(cellsX, 1, std::max(1, lines));
    }
    const float requiredX = float(usedX) * cellSize.x + float(usedX - 1) * spacing.x;
    const float requiredY = float(usedY) * cellSize.y + float(usedY - 1) * spacing.y;
    const float startX = StartOffset(rect, 0, requiredX);
    const float startY = StartOffset(rect, 1, requiredY);
    const bool fromRight = startCorner == Corner::UpperRight || startCorner == Corner::LowerRight;
    const bool fromBottom = startCorner == Corner::LowerLeft || startCorner == Corner::LowerRight;

    for (int i = 0; i < count; ++i) {
        int x = rowsFirst ? i % perLine : i / perLine;
        int y = rowsFirst ? i / perLine : i % perLine;
        if (fromRight) x = usedX - 1 - x;
        if (fromBottom) y = usedY - 1 - y;
        SetChildAlongAxis(*children[i], 0, startX + (cellSize.x + spacing.x) * float(x),
                          cellSize.x);
        SetChildAlongAxis(*children[i], 1, startY + (cellSize.y + spacing.y) * float(y),
                          cellSize.y);
    }
}

}  // namespace sup
