#pragma once
// Lowers the drawing order of a tutorial's particle effects while a full
// screen that covers them is open (rename, opponent search, options), so
// they do not show through it; the orders change only when that state does.

#include <vector>

#include "engine/scene/Component.h"

namespace engine {
class ParticleSystemRenderer;
}

class TutorialEffectHide : public engine::Component {
 public:
  static constexpr int kCoveredOrder = 0;
  static constexpr int kShownOrder = 2;

  void Start() override;
  void Update() override;

 private:
  static bool _IsShowUI();

  bool _show_ui = false;
  std::vector<engine::ParticleSystemRenderer*> _arr_particles;
};
