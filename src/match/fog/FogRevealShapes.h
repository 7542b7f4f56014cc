#pragma once
// The cells a fog reveal's ellipse takes in its box, by the box's size: for
// each column of the box, the first and last row inside the ellipse. A
// reveal then walks only the cells of its ellipse and does no arithmetic
// per cell. A shape is worked out from the same sums the reveal made per
// cell, so it takes exactly the same cells. The shapes are a fixed function
// of the size, made once for the process (read only afterwards, from any
// thread).

#include <cstddef>
#include <cstdint>
#include <vector>

class FogRevealShapes {
 public:
  // Boxes of up to this many cells less one across have a shape.
  static constexpr int32_t kMaxSpan = 32;

  struct Column {
    int8_t first = 0;  // row of the box; first > last: no cell
    int8_t last = -1;
  };

  static const FogRevealShapes& Instance();

  // The columns of a box kMaxSpan or less wide and high (`width` = box.z -
  // box.x, `height` = box.w - box.y); null when the box is larger or its
  // ellipse's cells of a column are not one run of rows (then the caller
  // tests each cell itself).
  const Column* Columns(int32_t width, int32_t height) const;

  // Whether the cell at column i and row j of a box of that size lies in its
  // ellipse: the reveal's own test.
  static bool InEllipse(int32_t width, int32_t height, int32_t i, int32_t j);

 private:
  FogRevealShapes();
  static size_t ShapeIndex(int32_t width, int32_t height) {
    return static_cast<size_t>(width) * (kMaxSpan + 1) + static_cast<size_t>(height);
  }
  // False when a column has two runs.
  bool Work(int32_t width, int32_t height, Column* columns) const;

  std::vector<uint8_t> regular_;
  std::vector<Column> columns_;  // kMaxSpan + 1 a shape
};
