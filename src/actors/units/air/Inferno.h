#pragma once
// A flying unit whose attack is a beam locked on one target: the first
// attack on a new target only warms up (the first hit time); every later
// attack cycle on the same target deals damage at once, the factor growing
// by param2 at most once per param1 seconds up to param3. After a kill it
// waits param4 seconds before it looks again.
//
// Whether the beam shows is decided in the simulation step; how it shows
// (line, levels of the begin and end effects, sound) follows each frame.

#include "actors/units/AirCharacter.h"
#include "actors/units/BeamBurner.h"

class Inferno : public BeamBurner<AirCharacter> {
 public:
  using EffectArray = burn_beam::Effects;

  Inferno() = default;
  Inferno(const Inferno& other) : BeamBurner(other) {}

  void Init() override;
  void doStep() override;
  void Despawn() override;
  int AttackMoveCommand_SetAttackTarget(BaseActor* actor, int indent) override;
  int UpdateCommand_AttackMove_Sub_Attacking() override;
  int UpdateCommand_AttackMove_Sub_TargetIsDead() override;
  int UpdateCommand_AttackMove_Sub_TargetIsNull() override;
  int Start_Attack(BaseActor* target) override;

  int show_burn_line_frame() const { return _show_burn_line_frame; }

 protected:
  void PauseAfterKill();
  void ShowBurnLine(BaseActor* target) override;
  void HideBurnLine() override;
  void SwitchStateEffects() override;
  void HideAllEffects();
  // The burning sound loops while the beam is on (heard only where seen).
  void StartBurnSound();
  void StopBurnSound();

  EffectArray _begin_effects_blue{}, _begin_effects_red{}, _end_effects_blue{}, _end_effects_red{};
  EffectArray _begin_effects{}, _end_effects{};
  bool _effects_found = false;

  // The target the beam last warmed up on.
  int _last_attacked_target_id = -1;
  int _show_burn_line_frame = 0;
};
