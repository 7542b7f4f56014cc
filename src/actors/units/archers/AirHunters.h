#pragma once
// Two unit types that fight air units and ground targets in two ways. The
// dragon rider walks, prefers air units, shoots them from its range and
// strikes ground targets in melee after its second hit time. The goblin
// flight flies and fires a pair of projectiles from two muzzles at every
// attack, with its own template, timings, speed, damage factor and range
// against air units.

#include <array>

#include "actors/units/archers/Archer.h"

class DragonRider : public Archer {
 public:
  DragonRider() = default;
  DragonRider(const DragonRider& other) : Archer(other) {}

  void Init() override;

  // Air units from its attack distance, ground targets by touch.
  int CheckAttackableDistance(BaseActor& target) override;
  // The nearest air unit when it is revealed for its team; a hidden one
  // gives way to the first revealed candidate in the shared order.
  BaseActor* ChooseAttackableActor(PickActorDataList& actor_list) override;
  bool ChoosesNearestFirst() const override { return false; }
  // A clear line of sight and a path; nothing else is asked.
  bool canChooseAttackableActor(BaseActor* target) override;
  void Start_AttackAnimation() override;
};

class GoblinFlight : public AirArcher {
 public:
  GoblinFlight() = default;
  GoblinFlight(const GoblinFlight& other) : AirArcher(other) {}

  void Init() override;
  Vector2f GetMuzzlePosition(int muzzle_index) const override;
  void Start_AttackAnimation() override;
  void ShowAttackAnimation_InCastle() override;
  void SpawnDeadEffect() override { SpawnDeadEffectOnBody(); }
  // Air units at param1 cells (or the replaced range), the rest at its attack distance.
  int CheckAttackableDistance(BaseActor& target) override;
  // The first candidate in picking order that is in reach.
  BaseActor* ChooseAttackableActor(PickActorDataList& actor_list) override;
  bool ChoosesNearestFirst() const override { return false; }

  const std::array<IntFloat, 2>& hit_delay_times_air() const { return _hit_delay_times_air; }

 protected:
  // The pair of shots of one mode; the attack power scaled when `scale_power`.
  void Shoot(bool air, bool scale_power, BaseActor* target, bool show);

  ActorData* _arrow_air = nullptr;
  engine::Transform* _muzzle2 = nullptr;
  std::array<IntFloat, 2> _hit_delay_times_air{};
  // The lobby castle's shows alternate the two modes (presentation only).
  int _in_castle_attack_index = 0;
};
