#pragma once
// The stun hero: its skill is a lightning strike on a chosen point. The hero
// walks until the point is within casting range, casts (the cool-down starts
// then), and a moment later the strike damages the enemies around the point,
// stuns those that are not buildings and lifts the fog there for a while.
// After a recovery time it fights on.

#include <vector>

#include "actors/heroes/SkillWalkHero.h"
#include "actors/units/Hero.h"
#include "engine/NameHash.h"

class Hero_Stun : public SkillWalkHero<Hero> {
 public:
  static constexpr int32_t buff_id = engine::NameHash("hero.stun.active");
  static constexpr int32_t id_spawn_spell = engine::NameHash("spawn_spell");
  static constexpr int32_t id_spell_lightning = engine::NameHash("spell_lightning");

  Hero_Stun() = default;
  Hero_Stun(const Hero_Stun& other) : SkillWalkHero(other) {}

  IntFloat getActiveSkillRange() const override;
  void Init() override;
  void UseActiveSkill(RVO::Vector2 position) override;

  void StartCommand_Stun(RVO::Vector2 position);
  void UpdateCommand_Stun();
  void Shoot_Stun();
  void SpawnSpellEffect(RVO::Vector2 position);
  void RangeHitTargets(RVO::Vector2 position);

  int stun_shoot_remain_frame = 0;

 private:
  int StepCommand();

  std::vector<int> _use_skill_targets;
  ActorData* _active_skill_projectile[2] = {nullptr, nullptr};
  ActorData* _buff_effect_source_blue = nullptr;
  ActorData* _buff_effect_source_red = nullptr;
  ActorData* _active_skill_start = nullptr;
};
