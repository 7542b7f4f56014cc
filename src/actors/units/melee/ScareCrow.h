#pragma once
// The decoy a hero plants: the enemies attacking its owner drop that target
// and are provoked toward the decoy. It wears itself down, losing
// hp_max x share every second (the share is param5 of the owner's active
// skill row, 0.05 without one), and on death it vanishes at once: no
// corpse, no death report to the match.
//
// The owner is kept by team and id and looked up on the field, so a pooled
// object that serves another actor is never taken for it.

#include <cstdint>

#include "actors/targeting/DecoyTarget.h"
#include "actors/units/Character.h"
#include "engine/NameHash.h"

class Field;
class MatchHeroSkill;

class ScareCrow : public Character, public DecoyTarget {
 public:
  static constexpr int32_t provocation_buff_id = engine::NameHash("unit.scarecrow.provocation");
  static constexpr int32_t team_effect_id = engine::NameHash("effect_scarecrow");
  // The provocation lasts this many frames; the drawn keep the decoy after.
  static constexpr int kProvocationFrames = 5;
  // Frames between two self-hits: a second, rounded up.
  static constexpr int kDecayFrames = 10;

  ScareCrow() = default;
  ScareCrow(const ScareCrow& other) : Character(other) {}

  // Spawns the decoy of `data` for `owner` at pos (outside the owner's
  // population, never moving) and draws the owner's attackers to it. None
  // when the field cannot make it or the data runs another class.
  static ScareCrow* Plant(Field& field, ActorData* data, MatchCard* card, RVO::Vector2 pos, IntVector2 cell,
                          int team_type, int id, BaseActor* owner);

  void Init() override;
  void Spawn(NavMesh2D* field_nav_mesh, RVO::Vector2 pos, IntVector2 cell_position) override;
  using Character::Spawn;
  void doStep() override;
  void Start_Dead(BaseActor* attacker) override;
  // Unturned, mirrored upside down when it strikes upward (presentation).
  void Start_AttackEffect(float hit_delay_time) override;

  // Records the owner and provokes every enemy whose target it is.
  void SetTargetMe(BaseActor* owner) override;
  void SetEffect();

  // The owner while the field still gives its object for its team and id.
  BaseActor* owner() const;
  // The share of hp_max each self-hit takes.
  virtual IntFloat decay_share() const;
  int self_hit_remain_frame() const { return _self_hit_remain_frame; }

 protected:
  void Decay();

  BaseActor* _owner = nullptr;
  int _owner_team_type = -1;
  int _owner_id = -1;
  MatchHeroSkill* _owner_skill = nullptr;
  engine::GameObject* _effect_my_team = nullptr;
  int _self_hit_remain_frame = 0;
};
