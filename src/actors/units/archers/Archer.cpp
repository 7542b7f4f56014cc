/*
 * Starts an attack in a fixed order, animation trigger, sound, then the reserved shot, with the
 * walking and the flying archer differing only in their base class. The arrow used by real and
 * castle shots is looked up in Init, which has to run first.
 */
#include "actors/units/archers/Archer.h"

#include "actors/units/archers/ArcherShot.h"
#include "engine/animation/Animator.h"
#include "refdata/constants/AnimationIds.h"

// --- On the ground ---

void Archer::Init() {
  Character::Init();
  // An arrow already set is kept, so a repeated Init leaves a subclass's own choice alone.
  if (_actor_data_arrow == nullptr) _actor_data_arrow = archer_shot::FindArrow(*this, _muzzle);
}

void Archer::Start_AttackAnimation() {
  if (_animator != nullptr) _animator->SetTrigger(Const::Trigger_Attack);
  PlayAudio(Const::ActorSound_Attack, 1.0f);
  // Virtual, so subclasses alter the shot while the animation and sound stay here.
  PreserveProjectileShoot();
}

DelayedProjectileData* Archer::PreserveProjectileShoot() { return archer_shot::Reserve(*this, _actor_data_arrow); }

void Archer::ShowAttackAnimation_InCastle() {
  if (_animator != nullptr) _animator->SetTrigger(Const::Trigger_Attack);
  archer_shot::ReserveShow(*this, _actor_data_arrow);
}

// --- In the air ---

void AirArcher::Init() {
  AirCharacter::Init();
  if (_actor_data_arrow == nullptr) _actor_data_arrow = archer_shot::FindArrow(*this, _muzzle);
}

void AirArcher::Start_AttackAnimation() {
  if (_animator != nullptr) _animator->SetTrigger(Const::Trigger_Attack);
  PlayAudio(Const::ActorSound_Attack, 1.0f);
  PreserveProjectileShoot();
}

DelayedProjectileData* AirArcher::PreserveProjectileShoot() {
  return archer_shot::Reserve(*this, _actor_data_arrow);
}

void AirArcher::ShowAttackAnimation_InCastle() {
  if (_animator != nullptr) _animator->SetTrigger(Const::Trigger_Attack);
  archer_shot::ReserveShow(*this, _actor_data_arrow);
}
