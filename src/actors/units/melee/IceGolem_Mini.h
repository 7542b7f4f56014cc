#pragma once
// The small ice golem arrives as a pile of snow: while it deploys it cannot
// be pushed (a mass buff of exactly the rounded deploy time), it wakes up
// with a clip shortly before the deploy ends, and one killed while still
// deploying leaves snow debris.

#include <cstdint>

#include "actors/units/Character.h"
#include "engine/NameHash.h"

class IceGolem_Mini : public Character {
 public:
  // The id of the deploy buff.
  static constexpr int32_t buff_id = engine::NameHash("ice.golem.waiting");

  IceGolem_Mini() = default;
  IceGolem_Mini(const IceGolem_Mini& other) : Character(other) {}

  void Init() override;
  void doStep() override;
  void Spawn(NavMesh2D* field_nav_mesh, RVO::Vector2 pos, IntVector2 cell_position) override;
  using Character::Spawn;
  void Start_Dead(BaseActor* attacker) override;
  // Index 1 of its clip: the debris and the wake-up effect, facing the enemy.
  void OnProcessAnimation(int index) override;

  bool wake_up() const { return _wake_up; }
  int wake_up_ani_frame() const { return _wake_up_ani_frame; }

 protected:
  void SpawnHere(ActorData* effect) const;

  ActorData* _effect_start = nullptr;
  ActorData* _effect_wake_up = nullptr;
  ActorData* _wake_up_parts = nullptr;
  bool _wake_up = false;
  int _wake_up_ani_frame = 0;
};
