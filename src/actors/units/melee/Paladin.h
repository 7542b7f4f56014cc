#pragma once
// The paladin heals the heroes of its own team: whenever a hit of its
// strike lands, every friendly hero that was within its heal reach (param2
// cells plus its own radius) at its latest check regains attack power x
// param1. While some paladin of a team has a hero in reach, that hero shows
// a healing circle; the team's paladins agree on it once per check cycle
// (PaladinHealCycle, one per battlefield). `Paladin` is the older class
// with no behaviour of its own.

#include <array>
#include <vector>

#include "actors/units/Character.h"
#include "actors/units/melee/PaladinHealCycle.h"

class Paladin : public Character {
 public:
  Paladin() = default;
  Paladin(const Paladin& other) : Character(other) {}
};

class NewPaladin : public Character {
 public:
  NewPaladin() = default;
  NewPaladin(const NewPaladin& other) : Character(other) {}

  void Init() override;
  void doStep() override;
  void Start_AttackAnimation() override;
  void StartCommand_Return(int remain_frame) override;
  void CancelCommand_Return() override;
  void EndCommand_Return() override;
  void Start_Dead(BaseActor* attacker) override;

  // The owner key of a hero of this team whose owner has `member_id`.
  int MakeDicKey(int member_id) const { return _team_type + member_id * 100; }
  // Adds the team's heroes to this cycle's check list; whether there are any.
  bool CheckHealStep();
  void CheckCircleEffect();
  void CheckHealActor();
  bool CheckHeal(BaseActor* actor) const;
  void Cure_Hero();
  void SetupHitEffect();

  bool give_heal() const { return _give_heal; }
  bool not_heal() const { return _not_heal; }
  const std::vector<int>& remain_heal_frame() const { return _remain_heal_frame; }
  // Presentation: the reach markers ([0] shown to the viewer's own side,
  // [1] to the others) and the recovery aura, scaled to the heal reach.
  engine::GameObject* reach_marker(int index) const { return aura_range_effect[static_cast<size_t>(index)]; }
  engine::GameObject* recovery_aura_object() const { return recovery_aura; }

 protected:
  PaladinHealCycle* Cycle() const;
  int OwnerKey(const BaseActor& hero) const;
  void SetEffect();

  // Plays the descriptor's "heal_01" at a healed hero (none hidden by the fog).
  void PlayHealSound(const BaseActor& hero) const;

  std::array<engine::GameObject*, 2> aura_range_effect{};
  engine::GameObject* recovery_aura = nullptr;
  bool _init_aura_range_or_scale = false;
  Vector3f _aura_range_or_scale{1.0f, 1.0f, 1.0f};
  ActorData* _hit_effect_normal = nullptr;
  ActorData* _hit_effect_special = nullptr;
  ActorData* _heal_particles = nullptr;
  ActorData* _healing_circle = nullptr;
  bool _give_heal = false;
  bool _not_heal = false;
  std::vector<int> _remain_heal_frame;
  std::vector<PaladinHealCycle::HeroRef> _list_my_cure_actor;
};
