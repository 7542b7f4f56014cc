#pragma once
// Verodi: an archer hero whose skill is charged by her own attacks. Once
// used, her next attack is a piercing shot that damages every enemy along a
// long line through her target.

#include "actors/heroes/Hero_Archer.h"

class MatchHeroSkill_AttackCount;

namespace engine {
class Transform;
}

class Hero_Verodi : public Hero_Archer {
 public:
  Hero_Verodi() = default;
  Hero_Verodi(const Hero_Verodi& other) : Hero_Archer(other) {}

  void Init() override;
  void OnHeroSpawn(MatchCard_Hero* card, IntFloat hp) override;
  void doStep() override;
  void Start_AttackAnimation() override;
  void Process_Attack() override;
  void UseActiveSkill(RVO::Vector2 position) override;

  void RefreshRatio();
  void PierceAttack();
  // Presentation: the player's skill button plays its animation and shows
  // its ready glow a moment after the attack that fills the count.
  void StartUIAnimation();

  bool skill_shot() const { return _skill_shot; }
  // The aiming arrow under her (presentation), or none.
  engine::Transform* skill_dir() const { return _tr_skill_dir; }
  RVO::Vector2 pierce_target_position() const { return _pierce_target_position; }
  int attack_frame() const { return _attack_frame; }

 private:
  // Presentation: the arrow points at her target while the skill is ready.
  void UpdateAimingArrow();
  // Presentation: the shot's arrow and muzzle flash, turned along the shot.
  void ShowPierceEffects();

  MatchHeroSkill_AttackCount* _skill_active_aCount = nullptr;
  bool _skill_shot = false;
  RVO::Vector2 _pierce_target_position;
  int _attack_frame = 0;
  // The piercing line's length in cell heights.
  IntFloat _hit_effect_range = IntFloat(100);
  int _refresh_skill_frame = -1;
  ActorData* _skill_arrow = nullptr;
  ActorData* _skill_start = nullptr;
  engine::Transform* _tr_skill_dir = nullptr;
  // The shown direction of the pending shot (presentation).
  Vector2f _attack_visual_dir;
};
