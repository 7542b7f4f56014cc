#pragma once
// Heroes whose skill raises an aura around them for some seconds: every
// own-side unit inside keeps receiving a short buff (re-added each step, so
// it lasts 3 frames after the unit leaves), and the skill may summon units
// on a circle around the hero. Zozazo's aura speeds attacks and movement and
// her own strikes may hit twice; Zoro's raises damage.

#include <array>

#include "actors/presentation/RangeCircle.h"
#include "actors/units/Hero.h"
#include "engine/NameHash.h"

class RefHeroSkill;

class AuraHero : public Hero {
 public:
  AuraHero() = default;
  AuraHero(const AuraHero& other) : Hero(other) {}

  void Init() override;
  void UseActiveSkill(RVO::Vector2 position) override;
  void ApplyAuraEffect(AuraField* aura, std::vector<BaseActor*>& list) override;
  void OnAuraEnd(AuraField* aura) override;

  // The aura's buffs last this long and are given again in every step.
  static constexpr int kAuraBuffFrames = 3;

 protected:
  // The class's buffs on one unit inside the aura.
  virtual void AddAuraBuffs(BaseActor& actor, const RefHeroSkill& row) = 0;
  void SummonAround(const RefHeroSkill& row);
  ActorData* buff_visual() const { return _buff_effect_source[getMyTeamEffectIndex()]; }
  void ShowRangeCircle(bool show);

 public:
  // The range circles: [0] shown on the viewer's side, [1] on the others.
  const RangeCircle& range_circle(int index) const { return aura_range_effect[static_cast<size_t>(index)]; }

 protected:
  std::array<RangeCircle, 2> aura_range_effect{};
  ActorData* _buff_effect_source[2] = {nullptr, nullptr};
};

class Hero_Zozazo : public AuraHero {
 public:
  static constexpr int32_t aura_buff_id = engine::NameHash("hero.zozazo.active");

  Hero_Zozazo() = default;
  Hero_Zozazo(const Hero_Zozazo& other) : AuraHero(other) {}

  // Twice the attack power with the base-power row's param1 as chance,
  // drawn from her own generator once per attack: every hit of a double
  // attack is doubled.
  void Start_AttackAnimation() override;
  IntFloat CalcAttackPower(BaseActor* target) override;
  void Start_AttackEffect(float hit_delay_time) override;

 protected:
  void AddAuraBuffs(BaseActor& actor, const RefHeroSkill& row) override;

 private:
  bool _double_hit = false;
};

class Hero_Zoro : public AuraHero {
 public:
  static constexpr int32_t aura_buff_id = engine::NameHash("hero.zoro.active");

  Hero_Zoro() = default;
  Hero_Zoro(const Hero_Zoro& other) : AuraHero(other) {}

 protected:
  void AddAuraBuffs(BaseActor& actor, const RefHeroSkill& row) override;
};
