#pragma once
// Ranged heroes: each hit time of the attack reserves one arrow. The plain
// archer hero splits its attack power evenly over its arrows; the champion
// shoots full-power arrows and, while its skill buff lasts, stronger skill
// arrows at a higher attack speed.

#include "actors/units/Hero.h"
#include "engine/NameHash.h"

class Hero_Archer : public Hero {
 public:
  Hero_Archer() = default;
  Hero_Archer(const Hero_Archer& other) : Hero(other) {}

  void Init() override;
  void Start_AttackAnimation() override;
  void ShowAttackAnimation_InCastle() override;

  ActorData* arrow_template() const { return actor_data_arrow; }

 protected:
  // One arrow per hit time with `arrow`, each carrying `power`.
  void ShootArrows(ActorData* arrow, IntFloat power);

  ActorData* actor_data_arrow = nullptr;
};

class Hero_ChampionArcher : public Hero_Archer {
 public:
  static constexpr int32_t buff_id = engine::NameHash("hero.championarcher.active");

  Hero_ChampionArcher() = default;
  Hero_ChampionArcher(const Hero_ChampionArcher& other) : Hero_Archer(other) {}

  void Init() override;
  void Start_AttackAnimation() override;
  // A timed attack-speed buff on itself; the running cool-down ends at once.
  void UseActiveSkill(RVO::Vector2 position) override;

  bool skill_buff_active() const;

 protected:
  ActorData* _buff_effect_source_blue = nullptr;
  ActorData* _buff_effect_source_red = nullptr;
  ActorData* _skill_arrow = nullptr;
};
