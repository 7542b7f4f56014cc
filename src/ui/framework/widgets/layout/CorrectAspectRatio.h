#pragma once
// Shrinks or enlarges a UI element on narrow (tall) screens: each time the
// component is enabled, the element's scale becomes its unscaled scale
// times `correct_aspect_ratio` on a narrow screen, and the unscaled scale
// otherwise. A change of screen size while enabled changes nothing.

#include "engine/scene/Component.h"
#include "foundation/maths/FloatVector.h"

namespace engine {
class Transform;
}

class CorrectAspectRatio : public engine::Component {
 public:
  engine::Transform* target_ui = nullptr;  // this object's transform when unset
  float correct_aspect_ratio = 1.0f;

  void Awake() override;
  void OnEnable() override;
  // The next enabling applies the factor to a scale of 1 (reused copies).
  void ResetScale() { _ori_scale = {1.0f, 1.0f, 1.0f}; }
  Vector3f ori_scale() const { return _ori_scale; }

 private:
  engine::Transform& Target() const;
  Vector3f _ori_scale{1.0f, 1.0f, 1.0f};
};
