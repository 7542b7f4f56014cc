#pragma once
// The fog-of-war view of the battlefield. The view itself joins with the fog
// and territory views; until then the battlefield leaves it unset and these
// hooks do nothing.

#include "engine/Component.h"
#include "engine/Transform.h"

class FogSystem : public engine::Component {
 public:
  virtual void Init() {}
  virtual void Clear() {}
  // Puts an effect's renderers under the local player's fog shading.
  virtual void applyFogForEffect(engine::Transform& effect) { (void)effect; }
};
