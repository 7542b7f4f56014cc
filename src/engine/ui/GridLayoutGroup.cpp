/*
 * Turns the child count and the group's width into columns and rows, and those into the grid's
 * reported sizes and cell positions. Columns and rows are worked out afresh on each call, so
 * measuring and placing agree only while the children and the width stay the same.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Rounds up: 7 children in 3 columns take (7 + 2) / 3 = 3 rows.
int CeilDiv(int a, int b) { return b > 0 ? (a + b - 1) / b : 0; }

}  // namespace

int GridLayoutGroup::ColumnsFor(int count) const {
  const int n = std::max(1, constraintCount);
  switch (constraint) {
    case Constraint::FixedColumnCount:
      return n;
    case Constraint::FixedRowCount:
      return std::max(1, CeilDiv(count, n));
    case Constraint::Flexible:
      break;
  }
  const RectTransform* own = OwnRect();
  // A row of n cells has n - 1 gaps, so the division below adds one gap to the width first: 320
  // wide with cells of 100 and gaps of 10 gives 330 / 110 = 3 columns.
  const float width = own != nullptr ? own->size().x - padding.horizontal() : 0.0f;
  // A hair of slack: cells that exactly fit are not one short.
  const int fit = static_cast<int>(std::floor((width + spacing.x + 0.001f) / (cellSize.x + spacing.x)));
  return std::max(1, fit);
}

int GridLayoutGroup::columns() const {
  const int count = static_cast<int>(rectChildren().size());
  // Capped at the child count, so that a wide group aligns the cells it has and not empty columns.
  // The lower bound of 1 keeps the divisor in rows() above zero.
  return std::min(ColumnsFor(count), std::max(1, count));
}

int GridLayoutGroup::rows() const { return CeilDiv(static_cast<int>(rectChildren().size()), columns()); }

float GridLayoutGroup::Span(int axis, int cells) const {
  if (cells <= 0) return 0.0f;
  const float cell = axis == 0 ? cellSize.x : cellSize.y, gap = axis == 0 ? spacing.x : spacing.y;
  return cell * static_cast<float>(cells) + gap * static_cast<float>(cells - 1);
}

float GridLayoutGroup::GetMinSize(int axis) const {
  const float pad = axis == 0 ? padding.horizontal() : padding.vertical();
  if (axis == 1) return pad + Span(1, rows());
  // A flexible grid can be narrowed down to a single column.
  if (constraint == Constraint::Flexible) return pad + Span(0, 1);
  return pad + Span(0, columns());
}

float GridLayoutGroup::GetPreferredSize(int axis) const {
  const float pad = axis == 0 ? padding.horizontal() : padding.vertical();
  if (axis == 1) return pad + Span(1, rows());
  if (constraint != Constraint::Flexible) return pad + Span(0, columns());
  // Left free, a grid would be about square.
  const int count = static_cast<int>(rectChildren().size());
  // 7 children: the root is about 2.65, so 3 columns.
  return pad + Span(0, static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count)))));
}

void GridLayoutGroup::SetCells(int axis) {
  const std::vector<RectTransform*> children = rectChildren();
  if (children.empty()) return;
  const int count = static_cast<int>(children.size());
  const int cols = columns();
  const int rws = CeilDiv(count, cols);
  const int across = axis == 0 ? cols : rws;
  const float start = StartOffset(axis, Span(axis, across));
  const float step = axis == 0 ? cellSize.x + spacing.x : cellSize.y + spacing.y;
  for (int i = 0; i < count; ++i) {
    // Filling by columns, 5 children in 3 columns make 2 rows, and child 3 lands in column 1, row
    // 1.
    const int col = startAxis == Axis::Horizontal ? i % cols : i / rws;
    const int row = startAxis == Axis::Horizontal ? i / cols : i % rws;
    const int index = axis == 0 ? col : row;
    SetChildAlongAxis(*children[static_cast<size_t>(i)], axis, start + step * static_cast<float>(index),
                      axis == 0 ? cellSize.x : cellSize.y);
  }
}

}  // namespace engine
