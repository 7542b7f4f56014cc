#pragma once
// The scene object "UserDataManager": its per-frame callback runs the
// player data's push check on the game clock.

#include "engine/scene/Component.h"

namespace engine {
class Engine;
}

class UserDataBehaviour : public engine::Component {
 public:
  // Creates the scene object with this component (once per engine).
  static UserDataBehaviour* AttachToScene(engine::Engine& engine);
  void Update() override;
};
