#pragma once
// A range display a scene may show and hide: showing restarts every
// particle system below it from the beginning.

#include <vector>

#include "engine/scene/Component.h"

namespace engine {
class ParticleSystem;
}

class Effect_BuildRange : public engine::Component {
 public:
  Effect_BuildRange() = default;
  Effect_BuildRange(const Effect_BuildRange& other) : engine::Component(other) {}

  void Show();
  void Hide();

  const std::vector<engine::ParticleSystem*>& particles() const { return _particles; }

 private:
  std::vector<engine::ParticleSystem*> _particles;
  bool _particles_found = false;
};
