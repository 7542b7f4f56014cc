#pragma once
// The stun hero: its skill is a lightning strike on a chosen point. The hero
// walks until the point is within casting range, casts (the cool-down starts
// then), and a moment later the strike damages the enemies around the point,
// stuns those that are not buildings and lifts the fog there for a while.
// After a recovery time it fights on.

#include <vector>

#include "actors/units/Hero.h"
#include "engine/NameHash.h"

class Hero_Stun : public Hero {
 public:
  static constexpr int32_t buff_id = engine::NameHash("hero.stun.active");
  static constexpr int32_t id_spawn_spell = engine::NameHash("spawn_spell");
  static constexpr int32_t id_spell_lightning = engine::NameHash("spell_lightning");

  Hero_Stun() = default;
  Hero_Stun(const Hero_Stun& other) : Hero(other) {}

  bool can_return() const override { return !in_skill_command() && Hero::can_return(); }
  bool is_need_moving_for_use_active_skill() const override { return true; }
  bool is_moving_for_use_active_skill() const override { return _moving_for_use_active_skill; }
  IntFloat getActiveSkillRange() const override;
  void Init() override;
  void UseActiveSkill(RVO::Vector2 position) override;
  void CancelMovingForUseActiveSkill() override;

  void StartCommand_Stun(RVO::Vector2 position);
  void UpdateCommand_Stun();
  void Shoot_Stun();
  void SpawnSpellEffect(RVO::Vector2 position);
  void RangeHitTargets(RVO::Vector2 position);

  int active_skill_step = 0;
  int stun_shoot_remain_frame = 0;
  IntFloat active_skill_range;

 private:
  int StepCommand();

  bool _moving_for_use_active_skill = false;
  std::vector<int> _use_skill_targets;
  ActorData* _active_skill_projectile[2] = {nullptr, nullptr};
  ActorData* _buff_effect_source_blue = nullptr;
  ActorData* _buff_effect_source_red = nullptr;
  ActorData* _active_skill_start = nullptr;
};
