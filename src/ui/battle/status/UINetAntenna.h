#pragma once
// A connection antenna: its animation shows a latency level 0..4 through
// the float parameter "antenna" (level / 5), written once per change.

#include <cstdint>

#include "engine/scene/Component.h"

namespace engine {
class Animator;
}

class UINetAntenna : public engine::Component {
 public:
  // Set in the scene.
  engine::Animator* ani_antenna = nullptr;

  void SetLevel(int32_t level) {
    _target_level = level;
    _update_level = true;
  }
  int32_t level() const { return _target_level; }
  void Update() override;

 private:
  bool _update_level = true;
  int32_t _target_level = 0;
};
