#pragma once
// A hit burst turned to point from the target back at the attacker: the
// particle system's start rotation is set from the direction between their
// shown positions. Without a cause the burst shows unrotated.

#include "actors/effects/Effect_Single.h"

namespace engine {
class ParticleSystem;
}

class Effect_Smash : public Effect_Single {
 public:
  void Setup(ActorData* actor_data, Vector2f position, Effect_Param* param) override;

  engine::ParticleSystem* smash_particle() const { return _smash_particle; }

 private:
  engine::ParticleSystem* _smash_particle = nullptr;
  bool _particle_searched = false;
};
