#pragma once
// The base of every building that attacks by itself (towers, town halls).
// From its activation on it runs the Guard command: each simulation frame it
// keeps or finds a target in its sight range, attacks whenever the target is
// in attack distance and the cool-down has passed, turns on its last
// attacker under the counter-attack rule, and gives up a target it cannot
// reach. Each attack reserves a delayed projectile at the target.

#include "actors/buildings/Building.h"

namespace engine {
class Animator;
}

class DefenseTower : public Building {
 public:
  // Step codes of the guard (see UpdateCommand_Guard).
  static constexpr int kNoTarget = 2;
  static constexpr int kAttackStarted = 4;

  DefenseTower() = default;
  DefenseTower(const DefenseTower& other) : Building(other) {}

  void Init() override;
  void OnBuildingActivated() override;
  void Show_HitEffect_Color(BaseActor* attacker) override;
  int Start_Attack(BaseActor* target) override;
  void Start_AttackAnimation() override;
  void Process_Attack() override;

  virtual void setupAttachmentAnimator();
  virtual void StartCommand_Guard();
  virtual int GuardCommand_SetAttackTarget(BaseActor* actor, int indent);
  virtual int GuardCommand_TargetIsDead();
  virtual int GuardCommand_AttackTargetIsNull();
  virtual bool HaveToChangeTargetToLasterAttacker();
  // The Guard command's handler; returns the frame's step code (the trace
  // records it), or -1 when the target was dropped without a record.
  int GuardStep();
  void UpdateCommand_Guard();

  // The range the guard searches in; the town hall's may be set by its mode.
  virtual IntFloat guard_sight_range() const { return sight_range(); }

  ActorData* projectile_template() const { return actor_data_projectile; }
  void set_projectile_template(ActorData* data) { actor_data_projectile = data; }
  int last_guard_step() const { return _last_guard_step; }

 protected:
  // Reserves the shot at the current target.
  void ReserveProjectile(int delay_frames);
  bool TargetRevealedForOwnTeam(const BaseActor& target) const;

  engine::Animator* _attachment_animator = nullptr;
  ActorData* actor_data_projectile = nullptr;
  int _last_guard_step = 0;
};
