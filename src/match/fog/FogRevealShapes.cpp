#include "match/fog/FogRevealShapes.h"

#include <cmath>

const FogRevealShapes& FogRevealShapes::Instance() {
  static const FogRevealShapes shapes;
  return shapes;
}

FogRevealShapes::FogRevealShapes()
    : regular_(static_cast<size_t>(kMaxSpan + 1) * (kMaxSpan + 1), 0), columns_(regular_.size() * (kMaxSpan + 1)) {
  for (int32_t w = 0; w <= kMaxSpan; ++w) {
    for (int32_t h = 0; h <= kMaxSpan; ++h) {
      const size_t shape = ShapeIndex(w, h);
      regular_[shape] = Work(w, h, &columns_[shape * (kMaxSpan + 1)]) ? 1 : 0;
    }
  }
}

// The sums of the reveal: offsets from the unclipped box's centre in double
// precision, less half a cell, over the half sizes. A box of one cell
// divides 0 by 0: the NaN fails the comparison and the cell is in (peers
// and replays rely on it). Offsets are whole or half cells, so measuring
// them from the box's corner gives the same doubles as from the field's
// origin.
bool FogRevealShapes::InEllipse(int32_t width, int32_t height, int32_t i, int32_t j) {
  const double hx = width * 0.5;
  const double hy = height * 0.5;
  double dx = std::abs(i - hx);
  if (dx > 0.5) dx -= 0.5;
  dx /= hx;
  double dy = std::abs(j - hy);
  if (dy > 0.5) dy -= 0.5;
  dy /= hy;
  return !(dx * dx + dy * dy > 1.0);
}

const FogRevealShapes::Column* FogRevealShapes::Columns(int32_t width, int32_t height) const {
  if (width < 0 || height < 0 || width > kMaxSpan || height > kMaxSpan) return nullptr;
  const size_t shape = ShapeIndex(width, height);
  return regular_[shape] != 0 ? &columns_[shape * (kMaxSpan + 1)] : nullptr;
}

bool FogRevealShapes::Work(int32_t width, int32_t height, Column* columns) const {
  for (int32_t i = 0; i <= width; ++i) {
    Column column;
    bool ended = false;
    for (int32_t j = 0; j <= height; ++j) {
      if (!InEllipse(width, height, i, j)) {
        ended = column.first <= column.last;
        continue;
      }
      if (ended) return false;  // a second run of rows in one column
      if (column.first > column.last) column.first = static_cast<int8_t>(j);
      column.last = static_cast<int8_t>(j);
    }
    columns[i] = column;
  }
  return true;
}
