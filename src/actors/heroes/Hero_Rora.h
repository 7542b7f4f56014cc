#pragma once
// Rora: her skill is a short teleport. After a delay she leaves a decoy
// where she stood and reappears at the chosen point, at most a skill-given
// distance beyond her own radius away, then fights on a moment later. The
// skill keeps charges; a point that cannot be walked on gives the charge
// back (the mana stays spent).

#include "actors/presentation/RangeCircle.h"
#include "actors/units/Hero.h"

class Hero_Rora : public Hero {
 public:
  Hero_Rora() = default;
  Hero_Rora(const Hero_Rora& other) : Hero(other) {}

  bool can_return() const override { return !in_skill_command() && Hero::can_return(); }
  IntFloat getActiveSkillRange() const override { return IntFloat(1.8); }
  void Init() override;
  // The range circle takes the teleport's reach (param1 cells).
  void OnHeroSpawn(MatchCard_Hero* card, IntFloat hp) override;
  // The range circle shows while the player aims.
  void onStart_SelectActiveSkillTarget() override { active_skill_range_effect.Show(true); }
  void onEnd_SelectActiveSkillTarget() override { active_skill_range_effect.Show(false); }
  const RangeCircle& range_circle() const { return active_skill_range_effect; }
  void UseActiveSkill(RVO::Vector2 position) override;
  bool CanAimActiveSkillAt(RVO::Vector2 position) const override { return CheckCanUseSkill(position); }
  void Start_AttackAnimation() override;
  void Start_AttackEffect(float hit_delay_time) override;

  // The point's cell exists and can be walked on (a checked look-up: the
  // point comes from a peer).
  bool CheckCanUseSkill(RVO::Vector2 position) const;
  void StartCommand_Teleport(RVO::Vector2 position);
  void UpdateCommand_Teleport();
  void Spawn_ScareCrow();

  int next_teleport_frame = -1;

 private:
  // The point she lands on: clamped to the skill's reach, then onto the
  // mesh; false when the mesh has no safe point for it.
  bool LandingPoint(RVO::Vector2& target) const;
  void JumpTo(RVO::Vector2 target);
  void GiveChargeBack();

  RVO::Vector2 _target_teleport_pos;
  unsigned char attack_index = 0;
  RangeCircle active_skill_range_effect;
  ActorData* active_skill_effect_start = nullptr;
  ActorData* active_skill_effect_end = nullptr;
};
