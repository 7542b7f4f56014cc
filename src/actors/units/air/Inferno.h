#pragma once
// A flying unit whose attack is a beam locked on one target: the first
// attack on a new target only warms up (the first hit time); every later
// attack cycle on the same target deals damage at once, the factor growing
// by param2 at most once per param1 seconds up to param3. After a kill it
// waits param4 seconds before it looks again.
//
// Whether the beam shows is decided in the simulation step; how it shows
// (line, levels of the begin and end effects, sound) follows each frame.

#include <array>
#include <cstdint>
#include <memory>

#include "actors/units/AirCharacter.h"

namespace engine {
class AudioClip;
}

class Inferno : public AirCharacter {
 public:
  using EffectArray = std::array<engine::GameObject*, 4>;

  Inferno() = default;
  Inferno(const Inferno& other) : AirCharacter(other) {}

  void Init() override;
  void Update() override;
  void doStep() override;
  void Despawn() override;
  int AttackMoveCommand_SetAttackTarget(BaseActor* actor, int indent) override;
  int UpdateCommand_AttackMove_Sub_Attacking() override;
  int UpdateCommand_AttackMove_Sub_TargetIsDead() override;
  int UpdateCommand_AttackMove_Sub_TargetIsNull() override;
  IntFloat CalcAttackPower(BaseActor* target) override;
  int Start_Attack(BaseActor* target) override;
  void Process_Attack() override;

  IntFloat amplified_attack_power() const { return _amplified_attack_power; }
  int amplified_level() const { return _amplified_level; }
  bool show_burn_line() const { return _show_burn_line; }
  int show_burn_line_frame() const { return _show_burn_line_frame; }

 protected:
  void ResetAmplification();
  void PauseAfterKill();
  void ShowBurnLine(BaseActor* target);
  void HideBurnLine();
  void SwitchStateEffects();
  EffectArray LinkedEffects(const std::array<int32_t, 4>& ids) const;
  static void InActivateAll(const EffectArray& effects);
  // The burning sound loops while the beam is on (heard only where seen).
  void StartBurnSound();
  void StopBurnSound();

  engine::GameObject* _burn_line = nullptr;
  engine::Animator* _burn_line_animator = nullptr;
  engine::Transform* _burn_line_start = nullptr;
  // The burning loop, shared with the template as the sound source holds it.
  std::shared_ptr<engine::AudioClip> _burn_sound;
  EffectArray _begin_effects_blue{}, _begin_effects_red{}, _end_effects_blue{}, _end_effects_red{};
  EffectArray _begin_effects{}, _end_effects{};
  bool _effects_found = false;
  int _cur_state_effect = 0;
  int _target_state_effect = 0;

  IntFloat _amplified_attack_power = IntFloat::one;
  int _amplified_level = 0;
  int _last_attacked_target_id = -1;
  int _last_attacked_target_for_amplified_id = -1;
  int _next_amplify_frame = 0;
  bool _show_burn_line = false;
  int _show_burn_line_frame = 0;
};
