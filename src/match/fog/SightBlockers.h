#pragma once
// Counts of the cells that can stop a sight line, over any rectangle of the
// fog grid in four reads. A sight line between two cells runs inside the
// rectangle they span; when that rectangle holds no sight obstacle and no
// cell above the start's layer, nothing on the line can stop it, so the
// line is clear without walking it or asking the memo. A reveal's cells
// near its centre are mostly of that kind.
//
// One table of running sums per layer the grid has (a cell counts in the
// table of layer L when it is an obstacle or lies above L). Made when the
// fog takes its grid, outside the frames; a grid of more than kMaxLayers
// layers keeps no tables and every line is walked.

#include <cstddef>
#include <cstdint>
#include <vector>

class SightBlockers {
 public:
  static constexpr size_t kMaxLayers = 8;

  // `obstacles` and `layers` by cell, x + y * count_x.
  void Build(int32_t count_x, int32_t count_y, const std::vector<uint8_t>& obstacles,
             const std::vector<int32_t>& layers);

  // The table for a line starting on `layer`, or -1 when there is none.
  int32_t TableOf(int32_t layer) const {
    for (size_t i = 0; i < layer_count_; ++i) {
      if (layers_[i] == layer) return static_cast<int32_t>(i);
    }
    return -1;
  }

  // Whether the rectangle between the cells (ax, ay) and (bx, by), both in
  // the grid, holds no cell that stops a line of table `table`.
  bool Clear(int32_t table, int32_t ax, int32_t ay, int32_t bx, int32_t by) const {
    const size_t x0 = static_cast<size_t>(ax < bx ? ax : bx), x1 = static_cast<size_t>(ax < bx ? bx : ax) + 1;
    const size_t y0 = static_cast<size_t>(ay < by ? ay : by), y1 = static_cast<size_t>(ay < by ? by : ay) + 1;
    const int32_t* sums = sums_.data() + static_cast<size_t>(table) * stride_ * (static_cast<size_t>(count_y_) + 1);
    return sums[y1 * stride_ + x1] - sums[y0 * stride_ + x1] - sums[y1 * stride_ + x0] + sums[y0 * stride_ + x0] == 0;
  }

 private:
  int32_t count_y_ = 0;
  size_t stride_ = 0;  // count_x + 1
  size_t layer_count_ = 0;
  int32_t layers_[kMaxLayers] = {};
  // Per table, (count_x + 1) x (count_y + 1) sums; entry (x, y) counts the
  // blocking cells of columns < x and rows < y.
  std::vector<int32_t> sums_;
};
