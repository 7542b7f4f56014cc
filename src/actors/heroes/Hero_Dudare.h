#pragma once
// Dudare: an archer hero whose skill is a meteor shower. She walks until the
// target is within casting distance, stops and calls down meteors one after
// another, each at a random point around the target (her own generator),
// and fights on once the shower has passed. The cool-down starts at the cast.

#include <vector>

#include "actors/heroes/Hero_Archer.h"
#include "actors/heroes/SkillWalkHero.h"

class ProjectileContext;

class Hero_Dudare : public SkillWalkHero<Hero_Archer> {
 public:
  Hero_Dudare() = default;
  Hero_Dudare(const Hero_Dudare& other) : SkillWalkHero(other) {}

  IntFloat getActiveSkillRange() const override;
  void Init() override;
  void UseActiveSkill(RVO::Vector2 position) override;

  void StartCommand_Meteo(RVO::Vector2 position);
  void UpdateCommand_Meteo();
  void Spawn_Meteo();

 private:
  void PlayCastSoundAt(RVO::Vector2 target) const;
  int StepCommand();
  // Play statistics only: the reference ids a meteor at `point` would hit now.
  void CountTargets(const ProjectileContext& ctx, RVO::Vector2 point);

  ActorData* active_skill_hit_effect = nullptr;
  ActorData* active_skill_range_effect_blue = nullptr;
  ActorData* active_skill_range_effect_red = nullptr;
  std::vector<int> _use_skill_targets;
};
