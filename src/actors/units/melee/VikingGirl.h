#pragma once
// A ground unit whose strike pierces: each hit damages every enemy in a
// band param1 cells thick from the unit toward the end point fixed when the
// attack starts (hit_effect_range cell heights away), farther enemies
// later (their distance from the band's start over its reach, as seconds:
// a tenth of a second per tenth of the reach), each pierce with an equal share of
// the power. One pierce per hit time (two normally; a row with one pierces
// once, with the whole power); each pierce picks anew from where the unit
// stands then.

#include "actors/units/Character.h"

class VikingGirl : public Character {
 public:
  VikingGirl() = default;
  VikingGirl(const VikingGirl& other) : Character(other) {}

  // A new life forgets the last life's pending pierces.
  void Init() override;
  void Start_AttackAnimation() override;
  void Process_Attack() override;
  void PierceAttack();
  // How far along the band the actor stands, 0 at her and 1 at its end.
  IntFloat TravelRatio(const BaseActor& actor) const;

  int attack1_frame = 0;
  int attack2_frame = 0;
  RVO::Vector2 pierce_target_position;
};
