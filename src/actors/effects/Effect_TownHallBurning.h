#pragma once
// The fire on a damaged town hall: more flames the lower its hit points
// (10, 6 or 3 particles under its three thresholds, none above), none
// during sudden death, which has its own look. The fire changes only while
// the local player sees the hall; hidden, it keeps its last state.
// Presentation only.

#include "actors/effects/Effect_Single.h"
#include "engine/scene/Object.h"

class TownHall;

namespace engine {
class ParticleSystem;
}  // namespace engine

class Effect_TownHallBurning : public Effect_Single {
 public:
  Effect_TownHallBurning() = default;
  Effect_TownHallBurning(const Effect_TownHallBurning& other) : Effect_Single(other) {}

  static Effect_TownHallBurning* Spawn(ActorData* tmpl, TownHall* hall);
  // The number of flames for a hit-point ratio and the hall's thresholds.
  static int FlameCount(float hp_ratio, const float (&thresholds)[3], bool sudden_death);

  using Effect_Single::Setup;
  void Setup(TownHall* hall);
  void Update() override;
  void OnDeleteByGameObjectCache();

  engine::ParticleSystem* particle_system() const { return _particle_system; }

 private:
  engine::Ref<TownHall> _target;
  int _revision = -1;
  bool _parts_found = false;
  engine::ParticleSystem* _particle_system = nullptr;
};
