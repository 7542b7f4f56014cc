#pragma once
// Keeps an object turned like the camera (a label or shadow that must face
// the screen whatever its parents do). Presentation only.

#include "engine/scene/Component.h"

namespace engine {
class Transform;
}

class Billboard : public engine::Component {
 public:
  // The transform whose world rotation is copied; none leaves the object be.
  engine::Transform* camTransform = nullptr;

  float originalRotation() const { return _originalRotation; }

  void Start() override;
  void Update() override;

 private:
  float _originalRotation = 0.0f;
};
