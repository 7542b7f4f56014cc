#pragma once
// Vezivoz: his skill is a taunt. He stands for some seconds inside an aura
// that makes every enemy unit in it attack him (returning units turn back,
// a siege in progress is cancelled, a hero walking to cast gives up), and
// he raises a shield of a share of his maximum hit points, which lasts its
// own time.

#include <array>

#include "actors/presentation/RangeCircle.h"
#include "actors/buffs/BuffEffect.h"
#include "actors/units/Hero.h"
#include "engine/NameHash.h"

class Hero_Vezivoz : public Hero {
 public:
  static constexpr int32_t buff_id = engine::NameHash("hero.vezivoz.self_stun");
  static constexpr int32_t heal_buff_id = engine::NameHash("hero.vezivoz.self_heal");
  static constexpr int32_t provocation_buff_id = engine::NameHash("hero.vezivoz.provocation");

  // The shield while it lasts: its start fills the carrier's shield, its end
  // empties it.
  class ShieldBuffEffect : public BuffEffect {
   public:
    void StartBuffEffect() override;
    void EndBuffEffect() override;
  };

  Hero_Vezivoz() = default;
  Hero_Vezivoz(const Hero_Vezivoz& other) : Hero(other) {}

  bool can_return() const override { return !in_skill_command() && Hero::can_return(); }
  bool can_cancel_return() const override { return !in_skill_command() && Hero::can_cancel_return(); }
  void Init() override;
  void UseActiveSkill(RVO::Vector2 position) override;
  void ApplyAuraEffect(AuraField* aura, std::vector<BaseActor*>& list) override;
  void OnAuraEnd(AuraField* aura) override;
  void decreaseHp(IntFloat damage, BaseActor* attacker) override;
  void Show_HitEffect_Color(BaseActor* attacker) override;

  void StartCommand_Provocation();
  void UpdateCommand_Provocation();
  // The shield is gone: its end look, once per shield (presentation).
  void ShowShieldEnd();

  int provocation_end_frame() const { return _provocation_end_frame; }
  int shield_end_shown() const { return _shield_end_shown; }
  // The taunt circles: [0] shown on the viewer's side, [1] on the others.
  const RangeCircle& taunt_circle(int index) const { return aura_range_effect[static_cast<size_t>(index)]; }

 private:
  int _provocation_end_frame = 0;
  bool _end_shield = false;
  int _shield_end_shown = 0;
  std::array<RangeCircle, 2> aura_range_effect{};
  ActorData* _effect_heal_buff[2] = {nullptr, nullptr};
  ActorData* _effect_taunt_buff = nullptr;
  ActorData* _effect_taunt_start = nullptr;
  ActorData* _effect_shield_damage[2] = {nullptr, nullptr};
  ActorData* _effect_shield_end[2] = {nullptr, nullptr};
};
