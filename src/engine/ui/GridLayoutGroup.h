#pragma once
// Children in a grid of equal cells, `cellSize` each and `spacing` apart,
// filled from the top-left corner row by row (`startAxis` Horizontal) or
// column by column (Vertical). The number of columns is fixed, follows
// from a fixed number of rows, or (Flexible) is as many as the group's
// width holds, so a resized group lays its cells out again in as many
// columns as now fit. The block of cells is aligned in the group by
// `childAlignment`.

#include "engine/ui/LayoutGroup.h"
#include "foundation/maths/FloatVector.h"

namespace engine {

class GridLayoutGroup : public LayoutGroup {
 public:
  enum class Axis { Horizontal, Vertical };
  enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

  Vector2f cellSize{100.0f, 100.0f};
  Vector2f spacing;
  Axis startAxis = Axis::Horizontal;
  Constraint constraint = Constraint::Flexible;
  int constraintCount = 2;

  // Columns and rows for the children at the group's present width.
  int columns() const;
  int rows() const;

  float GetMinSize(int axis) const override;
  float GetPreferredSize(int axis) const override;
  void SetLayoutHorizontal() override { SetCells(0); }
  void SetLayoutVertical() override { SetCells(1); }

 private:
  int ColumnsFor(int count) const;
  float Span(int axis, int cells) const;
  void SetCells(int axis);
};

}  // namespace engine
