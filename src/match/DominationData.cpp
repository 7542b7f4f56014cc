#include "match/DominationData.h"

void DominationData::Setup(int32_t count_x_, int32_t count_y_, RVO::Vector2 field_size) {
  count_x = count_x_;
  count_y = count_y_;
  size_x = count_x > 0 ? field_size.x / IntFloat(count_x) : IntFloat::zero;
  size_y = count_y > 0 ? field_size.y / IntFloat(count_y) : IntFloat::zero;
  field_begin_x = (-field_size.x) / IntFloat(2);
  field_begin_y = (-field_size.y) / IntFloat(2);
  ++revision;
}

// Raw integer division truncating toward zero, so positions less than a
// cell below the low edges fall in column or row 0.
IntVector2 DominationData::MakeCellPos(RVO::Vector2 field_pos) const {
  if (size_x.value == 0 || size_y.value == 0) return IntVector2::zero;
  return {static_cast<int32_t>((field_pos.x.value - field_begin_x.value) / size_x.value),
          static_cast<int32_t>((field_pos.y.value - field_begin_y.value) / size_y.value)};
}

// The corner of the cell, for any x and y.
RVO::Vector2 DominationData::MakeCellPos(int32_t x, int32_t y) const {
  return {field_begin_x + IntFloat(x) * size_x, field_begin_y + IntFloat(y) * size_y};
}
