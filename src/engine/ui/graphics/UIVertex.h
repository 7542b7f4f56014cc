#pragma once
// One vertex of an interface mesh: position in the graphic's local space,
// colour and texture coordinate.

#include "engine/Color32.h"
#include "foundation/maths/FloatVector.h"

namespace engine {

struct UIVertex {
  Vector3f position{};
  Color32 color{255, 255, 255, 255};
  Vector2f uv0{};

  // The engine's default vertex: at the origin, white, texture origin.
  static UIVertex simpleVert() { return UIVertex{}; }

  friend bool operator==(const UIVertex&, const UIVertex&) = default;
};

}  // namespace engine
