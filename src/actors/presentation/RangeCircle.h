#pragma once
// A range circle of an actor's looks: its art is drawn for the template's
// "original_range"; shown for another range it is scaled from the local
// scale it was made with by range / original_range. Presentation only.

#include "foundation/maths/FloatVector.h"

class ActorData;

namespace engine {
class GameObject;
}

class RangeCircle {
 public:
  // Takes the circle (none: nothing to show) and remembers its own scale,
  // once per circle.
  void Set(engine::GameObject* circle);
  engine::GameObject* object() const { return circle_; }
  // Scales it to `range` by the template's "original_range"; a template
  // without one leaves the scale.
  void ScaleTo(const ActorData* descriptor, float range) const;
  void Show(bool shown) const;

 private:
  engine::GameObject* circle_ = nullptr;
  Vector3f scale_{1.0f, 1.0f, 1.0f};
};
