#pragma once
// Marks a user-interface object as one that touches hit: the rectangle of
// its object (`RectTransform`) catches the pointer while the object is
// active, this component is enabled and `raycastTarget` is on. The widgets
// that take touches (images, texts, buttons) derive from it.

#include "engine/scene/Component.h"

namespace engine {

class RaycastTarget : public Component {
 public:
  bool raycastTarget() const { return raycast_target_; }
  void set_raycastTarget(bool on) { raycast_target_ = on; }

 private:
  bool raycast_target_ = true;
};

}  // namespace engine
