/*
 * Keeps the shown field's rectangle and inset bound in static state; snapToFieldBound clamps to
 * the last bound computed.
 */
#include "field/ShownField.h"

#include <algorithm>
#include <array>

void ShownField::changeFieldTransform(engine::RectTransform* field, IntFloat offset) {
  _rt_field = field;
  // A null field leaves the earlier bound in place until the next field or Reset.
  if (field == nullptr) return;
  // Bottom-left, top-left, top-right, bottom-right.
  std::array<Vector3f, 4> corners = field->GetLocalCorners();
  // Corners (-100,-50) and (100,50) with offset 10 give (-90,-40,90,40).
  _field_local_bound = RVO::Vector4(IntFloat(corners[0].x) + offset, IntFloat(corners[0].y) + offset,
                                    IntFloat(corners[2].x) - offset, IntFloat(corners[2].y) - offset);
}

RVO::Vector2 ShownField::snapToFieldBound(RVO::Vector2 pos) {
  const RVO::Vector4& bound = _field_local_bound;
  pos.x = std::min(std::max(pos.x, bound.x), bound.z);
  pos.y = std::min(std::max(pos.y, bound.y), bound.w);
  return pos;
}

void ShownField::Reset() {
  _rt_field = {};
  _nav_mesh = nullptr;
  _is_castle = false;
  _field_local_bound = RVO::Vector4();
}
