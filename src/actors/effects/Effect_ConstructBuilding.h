#pragma once
// The construction site around a building at work: scaffolding and dust
// while it is raised, a town hall while it upgrades, a sub town hall while
// it changes hands. It closes ("build_end") when the work is over or the
// building falls, and goes back to its pool after the closing animation.
// Presentation only: it reads the building's change counter, life and work.

#include <vector>

#include "actors/effects/Effect_Single.h"
#include "engine/scene/Object.h"

class Building;

namespace engine {
class Animator;
class ParticleSystem;
class SpriteRenderer;
}  // namespace engine

class Effect_ConstructBuilding : public Effect_Single {
 public:
  static constexpr float kReturnDelay = 1.4f;

  Effect_ConstructBuilding() = default;
  Effect_ConstructBuilding(const Effect_ConstructBuilding& other) : Effect_Single(other) {}

  // A clone of the template on the board, set up for the target; none
  // without template or target, or when the template names another class.
  static Effect_ConstructBuilding* Spawn(ActorData* tmpl, Building* target);

  using Effect_Single::Setup;
  void Setup(Building* target);
  void Update() override;
  void OnDeleteByGameObjectCache();

  bool ended() const { return _delete; }
  Building* target() const { return _target.get(); }

 private:
  void FindParts();
  void Close(bool stop_dust);

  engine::Ref<Building> _target;
  engine::Animator* _animator = nullptr;
  int _revision = -1;
  bool _parts_found = false;
  std::vector<engine::SpriteRenderer*> _sprite_renderers;
  std::vector<int> _original_sort_orders;
  std::vector<engine::ParticleSystem*> _effect_dust;
  bool _delete = false;
};
