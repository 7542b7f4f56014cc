#pragma once
// Spells that stay a while: each keeps the frame its work ends and, once
// that is reached, a short delay before it leaves the battlefield.
//   Spell_Plague   strikes its area every param1 s, the card's attack power
//                  spread evenly over attack_duration / param1 strikes.
//   Spell_Heal     heals its own team in its area every param1 s, param2
//                  spread over the heals; its end leaves out the hit time.
//   Spell_Berserk  an aura on its own team for param4 s: attack speed
//                  param2 and move speed param3 for param1 s after each step.
//   Spell_DarkFog  one strike after the hit time, then an aura on the
//                  enemies for param3 s capping their attack range at param2.

#include <cstdint>

#include "actors/spells/SpellActor.h"

class LingeringSpell : public SpellActor {
 public:
  int end_frame() const { return _end_frame; }
  int despawn_end_frame() const { return _despawn_end_frame; }

 protected:
  // The despawn handling shared by all four: true while the spell still
  // works this step. Once the end frame is reached the spell waits `delay`
  // frames, then leaves.
  bool StepLifetime(int delay);
  virtual void OnLeave() {}

  int _end_frame = 0;
  int _despawn_end_frame = 0;
};

class Spell_Plague : public LingeringSpell {
 public:
  IntFloat attack_power() const override { return _single_attack_power; }
  void Spawn(NavMesh2D* field_nav_mesh, RVO::Vector2 pos, IntVector2 cell_position) override;
  void doStep() override;

 private:
  int _next_hit_frame = 0;
  IntFloat _single_attack_power;
};

class Spell_Heal : public LingeringSpell {
 public:
  void Spawn(NavMesh2D* field_nav_mesh, RVO::Vector2 pos, IntVector2 cell_position) override;
  void doStep() override;
  // One heal of the area: the spell's own team, by damage ratio.
  virtual void RangeHealTargets();

 private:
  int _next_heal_frame = 0;
  IntFloat _single_heal_power;
};

class Spell_Berserk : public LingeringSpell {
 public:
  static constexpr int32_t buff_id = engine::NameHash("spell.berserk.buff_id");
  void Spawn(NavMesh2D* field_nav_mesh, RVO::Vector2 pos, IntVector2 cell_position) override;
  void doStep() override;
  void ApplyAuraEffect(AuraField* aura, std::vector<BaseActor*>& list) override;
};

class Spell_DarkFog : public LingeringSpell {
 public:
  static constexpr int32_t buff_id = BaseActor::darkfog_buff_id;
  static constexpr float kIdleSoundInterval = 0.9f;
  void Spawn(NavMesh2D* field_nav_mesh, RVO::Vector2 pos, IntVector2 cell_position) override;
  void Despawn() override;
  void doStep() override;
  void ApplyAuraEffect(AuraField* aura, std::vector<BaseActor*>& list) override;

  // Presentation, in engine time: the "idle" sound at the spell from the
  // hit time on, every 0.9 s until the spell leaves. Each loop names the
  // run it belongs to; a later run or the spell's leaving voids it.
  uint64_t idle_sound_run() const { return _idle_sound_run; }
  void PlayIdleSound();
  void ScheduleIdleSound(float delay);

 protected:
  void OnLeave() override { ++_idle_sound_run; }

 private:
  uint64_t _idle_sound_run = 0;
};
