#pragma once
// Two unit types built on the actor's shield. The flying mouse carries two
// balloons, each a shield of its own strength (param1, then param2): hits go
// to the current balloon until it bursts, the rest of that hit is lost, and
// only then to the hit points. The shield mouse starts with one shield of
// param1; when it breaks, the mouse drops it and stands disarmed for the
// length of its death animation before it fights on.

#include <array>

#include "actors/units/archers/Archer.h"
#include "actors/units/Character.h"

class FlyingMouse : public AirArcher {
 public:
  static constexpr int shield_max_count = 2;

  FlyingMouse() = default;
  FlyingMouse(const FlyingMouse& other) : AirArcher(other) {}

  int shield_count = shield_max_count;

  // A pooled mouse starts like a new one: two balloons before the set-up's
  // stats, whatever its last life left.
  bool SetupData(ActorData* data, MatchCard* card, int team_type, int id, ActorData* source_data) override;
  void Init() override;
  void RecalcStats() override;
  // The current balloon's full strength.
  void CalcShield();
  void decreaseHp(IntFloat damage, BaseActor* attacker) override;
  void onBrokenShield() override;
  void Start_Dead(BaseActor* attacker) override;
  void UpdateAnimatorState() override;
  bool HpForShowGauge() const override;
  bool ShieldForShowGauge() const override;

 protected:
  // The strength of the balloon `count` balloons stand for; none for other counts.
  const IntFloat* BalloonStrength(int count) const;

  engine::GameObject* _muzzle_balloon = nullptr;
  std::array<ActorData*, 2> _actor_data_arrows{};
  std::array<ActorData*, 2> _balloon_effect{};
};

class MouseShield : public Character {
 public:
  MouseShield() = default;
  MouseShield(const MouseShield& other) : Character(other) {}

  void Init() override;
  void RecalcStats() override;
  void onBrokenShield() override { Start_Disarm(); }
  void UpdateAnimatorState() override;
  // Stops and stands disarmed; the frames it lasts.
  virtual int Start_Disarm();
  virtual void Process_Disarm();

 protected:
  ActorData* _effect_disarm = nullptr;
  ActorData* _effect_parts = nullptr;
};
