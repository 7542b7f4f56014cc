#pragma once
// The spell actors that strike an area. A spell is never a target, never
// dead, takes no population and stays out of crowd avoidance; for its own
// team it lights up the fog around itself while it works. Spell_RangeHit is
// the one-shot kind: it waits its hit time, strikes once and leaves in that
// same frame.
//
// Timing, targets and damage are simulation state (fixed point from the
// spell's rows, whole frames); the rings, hit effects and sounds follow in
// SpellLooks and read the same values as floats.

#include <cstdint>

#include "actors/BaseActor.h"
#include "actors/spells/SpellLooks.h"

class SpellActor : public BaseActor {
 public:
  bool is_dead() const override { return false; }
  bool can_pick() const override { return false; }
  void Init() override;
  void Spawn(NavMesh2D* field_nav_mesh, RVO::Vector2 pos, IntVector2 cell_position) override;
  // Damage to the first range_hit_max enemies the area query returns, by
  // their damage ratio, the spell as attacker (ranged, not dispersed).
  virtual void RangeHitTargets();

  int hit_remain_frame() const { return _hit_remain_frame; }

  // Placement preview: the range ring while the card is dragged and until
  // the spawn.
  void SetupPreview() override;
  void SetupWaitSpawn() override;
  void StopPreview() override;

 protected:
  // The base-power parameter n (1..5) of the spell's row; 0 without one.
  IntFloat Param(int n) const;
  // `seconds` of a row value as whole frames, rounded half to even.
  static int RoundFrames(IntFloat seconds);

  int _hit_remain_frame = 0;
  SpellLooks _looks;
};

class Spell_RangeHit : public SpellActor {
 public:
  void Spawn(NavMesh2D* field_nav_mesh, RVO::Vector2 pos, IntVector2 cell_position) override;
  void doStep() override;
  // The spell leaves the battlefield.
  virtual void CompleteHit();
};

// Three range-hit spells that differ only in how they look.
class Spell_ArrowRain : public Spell_RangeHit {};
class Spell_Meteo : public Spell_RangeHit {};
class Spell_Rocket : public Spell_RangeHit {};

// Stuns instead of damaging: param1 seconds, scaled by each target's damage
// ratio, so a target near the rim is stunned for less.
class Spell_Frost : public Spell_RangeHit {
 public:
  static constexpr int32_t buff_id = engine::NameHash("spell.frost.buff_id");
  void RangeHitTargets() override;
};
