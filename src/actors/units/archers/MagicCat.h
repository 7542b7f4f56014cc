#pragma once
// The magic cat shoots like an archer, but its one shot jumps: it visits
// the attack target and the further enemies found around it (within
// hit_effect_range, at most range_hit_max looked at), nearest to the cat
// first, each taking its own share of the shot's power: param1 for the
// attack target, param2 for the first further target, param3 for the second
// and every later one (a share of 0 keeps the one before).

#include <vector>

#include "actors/projectiles/Projectile_Chain.h"
#include "actors/units/archers/Archer.h"

class MagicCat : public Archer {
 public:
  MagicCat() = default;
  MagicCat(const MagicCat& other) : Archer(other) {}

  void ShowAttackAnimation_InCastle() override {}
  DelayedProjectileData* PreserveProjectileShoot() override;

  // Nearest to `from` first; equal distances keep their order, in place
  // (no buffer), so every client visits the same chain.
  static void SortByDistance(std::vector<Projectile_Chain::TargetInfo>& list, RVO::Vector2 from);
};
