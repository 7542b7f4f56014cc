#pragma once
// The walking fighter under every unit and hero: the deploy drop, the
// attack-move command that marches it along its own column toward the enemy
// town hall while it fights what it meets, the melee strike (delayed damage
// per hit delay) and its effects, death reporting, and the player's gather
// and return orders, the lobby castle's idle, drag and attack show, and the
// tutorial's ghosts.
//
// Commands only set destinations, stop the agent and test arrival; the
// navigation agent and crowd avoidance move the position.

#include "actors/BaseActor.h"
#include "engine/scene/Object.h"

class TownHall;
class Effect_GatherDirection;
class Effect_UnitDelay;

class Character : public BaseActor {
 public:
  Character();
  Character(const Character& other);

  float deploy_effect_height = 0.0f;
  // Adds the line of the deploy height that the display reads.
  void PrefetchCallbackLines() const override;
  // The arrows and the deploy gauge under the unit (presentation). Held by
  // reference: the pool may take a clone back, and then the unit's hold
  // on it is void (the clone forgets its owner).
  engine::Ref<Effect_GatherDirection> gather_effect;
  int gather_stress_frame = 0;
  IntFloat gather_stress_radius;
  int gather_remain_frame = 0;
  int next_idle_move_frame = 0;
  int incastle_show_attack_animation_end_frame = 0;
  static inline float idle_wait_begin = 30.0f;
  static inline float idle_wait_end = 50.0f;
  int castle_slot_index = 0;
  RVO::Vector2 castle_slot_position;
  int return_remain_frame = 0;
  engine::Ref<Effect_GatherDirection> return_effect;
  engine::Ref<Effect_UnitDelay> deploy_gauge;
  TownHall* current_return_townhall = nullptr;
  bool attack_effect_rotate = true;

  // --- Overrides of the base ---
  bool can_pick() const override;
  bool can_return() const override;
  bool can_cancel_return() const override;
  bool can_gather() const override;
  bool is_returning() const override;
  void Spawn(NavMesh2D* field_nav_mesh, RVO::Vector2 pos, IntVector2 cell_position) override;
  using BaseActor::Spawn;
  void Despawn() override;
  RVO::Vector2 BuildPreferredVelocity() override;
  void UpdateTransform() override;
  void onDeployEnd() override;
  void StartCommand_AttackMove() override;
  int Start_Attack(BaseActor* target) override;
  void Start_AttackAnimation() override;
  using BaseActor::Start_AttackEffect;  // the base's no-delay form stays callable
  virtual void Start_AttackEffect(float hit_delay_time);
  void Process_Attack() override;
  void Start_Dead(BaseActor* attacker) override;

  // --- Attack-move ---
  virtual void OnSelected();
  virtual void OnUnselected();
  virtual int AttackMoveCommand_SetAttackTarget(BaseActor* actor, int indent);
  virtual int Follow_AttackTarget(int indent);
  virtual RVO::Vector2 AttackMove_SelectDestination();
  virtual void OnAttackMove_ReachToDestination();
  virtual int UpdateCommand_AttackMove_Sub_Attacking();
  virtual int UpdateCommand_AttackMove_Sub_TargetIsNull();
  virtual int UpdateCommand_AttackMove_Sub_TargetIsDead();
  virtual bool HaveToChangeTargetToLasterAttacker();
  virtual bool CheckBigSizeMeleeAttackCollision(BaseActor* attack_target);
  virtual int UpdateCommand_AttackMove_Sub_TargetIsAlive();
  virtual void UpdateCommand_AttackMove();
  // The aspect distance to the destination is within radius + add_radius.
  bool ReachToDestination(IntFloat add_radius) const;

  // --- Gather and return ---
  virtual void StartCommand_Gather(RVO::Vector2 target_position, int remain_frame);
  virtual void UpdateCommand_Gather();
  virtual void EndCommand_Gather();
  virtual RVO::Vector2 Return_SelectDestination();
  virtual void StartCommand_Return(int remain_frame);
  virtual void CancelCommand_Return();
  virtual void EndCommand_Return();
  virtual void UpdateCommand_Return();
  virtual void Start_ReturnDisappear();
  virtual void Process_ReturnDisappear();
  TownHall* getCurrentReturnTownHall() const { return current_return_townhall; }

  // --- Lobby castle ---
  virtual void StartCommand_InCastle_IdleMove();
  virtual void UpdateCommand_InCastle_IdleMove();
  virtual void StartCommand_InCastle_ForceMove(RVO::Vector2 pos);
  virtual void UpdateCommand_InCastle_ForceMove();
  virtual void StartCommand_InCastle_ShowAttackAnimation();
  virtual void ShowAttackAnimation_InCastle();
  virtual void UpdateCommand_InCastle_ShowAttackAnimation();
  RVO::Vector2 Generate_InCastle_IdleMove_Position();

  // --- Tutorial ghosts ---
  void SetGhostType(float life_time);
  void DespawnGhostActor();

  // The next attack-move point of an actor at `current` (the owner's rule):
  // sight-range steps along its column, half a cell short of the enemy
  // hall's line, the hall itself within a cell, moved onto the mesh.
  static RVO::Vector2 getAttackMoveDestination(const BaseActor& actor, RVO::Vector2 current);
  // The own hall to return to and the point near it (on the mesh); the
  // target position and no hall without one.
  static RVO::Vector2 getReturnTownHallDestination(const BaseActor& actor, RVO::Vector2 target_position,
                                                   TownHall*& town_hall);

 protected:
  bool PathExpired() const;
  void ReleaseTarget(const char* why);
  // Leaves the crowd simulator once; a second call (death, then despawn) does nothing.
  void LeaveCrowd();
  // Gives an arrow or gauge back to its pool while it is still this unit's,
  // and lets go of it.
  template <class T>
  void ReturnEffect(engine::Ref<T>& effect);
  // The arrow kept in `slot`, cloned from `tmpl` when the unit has none (or
  // the pool took it back); none without a template.
  Effect_GatherDirection* KeptArrow(engine::Ref<Effect_GatherDirection>& slot, ActorData* tmpl);
};
