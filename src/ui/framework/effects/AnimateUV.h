#pragma once
// Scrolls the main texture of a material: each enabled axis's offset grows
// by a tenth of the speed per second and starts again from 0 once it has
// reached 1 (the frame that reaches it still shows 1 or a little more).
// Disabled, the texture sits at offset (0, 0) and the offsets are kept.

#include <memory>

#include "engine/scene/Component.h"
#include "foundation/maths/FloatVector.h"

namespace engine {
class Material;
}

class AnimateUV : public engine::Component {
 public:
  static constexpr const char* kMainTex = "_MainTex";

  std::shared_ptr<engine::Material> material;
  float scrollSpeed = 10.0f;
  bool enableX = false;
  bool enableY = true;
  float offsetX = 0.0f;
  float offsetY = 0.0f;
  Vector2f offsetVector{};

  void Update() override;
  void OnDisable() override;
};
