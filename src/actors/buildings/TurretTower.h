#pragma once
// Towers whose turret turns toward the target (cannon, catapult, ballista).
// The turning is picture only: twelve sprite headings plus the remainder as
// a rotation, and after each shot the turret keeps facing the target it
// fired at for one attack duration of engine time.

#include "actors/buildings/DefenseTower.h"
#include "foundation/maths/FloatVector.h"

class TurretTower : public DefenseTower {
 public:
  TurretTower() = default;
  TurretTower(const TurretTower& other) : DefenseTower(other) {}

  // The heading a turret angle (degrees, 0 ≤ angle < 360) snaps to.
  static float SnapDirection_For_Turret(float angle);
  // The sprite heading index (0 … 12) for an aim direction, and the rest of
  // the angle the transform adds.
  static int TurretDirectionIndex(Vector2f dir, float* remainder = nullptr);
  virtual void RotateTurretToTarget(Vector2f attack_dir);

  void Init() override;
  void UpdateTransform() override;
  void Start_AttackAnimation() override;

 protected:
  engine::Animator* turret_animator = nullptr;
  engine::Transform* turret_tr = nullptr;
  BaseActor* _last_rotate_target = nullptr;
  double _rotate_target_unlock_time = 0.0;
};

class CannonTower : public TurretTower {
 public:
  CannonTower() = default;
  CannonTower(const CannonTower& other) : TurretTower(other) {}
};

class CatapultTower : public TurretTower {
 public:
  CatapultTower() = default;
  CatapultTower(const CatapultTower& other) : TurretTower(other) {}
};

class BallistaTower : public TurretTower {
 public:
  BallistaTower() = default;
  BallistaTower(const BallistaTower& other) : TurretTower(other) {}
};

// An archer on its tower: the archer's animator plays the attack.
class ArcherTower : public DefenseTower {
 public:
  ArcherTower() = default;
  ArcherTower(const ArcherTower& other) : DefenseTower(other) {}
  void Init() override;
  void Start_AttackAnimation() override;

 protected:
  engine::Animator* _archer_top_animator = nullptr;
};

// The air-defense tower. Its turret's idle sweep and smooth turning are
// picture only and never reach the simulation.
class AirDefense : public DefenseTower {
 public:
  AirDefense() = default;
  AirDefense(const AirDefense& other) : DefenseTower(other) {}
  void Init() override;
  int Start_Attack(BaseActor* target) override;
  int rotate_lock_frame() const { return _rotate_lock_frame; }

 protected:
  int _rotate_lock_frame = 0;
};
