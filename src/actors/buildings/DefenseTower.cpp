/*
 * Turns a nearby enemy into reserved shots, frame by frame. Activation installs the guard command,
 * whose handler runs GuardStep; that finds, keeps, swaps or drops a target and calls Start_Attack
 * when distance and cool-down allow. Start_Attack enters the attack state and reserves one
 * projectile, and Process_Attack ends that state so that the guard can act again. The steps share
 * _attack_target, next_attackable_frame and attack_target_stress, which counts the frames spent
 * ready to attack but out of distance.
 */
#include "actors/buildings/DefenseTower.h"

#include "actors/templates/ActorData.h"
#include "actors/buildings/TownHall.h"
#include "actors/projectiles/DelayedProjectileData.h"
#include "actors/projectiles/ProjectileContext.h"
#include "actors/projectiles/ProjectileManager.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Transform.h"
#include "field/desync/SyncDebugger.h"
#include "foundation/FrameTime.h"
#include "match/fog/MatchFog.h"
#include "match/session/MatchManager.h"
#include "refdata/constants/AnimationIds.h"
#include "refdata/actors/RefActor.h"

namespace {

constexpr int32_t kLinkMuzzle = engine::NameHash("muzzle");
constexpr int32_t kLinkProjectile = engine::NameHash("projectile");
constexpr int32_t kLinkTurret = engine::NameHash("turret");

bool IsUpgradingTownHall(BaseActor* actor) {
  auto* hall = dynamic_cast<TownHall*>(actor);
  return hall != nullptr && hall->is_upgrading();
}

}  // namespace

void DefenseTower::Init() {
  Building::Init();
  if (_actor_data != nullptr) {
    // Both links are looked up only while their pointers are null, so a projectile template set
    // beforehand is kept.
    if (_muzzle == nullptr) {
      if (auto* muzzle = _actor_data->FindLink<engine::GameObject>(kLinkMuzzle)) _muzzle = &muzzle->transform();
    }
    if (actor_data_projectile == nullptr) actor_data_projectile = _actor_data->FindLinkActorData(kLinkProjectile);
  }
  setupAttachmentAnimator();
  _last_guard_step = 0;
}

void DefenseTower::setupAttachmentAnimator() {
  if (_attachment_animator != nullptr || _actor_data == nullptr) return;
  if (auto* turret = _actor_data->FindLink<engine::GameObject>(kLinkTurret)) {
    _attachment_animator = turret->GetComponent<engine::Animator>();
  }
}

void DefenseTower::OnBuildingActivated() {
  Building::OnBuildingActivated();
  StartCommand_Guard();
}

void DefenseTower::Show_HitEffect_Color(BaseActor* attacker) {
  if (attacker == this) return;
  Building::Show_HitEffect_Color(attacker);
  if (_attachment_animator != nullptr) _attachment_animator->SetTrigger(Const::Trigger_Hit);
}

// --- Guard ---

void DefenseTower::StartCommand_Guard() {
  // With zero attack power no guard command is set at all. Otherwise the target is cleared below,
  // so the first guard step starts with a search.
  if (attack_power() == IntFloat::zero) return;
  SetCommand(NewCommand(Const::CommandType::Guard, 0), CommandHandle::Bind(this, &DefenseTower::UpdateCommand_Guard));
  _attack_target = nullptr;
  attack_target_stress = 0;
}

bool DefenseTower::TargetRevealedForOwnTeam(const BaseActor& target) const {
  MatchManager* match = MatchManager::instance();
  if (match == nullptr) return true;
  return match->match_fog().IsRevealed(_team_type, target.Position());
}

void DefenseTower::UpdateCommand_Guard() {
  const int step = GuardStep();
  _last_guard_step = step;
  if (step >= 0 && SyncDebugger::IsEnabled() && _id != 0) RecordSyncDebugInfo(Const::CommandType::Guard, step);
}

int DefenseTower::GuardStep() {
  const int now = FrameTime::frame;
  if (_attack_target == nullptr) return GuardCommand_AttackTargetIsNull();
  BaseActor* target = _attack_target;
  // This test stands before the attack-state test, so a target is dropped even in mid-attack. The
  // code that GuardCommand_TargetIsDead returns is discarded: -1 keeps the frame out of the sync
  // record.
  if (!target->can_pick() || _is_stunned || !TargetRevealedForOwnTeam(*target)) {
    GuardCommand_TargetIsDead();
    return -1;
  }
  if (_actor_state == Const::ActorState_Attack) return 7;
  if (HaveToChangeTargetToLasterAttacker()) return GuardCommand_SetAttackTarget(last_attacked_actor, 3);
  const int d = CheckAttackableDistance(*target);
  if (d == 0 && now >= next_attackable_frame && !_is_stunned) {
    Start_Attack(target);
    return kAttackStarted;
  }
  int c = 6;
  // Stress grows only on frames when the cool-down is over. With a distance result other than 0 or
  // 1, four such frames return 305; the fifth resets the count and searches, giving 205 if nothing
  // else is found. A result of 1 searches at once.
  if (now >= next_attackable_frame) {
    attack_target_stress += 1;
    c = 5;
  }
  if (d != 1 && attack_target_stress < 5) return 300 + c;
  attack_target_stress = 0;
  BaseActor* found = FindAttackableActor(guard_sight_range());
  if (found != nullptr && found != target) return GuardCommand_SetAttackTarget(found, 2);
  return 200 + c;
}

int DefenseTower::GuardCommand_SetAttackTarget(BaseActor* actor, int indent) {
  _attack_target = actor;
  _attack_pos = actor->GetClosestOutline(Position(), false);
  attack_target_stress = 0;
  int r;
  if (CheckAttackableDistance(*actor) != 0) {
    r = 3;
  } else if (_actor_state != Const::ActorState_Attack && FrameTime::frame >= next_attackable_frame && !_is_stunned) {
    Start_Attack(actor);
    r = 1;
  } else {
    r = 2;
  }
  // The tens tell why the target was set (1 none before, 2 a search replaced it, 3 the last
  // attacker), the units what followed (1 attacked, 2 in distance but not ready, 3 out of
  // distance). Turning on an attacker out of distance gives 3 + 10 * 3 = 33.
  return r + 10 * indent;
}

int DefenseTower::GuardCommand_TargetIsDead() {
  releaseAttackTarget();
  return 3;
}

int DefenseTower::GuardCommand_AttackTargetIsNull() {
  BaseActor* found = FindAttackableActor(guard_sight_range());
  if (found != nullptr) return GuardCommand_SetAttackTarget(found, 1);
  return kNoTarget;
}

bool DefenseTower::HaveToChangeTargetToLasterAttacker() {
  BaseActor* attacker = last_attacked_actor;
  if (attacker == nullptr || attacker == _attack_target) return false;
  BaseActor* target = _attack_target;
  const int rule = _config_ai_counter_attack_type;
  // Rule 0 leaves the current target only if it is a building without attack power or an upgrading
  // town hall. Rule 1 keeps a target that has attack power and can attack this building. Other
  // values skip both tests.
  if (rule == 0 && target != nullptr) {
    const bool building_without_power = target->is_building() && target->attack_power() == IntFloat::zero;
    if (!building_without_power && !IsUpgradingTownHall(target)) return false;
  } else if (rule == 1 && target != nullptr) {
    if (target->attack_power() != IntFloat::zero && target->CanAttack(this)) return false;
  }
  if (!CanAttack(attacker)) return false;
  return _ref_data == nullptr || _ref_data->ai_type != Const::AIType_NoCounterAttack;
}

// --- Attack cycle ---

int DefenseTower::Start_Attack(BaseActor* target) {
  // The target must be set before Start_AttackAnimation, because ReserveProjectile reads it from
  // the field.
  _attack_target = target;
  const int n = FrameTime::TimeToFrame(_attack_duration);
  StartState(Const::ActorState_Attack, n, StateHandle::Bind(this, &DefenseTower::Process_Attack));
  // The cool-down runs from the start of the attack, not its end: begun at frame 100 with 20
  // frames of cool-down, the next may start at 120.
  next_attackable_frame = FrameTime::frame + FrameTime::TimeToFrame(_attack_cool_time);
  Start_AttackAnimation();
  return n;
}

void DefenseTower::Start_AttackAnimation() {
  // Only the first hit delay is used; an empty list reserves the shot with no delay. The shot does
  // not depend on there being an animator.
  const int delay = _hit_delay_times.empty() ? 0 : FrameTime::TimeToFrameRound(_hit_delay_times[0]);
  if (_animator != nullptr) _animator->SetTrigger(Const::Trigger_Attack);
  ReserveProjectile(delay);
}

void DefenseTower::ReserveProjectile(int delay_frames) {
  ProjectileContext* ctx = ProjectileContext::Create(this, _attack_target);
  ProjectileManager::Reserve(DelayedProjectileData::createDelayedProjectileData(delay_frames, actor_data_projectile, ctx));
}

void DefenseTower::Process_Attack() {
  if (FrameTime::frame < state_end_frame) return;
  cur_state_handle = {};
  _actor_state = Const::ActorState_Normal;
}
