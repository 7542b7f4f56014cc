#pragma once
// Archers: units whose attack is one projectile instead of a melee strike.
// `Archer` walks, `AirArcher` flies (an `AirCharacter`); they behave the same
// otherwise. Every shot is reserved at the attack's start and flies after
// the first hit time with the whole attack power; a second hit time of the
// row changes nothing for them.

#include "actors/units/AirCharacter.h"
#include "actors/units/Character.h"

class DelayedProjectileData;

class Archer : public Character {
 public:
  Archer() = default;
  Archer(const Archer& other) : Character(other) {}

  void Init() override;
  void Start_AttackAnimation() override;
  void ShowAttackAnimation_InCastle() override;
  // Reserves the shot at the attack target; subclasses change its context.
  virtual DelayedProjectileData* PreserveProjectileShoot();

  ActorData* arrow_template() const { return _actor_data_arrow; }

 protected:
  ActorData* _actor_data_arrow = nullptr;
};

class AirArcher : public AirCharacter {
 public:
  AirArcher() = default;
  AirArcher(const AirArcher& other) : AirCharacter(other) {}

  void Init() override;
  void Start_AttackAnimation() override;
  void ShowAttackAnimation_InCastle() override;
  virtual DelayedProjectileData* PreserveProjectileShoot();

  ActorData* arrow_template() const { return _actor_data_arrow; }

 protected:
  ActorData* _actor_data_arrow = nullptr;
};
