#pragma once
// A ground unit that breathes fire in a cone toward its target: every
// strike hits each enemy within hit_effect_range whose position lies within
// param1 / 2 degrees of the attack direction, or whose body touches one of
// the cone's two edges. The reach is cut into param2 sections by distance:
// section L lands L second-hit-times later, with the ratio 1, param3 or
// param4 (sections from 3 on: 1).
//
// The section tables belong to each salamander (a preview or a salamander
// of another level set up on one client changes no one else's). Angles go
// through SimMath and are made fixed point at once.

#include <array>
#include <vector>

#include "actors/units/Character.h"

class Salamander : public Character {
 public:
  Salamander() = default;
  Salamander(const Salamander& other) : Character(other) {}

  void Init() override;
  // The fire strike; its flame effect is the walking fighter's.
  void Start_AttackAnimation() override;

  // Rebuilds this salamander's section tables from its base-power row.
  void InitAttackInfo();
  // The largest section whose lower bound is at most the ratio (0 for none).
  int CheckAttackSection(IntFloat distance_ratio) const;
  // Whether a body of target_radius at target_pos touches an edge of the
  // cone of half_angle degrees around attack_dir.
  bool CheckLine(RVO::Vector2 target_pos, RVO::Vector2 hit_dir, RVO::Vector2 attack_dir, IntFloat half_angle,
                 IntFloat target_radius) const;
  static bool CheckCircleLine(RVO::Vector2 start, RVO::Vector2 target_pos, RVO::Vector2 hit_dir,
                              RVO::Vector2 edge, IntFloat target_radius);

  const std::vector<IntFloat>& attack_distance_ratios() const { return _attack_distance_ratios; }
  const std::array<IntFloat, 3>& attack_damage_ratios() const { return _attack_damage_ratios; }

 protected:
  // Up (0, 1): angles of the attack direction are measured from it.
  RVO::Vector2 v_root = RVO::Vector2(0, 1);
  std::vector<IntFloat> _attack_distance_ratios;
  std::array<IntFloat, 3> _attack_damage_ratios{IntFloat::one, IntFloat::zero, IntFloat::zero};
};
