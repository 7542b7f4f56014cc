#pragma once
// Melee unit types that each change one aspect of the walking fighter:
//   Golem          breaks into smaller units of its card's owner when it dies
//   GrimReaper     mirrors its attack effect instead of turning it
//   ChallengeBoss  takes less damage from ranged attackers
//   CastleNpc      out of population and crowd avoidance

#include "actors/units/Character.h"

namespace engine {
struct AnimationEvent;
class ParticleSystem;
}  // namespace engine

class Golem : public Character {
 public:
  Golem() = default;
  Golem(const Golem& other) : Character(other) {}

  void Init() override;
  // Then param2 units of row param1 around it, at safe points its own
  // generator picks, none counting against population.
  void Start_Dead(BaseActor* attacker) override;
  // Animation event of its run: a few particles of the left or right effect.
  void SpawnEffect(const engine::AnimationEvent& event);

 protected:
  void BreakUp();

  engine::GameObject* _run_effect_left = nullptr;
  engine::GameObject* _run_effect_right = nullptr;
};

class GrimReaper : public Character {
 public:
  GrimReaper() = default;
  GrimReaper(const GrimReaper& other) : Character(other) {}

  void Init() override;
  void Start_AttackEffect(float hit_delay_time) override;
};

class ChallengeBoss : public Character {
 public:
  ChallengeBoss() = default;
  ChallengeBoss(const ChallengeBoss& other) : Character(other) {}

  void Init() override;
  void Spawn(NavMesh2D* field_nav_mesh, RVO::Vector2 pos, IntVector2 cell_position) override;
  using Character::Spawn;
  void Add_predicted_damage(IntFloat damage, BaseActor* attacker) override;
  void Subtract_predicted_damage(IntFloat damage, BaseActor* attacker) override;
  // A shield takes the whole hit; the hit points only the reduced one.
  void decreaseHp(IntFloat damage, BaseActor* attacker) override;
  void Start_AttackAnimation() override;
  void Start_Dead(BaseActor* attacker) override;

  IntFloat attack_range_decrease() const { return _attack_range_decrease; }
  // Ranged: a reach beyond melee, except the dragon rider, which strikes
  // ground targets in melee.
  static bool IsRangedAttacker(const BaseActor* attacker);

 protected:
  IntFloat Reduced(IntFloat damage, const BaseActor* attacker) const;

  IntFloat _attack_range_decrease;
  engine::GameObject* _effect_appear = nullptr;
};

class CastleNpc : public Character {
 public:
  CastleNpc() = default;
  CastleNpc(const CastleNpc& other) : Character(other) {}

  void Init() override;
};
