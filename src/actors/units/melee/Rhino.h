#pragma once
// A ground unit that rams its target once and is spent by it: its strike
// hits as hard as its remaining health allows (attack power x hp / hp_max),
// and when the attack is over it destroys itself if the target still
// stands. Once it has rammed it cannot be called back; while provoked it
// follows its target without ever ramming (reach code 100).

#include "actors/units/Character.h"

class Rhino : public Character {
 public:
  // Neither in reach (0) nor too close (1): a provoked rhino keeps following.
  static constexpr int kProvokedReach = 100;

  Rhino() = default;
  Rhino(const Rhino& other) : Character(other) {}

  void Init() override;
  void doStep() override;
  void onDeployEnd() override;
  int CheckAttackableDistance(BaseActor& target) override;
  IntFloat CalcAttackPower(BaseActor* target) override;
  void Start_AttackAnimation() override;
  void Process_Attack() override;
  void StartCommand_Return(int remain_frame) override;
  void Start_Dead(BaseActor* attacker) override;
  // The dust goes out; the death clip's length in frames, rounded up.
  virtual int Start_DeadEffect();
  // Index 1 of its clip breaks the armour off.
  void OnProcessAnimation(int index) override;

  bool in_attack() const { return _in_attack; }
  bool disarmed() const { return _disarm; }

 protected:
  void StartDisarmEffect();
  void PlayHitSound() const;
  void TurnEffect(engine::Transform* effect) const;
  static float EffectAngle(float x, float y);

  engine::Transform* _tr_effect_dust = nullptr;
  engine::Transform* _tr_effect_attack = nullptr;
  ActorData* _effect_parts = nullptr;
  bool _disarm = false;
  bool _in_attack = false;
};
