/*
 * Builds, for each distinct layer of the grid, the running sums from which Clear counts blocking
 * cells in a rectangle.
 */
#include "match/fog/SightBlockers.h"

#include <algorithm>

void SightBlockers::Build(int32_t count_x, int32_t count_y, const std::vector<uint8_t>& obstacles,
                          const std::vector<int32_t>& layers) {
  // Reset first, so that after an early return TableOf answers -1 for every layer.
  layer_count_ = 0;
  count_y_ = std::max(count_y, 0);
  stride_ = static_cast<size_t>(std::max(count_x, 0)) + 1;
  const size_t cells = (stride_ - 1) * static_cast<size_t>(count_y_);
  if (obstacles.size() < cells || layers.size() < cells) return;
  int32_t found[kMaxLayers + 1];
  size_t distinct = 0;
  for (size_t c = 0; c < cells; ++c) {
    if (std::find(found, found + distinct, layers[c]) != found + distinct) continue;
    if (distinct == kMaxLayers) return;  // too many layers: no tables
    found[distinct++] = layers[c];
  }
  const size_t table = stride_ * (static_cast<size_t>(count_y_) + 1);
  if (sums_.size() < table * distinct) sums_.resize(table * distinct);
  for (size_t t = 0; t < distinct; ++t) {
    int32_t* sums = sums_.data() + t * table;
    std::fill(sums, sums + stride_, 0);
    for (size_t y = 0; y < static_cast<size_t>(count_y_); ++y) {
      int32_t row = 0;
      sums[(y + 1) * stride_] = 0;
      for (size_t x = 0; x + 1 < stride_; ++x) {
        const size_t c = x + y * (stride_ - 1);
        // `row` counts this row up to x, and the entry above adds the earlier rows. A lone blocker
        // at (2, 0) first shows in entry (3, 1), so a rectangle ending at column 1 still counts 0.
        row += (obstacles[c] != 0 || layers[c] > found[t]) ? 1 : 0;
        sums[(y + 1) * stride_ + x + 1] = sums[y * stride_ + x + 1] + row;
      }
    }
    layers_[t] = found[t];
  }
  layer_count_ = distinct;
}
