#pragma once
// Fades every particle in or out over its life, and retimes the lives, for
// all particle systems below its object, once per order. Orders come from
// the effect templates (their stored status or their animations), never
// from code; the status stays writable for them.

#include <vector>

#include "engine/scene/Component.h"

namespace engine {
class ParticleSystem;
}

class EffectGradient : public engine::Component {
 public:
  enum class status { Default = 0, Start = 1, End = 2 };

  std::vector<engine::ParticleSystem*> children;
  status currentStatus = status::Default;
  float startLifeTimeValue = 1.0f;
  float endLifeTimeValue = 1.0f;

  void Start() override;
  void Update() override;
};
