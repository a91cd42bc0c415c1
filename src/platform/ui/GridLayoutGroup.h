#pragma once
// Lays its children out in a grid of equal cells: filled row by row (or column by column) from
// a start corner, with a fixed number of columns or rows, or as many as fit.

#include "platform/core/Math.h"
#include "platform/ui/LayoutGroup.h"

namespace sup {

class GridLayoutGroup : public LayoutGroup {
  public:
    enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
    enum class Axis { Horizontal, Vertical };
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    Vec2 cellSize{100, 100};
    Vec2 spacing{};
    Corner startCorner = Corner::UpperLeft;
    Axis startAxis = Axis::Horizontal;
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;  // used as at least 1

  protected:
    void Arrange(RectTransform& rect, const std::vector<RectTransform*>& children) override;
};

}  // namespace sup
