#pragma once
// Beside a `RaycastTarget`: decides, point by point inside the object's
// rectangle, whether a touch is caught there, so a surface with holes in it
// lets the touches at its holes through to what lies below.

#include "engine/scene/Component.h"
#include "foundation/maths/FloatVector.h"

namespace engine {

class RaycastFilter : public Component {
 public:
  virtual bool IsRaycastLocationValid(Vector2f screen_pos) const = 0;
};

}  // namespace engine
