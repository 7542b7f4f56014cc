/*
 * Carries out a unit's orders: attack-move, gather at a point, return to the town hall, and the
 * idle, move and show loops of the lobby castle. Each order installs one command with its own
 * update handler, which steers the unit and may start the next order. Attacks and the closing fade
 * run beside the command as a timed state with a handler and an end frame. Handlers store a step
 * code in the command, and the match orders also record it for comparing clients. Decisions count
 * simulation frames; the drop-in height runs in view time.
 */
#include "actors/units/Character.h"

#include <cmath>

#include "actors/templates/ActorData.h"
#include "actors/ActorContext.h"
#include "actors/BattleServices.h"
#include "actors/RangeHitData.h"
#include "actors/buildings/TownHall.h"
#include "actors/effects/gauges/Effect_GatherDirection.h"
#include "actors/effects/Effect_Param.h"
#include "actors/effects/Effect_Single.h"
#include "actors/effects/gauges/Effect_UnitDelay.h"
#include "actors/units/AttackEffectLook.h"
#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/GameObjectCache.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "field/Field.h"
#include "field/desync/SyncDebugger.h"
#include "field/navigation/NavMesh2D.h"
#include "field/navigation/crowd/NavMesh2D_Simulator.h"
#include "foundation/FrameTime.h"
#include "foundation/pools/ListCache.h"
#include "foundation/rvo/RVOMath.h"
#include "match/brain/MatchBrain.h"
#include "match/fog/MatchFog.h"
#include "match/session/MatchManager.h"
#include "refdata/constants/AnimationIds.h"
#include "refdata/actors/RefActor.h"

namespace {

int Frame() { return FrameTime::frame; }

// A point of the field as the board shows it (turned for the second player).
Vector2f ShownPoint(RVO::Vector2 p) {
  const Vector2f v = static_cast<Vector2f>(p);
  return Pathfind::NavMesh2D_Agent::_mirror ? -v : v;
}

bool Revealed(int team, RVO::Vector2 pos) {
  MatchManager* m = MatchManager::instance();
  // Without a match nothing counts as revealed, so the attack-move treats its target as lost.
  return m != nullptr && m->match_fog().IsRevealed(team, pos);
}

// |(dx / aspect, dy)|: distances to points are measured on the cell's aspect.
IntFloat AspectDistance(RVO::Vector2 a, RVO::Vector2 b) {
  const RVO::Vector2 d = a - b;
  // With an aspect of 2, an offset of (6, 4) becomes (3, 4) and measures 5.
  return RVO::Vector2(d.x / BaseActor::_axis_aspect, d.y).magnitude();
}

constexpr Const::CommandType kAttackMove = Const::CommandType::AttackMove;
constexpr Const::CommandType kReturn = Const::CommandType::Return;
constexpr Const::CommandType kGather = Const::CommandType::Gather;
constexpr Const::CommandType kForceMove = Const::CommandType::InCastle_ForceMove;
constexpr Const::CommandType kIdleMove = Const::CommandType::InCastle_IdleMove;
constexpr Const::CommandType kShowAttack = Const::CommandType::InCastle_ShowAttackAnimation;

}  // namespace

Character::Character() = default;
// Of this class's own members only the rotate flag is taken over; the rest start fresh in a clone.
Character::Character(const Character& other) : BaseActor(other), attack_effect_rotate(other.attack_effect_rotate) {}

// --- Properties ---

bool Character::can_pick() const {
  // Whether others may aim at the unit. An attack-move drops its target at the first update
  // outside the attack state where this is false.
  return !is_dead() && _actor_state != Const::ActorState_Disappear && !_is_invisible;
}

bool Character::can_return() const {
  return (is_hero() || !_no_population) && _hp > IntFloat::zero && !is_deploying() && !is_returning() &&
         _actor_state != Const::ActorState_Disappear;
}

// Covers the walk home only: once the unit is fading out in the Disappear state it still counts as
// returning, but the return can no longer be cancelled.
bool Character::can_cancel_return() const {
  return (is_hero() || !_no_population) && _hp > IntFloat::zero && _actor_state != Const::ActorState_Disappear &&
         is_returning();
}

bool Character::can_gather() const { return !_no_population && _hp > IntFloat::zero; }

// EndCommand_Return clears the command before the fade-out starts, so a living unit in the
// Disappear state is counted as returning as well.
bool Character::is_returning() const {
  if (_cur_command != nullptr && _cur_command->type == kReturn) return true;
  return _hp > IntFloat::zero && _actor_state == Const::ActorState_Disappear;
}

// An expiry frame of 0 means that none is set.
bool Character::PathExpired() const { return _path_expired_frame != 0 && Frame() >= _path_expired_frame; }

// Writes a log line and nothing else. The caller clears _attack_target itself, and must do so
// after this call, because a null target logs nothing.
void Character::ReleaseTarget(const char* why) {
  if (_attack_target != nullptr && SyncDebugger::IsEnabled()) {
    SyncWriter& w = SyncDebugger::GetWriter();
    w.write(_owner_brain != nullptr ? _owner_brain->frame() : Frame(),
            _owner_brain != nullptr ? _owner_brain->member_id() : -1, _id, ref_id(), why);
    w.writeLine();
  }
}

void Character::LeaveCrowd() {
  if (nav_mesh != nullptr && nav_mesh->Owner() != nullptr) nav_mesh->Owner()->UnregisterAgent(this);
}

template <class T>
void Character::ReturnEffect(engine::Ref<T>& effect) {
  // The slot is emptied first, and the effect is returned only while this unit still owns it: an
  // effect object can be reused, and by now it may serve another actor.
  T* held = effect.get();
  effect = {};
  if (held != nullptr && held->owner() == this) held->Return();
}

// Keeps the arrow from an earlier order while this unit still owns it, so a repeated order sets
// the same arrow up again. Otherwise a new one is stored in the slot, where ReturnEffect finds it
// later.
Effect_GatherDirection* Character::KeptArrow(engine::Ref<Effect_GatherDirection>& slot, ActorData* tmpl) {
  Effect_GatherDirection* arrow = slot.get();
  if (arrow != nullptr && arrow->owner() == this) return arrow;
  arrow = Effect_GatherDirection::CloneFor(tmpl, this);
  slot = arrow;
  return arrow;
}

// --- Spawn, deploy, despawn ---

void Character::Spawn(NavMesh2D* field_nav_mesh, RVO::Vector2 pos, IntVector2 cell_position) {
  BaseActor::Spawn(field_nav_mesh, pos, cell_position);
  // The unit drops in from two cells up. UpdateTransform lowers it by 20 cells a second, so it
  // lands after about 0.1 seconds.
  deploy_effect_height = 2.0f * static_cast<float>(_grid_size.y);
  // Every unit waits at least two frames before its first command.
  if (deploy_end_frame == Frame()) deploy_end_frame = Frame() + FrameTime::TimeToFrameRound(0.2f);
  const Vector2f v = VisualPosition();
  transform().SetLocalPosition({v.x, v.y + deploy_effect_height, 0.0f});
  current_return_townhall = nullptr;
  gather_remain_frame = 0;
  return_remain_frame = 0;
  // A gauge left from an earlier life goes before a new one may take the slot.
  ReturnEffect(deploy_gauge);
  // Units in the castle and rows with a deploy time of zero get no gauge.
  if (!is_in_castle() && _ref_data != nullptr && _ref_data->deploy_time != 0.0f) {
    deploy_gauge = Effect_UnitDelay::SpawnFor(BattleServices::instance().effect_unit_delay(), this,
                                              FrameTime::TimeToFrameRound(_ref_data->deploy_time));
  }
}

void Character::PrefetchCallbackLines() const {
  BaseActor::PrefetchCallbackLines();
  // UpdateTransform writes this field, so its cache line is fetched ahead for writing (the 1).
  __builtin_prefetch(&deploy_effect_height, 1);
}

void Character::UpdateTransform() {
  BaseActor::UpdateTransform();
  if (deploy_effect_height > 0.0f) {
    engine::Engine* e = engine::Engine::Current();
    // Without an engine no view time passes, and the height stays where it is.
    const float dt = e != nullptr ? e->time().deltaTime() : 0.0f;
    deploy_effect_height -= 20.0f * static_cast<float>(_grid_size.y) * dt;
    if (deploy_effect_height <= 0.0f) {
      // Set to exactly zero, so this branch is not entered again and the landing sound plays once
      // per drop.
      deploy_effect_height = 0.0f;
      if (!is_in_castle() && _audio_source != nullptr && _actor_data != nullptr) {
        if (const engine::AudioClip* clip = _actor_data->PickAudioClip(Const::ActorSound_Deploy_HitGround)) {
          _audio_source->PlayOneShot(*clip, 1.0f);
        }
      }
    }
  }
  const Vector2f v = VisualPosition();
  // Set again after the base call so the remaining drop height is added to the shown position.
  transform().SetLocalPosition({v.x, v.y + deploy_effect_height, 0.0f});
}

void Character::Despawn() {
  BaseActor::Despawn();
  ReturnEffect(gather_effect);
  ReturnEffect(return_effect);
  // A unit gone before its deploy ended takes its gauge down with it:
  // the gauge would otherwise wait, stopped, under the pooled unit.
  ReturnEffect(deploy_gauge);
}

RVO::Vector2 Character::BuildPreferredVelocity() {
  if (_actor_state == Const::ActorState_Attack) {
    build_preferred_velocity_step = 0;
    // An attacking unit wants no movement of its own. The base rule takes over again when the
    // state is no longer Attack.
    return RVO::Vector2();
  }
  return BaseActor::BuildPreferredVelocity();
}

void Character::onDeployEnd() {
  // A unit can die before its deployment ends; it must not be counted as deployed or given a
  // command.
  if (is_in_castle() || is_dead()) return;
  if (SyncDebugger::IsEnabled() && _id != 0) {
    SyncWriter& w = SyncDebugger::GetWriter();
    w.write(_owner_brain != nullptr ? _owner_brain->frame() : Frame(),
            _owner_brain != nullptr ? _owner_brain->member_id() : -1, _id, ref_id(), "onDeployEnd");
    w.writeLine();
  }
  BattleServices::instance().AddInfo_DeployUnit(ref_id(), _team_type);
  StartCommand_AttackMove();
}

// --- Attack-move ---

void Character::OnSelected() {
  if (_animator != nullptr) _animator->SetTrigger(Const::Trigger_Selected);
}
void Character::OnUnselected() {
  if (_animator != nullptr) _animator->SetTrigger(Const::Trigger_Unselected);
}

// True within the unit's own radius plus add_radius of the destination. add_radius may be
// negative, as for a large unit in the castle loops.
bool Character::ReachToDestination(IntFloat add_radius) const {
  return AspectDistance(Position(), DestinationPosition()) <= radius + add_radius;
}

// Starts the default order of a unit in a match; deployment and the end of a gather both lead
// here. The old target is dropped, so the first update searches for a new one on the way to the
// brain's destination.
void Character::StartCommand_AttackMove() {
  Command* c = NewCommand(kAttackMove, 0);
  c->target_type = Const::TargetType_None;
  SetCommand(c, CommandHandle::Bind(this, &Character::UpdateCommand_AttackMove));
  ReleaseTarget("release target (StartCommand_AttackMove)");
  attack_target_stress = 0;
  _attack_target = nullptr;
  c->SetTargetPosition(AttackMove_SelectDestination());
  SetDestination(c->target_position);
}

RVO::Vector2 Character::AttackMove_SelectDestination() {
  // Without an owner, or in the castle, the unit's own position serves as the destination, so it
  // stays where it is.
  if (is_in_castle() || _owner_brain == nullptr) return Position();
  return getAttackMoveDestination(*this, Position());
}

// The owner's rule (its brain knows the target hall and the team's direction).
RVO::Vector2 Character::getAttackMoveDestination(const BaseActor& actor, RVO::Vector2 current) {
  MatchBrain* brain = actor.owner_brain();
  return brain != nullptr ? brain->getAttackMoveDestination(actor, current) : current;
}

// Picks the branch for this frame, in a fixed order: a running attack comes first, so losing sight
// of the target does not break it off. A target is kept while it can be picked, is revealed to the
// team and is an enemy. A stunned unit also takes the lost-target branch and chooses afresh. The
// hundreds of the code name the branch: 1 attacking, 2 no target, 3 target lost, 4 target alive.
// So 211 means that a unit without a target found one and attacked at once.
void Character::UpdateCommand_AttackMove() {
  if (is_in_castle()) return;
  int code = 0;
  if (_actor_state == Const::ActorState_Attack) {
    code = UpdateCommand_AttackMove_Sub_Attacking();
  } else if (_attack_target == nullptr) {
    code = UpdateCommand_AttackMove_Sub_TargetIsNull();
  } else if (_attack_target->can_pick() && !_is_stunned && Revealed(_team_type, _attack_target->Position()) &&
             _attack_target->team_type() != _team_type) {
    code = UpdateCommand_AttackMove_Sub_TargetIsAlive();
  } else {
    code = UpdateCommand_AttackMove_Sub_TargetIsDead();
  }
  if (_cur_command != nullptr) _cur_command->process_step = code;
  if (_id != 0) RecordSyncDebugInfo(kAttackMove, code);
}

int Character::UpdateCommand_AttackMove_Sub_Attacking() {
  // A dead target is forgotten at once, but the attack state still runs until Process_Attack ends
  // it.
  if (_attack_target != nullptr && _attack_target->is_dead()) {
    ReleaseTarget("release target (UpdateCommand_AttackMove_Sub_Attacking)");
    _attack_target = nullptr;
    return 101;
  }
  return 100;
}

// Looks for an enemy in sight first and only then cares about the walk: ask for the next point
// when this one is reached or passed, or get moving again when stuck.
int Character::UpdateCommand_AttackMove_Sub_TargetIsNull() {
  if (BaseActor* found = FindAttackableActor(sight_range())) return 200 + AttackMoveCommand_SetAttackTarget(found, 1);
  if (_cur_command == nullptr) return 204;
  const RVO::Vector2 target = _cur_command->target_position;
  const RVO::Vector2 d = target - Position();
  const IntFloat dir_y = opponentTeamDirection().y;
  // Being beyond the point in the team's direction counts as reached, so a unit pushed past it
  // does not turn back. With a direction of +1 and a target y of 50, a unit at y 51 has passed.
  const bool passed = (dir_y < IntFloat::zero && Position().y < target.y) ||
                      (dir_y > IntFloat::zero && Position().y > target.y);
  // Squares are compared, which saves the root.
  if (RVO::RVOMath::absSq(d) <= radius * radius || passed) {
    OnAttackMove_ReachToDestination();
    return 202;
  }
  if (PathExpired() || isStopped()) {
    // A stuck unit keeps the goal's y but takes its own x, so it heads straight on instead of
    // trying for the same point again.
    _cur_command->target_position.x = Position().x;
    SetDestination(_cur_command->target_position);
    return 203;
  }
  return 204;
}

void Character::OnAttackMove_ReachToDestination() {
  if (_cur_command == nullptr) return;
  _cur_command->SetTargetPosition(AttackMove_SelectDestination());
  SetDestination(_cur_command->target_position);
}

// Replaces a lost target in the same frame if another enemy is in sight. Otherwise the march goes
// on toward the old y from the unit's present x, since the fight may have drawn it aside.
int Character::UpdateCommand_AttackMove_Sub_TargetIsDead() {
  ReleaseTarget("release target (UpdateCommand_AttackMove_Sub_TargetIsDead)");
  _attack_target = nullptr;
  if (BaseActor* found = FindAttackableActor(sight_range())) return 300 + AttackMoveCommand_SetAttackTarget(found, 1);
  if (_cur_command != nullptr) {
    _cur_command->target_position.x = Position().x;
    SetDestination(_cur_command->target_position);
  }
  return 301;
}

// Takes `actor` as the target and acts on it at once. The unit digit tells the outcome: 1 attack
// started, 2 in reach but waiting, 3 out of reach and walking, 4 in reach but blocked and walking.
// `indent` fills the tens digit so that the code also shows which caller's case it was: out of
// reach with indent 3 gives 33.
int Character::AttackMoveCommand_SetAttackTarget(BaseActor* actor, int indent) {
  _attack_target = actor;
  _attack_pos = actor->GetClosestOutline(Position(), !_is_air_unit);
  attack_target_stress = 0;
  // 0 means within reach. Sub_TargetIsAlive also sets 1 apart from other results: there it
  // triggers a new search at once.
  const int r = CheckAttackableDistance(*actor);
  int code = 0;
  if (r != 0) {
    SetDestination(_attack_pos);
    code = 3;
  } else if (_actor_state == Const::ActorState_Attack || Frame() < next_attackable_frame || _is_stunned) {
    // In reach but unable to strike yet: the unit holds its ground instead of pushing on into the
    // target.
    Stop();
    code = 2;
  } else if (!CheckBigSizeMeleeAttackCollision(actor)) {
    SetDestination(_attack_pos);
    code = 4;
  } else {
    Start_Attack(actor);
    code = 1;
  }
  return code + 10 * indent;
}

// Sets a new path toward the target only when the unit has stopped and its cool-down is over;
// otherwise the present path is left alone, which avoids a search each frame. The unit digit is 1
// for a new path and 2 for no change.
int Character::Follow_AttackTarget(int indent) {
  int code = 2;
  if (isStopped() && Frame() >= next_attackable_frame && _attack_target != nullptr) {
    _attack_pos = _attack_target->GetClosestOutline(Position(), !_is_air_unit);
    attack_target_stress = 0;
    SetDestination(_attack_pos);
    code = 1;
  }
  return code + 10 * indent;
}

// Whether to turn on the last attacker. It must be attackable and not already the target, and the
// unit's AI type must allow counter-attacks. The present target is given up only if it is harmless
// for now: an unarmed building, a town hall being upgraded, or an armed target that is stunned.
bool Character::HaveToChangeTargetToLasterAttacker() {
  BaseActor* last = last_attacked_actor;
  if (last == nullptr || last == _attack_target || !CanAttack(last)) return false;
  if (_ref_data != nullptr && _ref_data->ai_type == Const::AIType_NoCounterAttack) return false;
  BaseActor* t = _attack_target;
  if (t == nullptr) return false;
  if (t->is_building() && t->attack_power() == IntFloat::zero) return true;
  if (auto* hall = dynamic_cast<TownHall*>(t); hall != nullptr && hall->is_upgrading()) return true;
  return t->attack_power() > IntFloat::zero && t->is_stunned();
}

// Whether nothing stands in the way of a blow. The line test is needed only for a ground unit with
// no attack distance against a non-building, when at least one of the two has a radius of a cell's
// width or more; all other pairs pass. One accepted line is enough, to the target's centre or to
// _attack_pos, so _attack_pos must be set for this target first.
bool Character::CheckBigSizeMeleeAttackCollision(BaseActor* attack_target) {
  if (attack_target == nullptr) return false;
  if (is_building() || _is_air_unit || attack_target->is_building()) return true;
  if (attack_target->radius < _grid_size.x && radius < _grid_size.x) return true;
  if (attack_distance() != IntFloat::zero) return true;
  return CheckCollsionLine(Position(), attack_target->Position()) || CheckCollsionLine(Position(), _attack_pos);
}

// Handles a valid target in order of urgency: answer the last attacker, answer a call for help,
// strike if in reach, and otherwise chase or look for something better. Must be called with a
// non-null _attack_target.
int Character::UpdateCommand_AttackMove_Sub_TargetIsAlive() {
  if (HaveToChangeTargetToLasterAttacker()) return 400 + AttackMoveCommand_SetAttackTarget(last_attacked_actor, 1);
  BaseActor* helper = help_requester_attacker;
  // A call for help draws the unit away only from an unarmed building, and only until the reserved
  // frame has passed.
  if (helper != nullptr && helper != _attack_target && _attack_target->is_building() &&
      _attack_target->attack_power() == IntFloat::zero && CanAttack(helper) &&
      Frame() <= help_reserved_time_out_frame) {
    // The request is used up here, so it does not pull the unit away a second time.
    help_requester = nullptr;
    help_requester_attacker = nullptr;
    return 400 + AttackMoveCommand_SetAttackTarget(helper, 2);
  }
  int r = CheckAttackableDistance(*_attack_target);
  if (r == 0) {
    if (CheckBigSizeMeleeAttackCollision(_attack_target)) {
      if (Frame() < next_attackable_frame || _is_stunned) {
        Stop();
        return 402;
      }
      attack_target_stress = 0;
      Start_Attack(_attack_target);
      return 401;
    }
    // In reach but blocked: handled as a chase, so stress builds up and a blocked unit finally
    // searches again.
    r = 2;
  }
  // Only frames in which the unit was ready to attack count as stress; waiting for the cool-down
  // does not wear out its patience with this target.
  if (Frame() >= next_attackable_frame) ++attack_target_stress;
  int code = 0;
  if (r == 1 || attack_target_stress >= attack_target_stress_max) {
    attack_target_stress = 0;
    BaseActor* found = FindAttackableActor(sight_range());
    // Finding the same target again is no reason to start over; the chase just goes on.
    code = found != nullptr && found != _attack_target ? AttackMoveCommand_SetAttackTarget(found, 3)
                                                       : Follow_AttackTarget(1);
  } else {
    code = Follow_AttackTarget(2);
  }
  if (PathExpired() && _attack_target != nullptr) {
    _attack_pos = _attack_target->GetClosestOutline(Position(), !_is_air_unit);
    SetDestination(_attack_pos);
    // Marks a renewed path on top of the normal code: an unchanged chase gives 22, and with the
    // expired path 22 + 2000 + 400 = 2422.
    code += 2000;
  }
  return code + 400;
}

// --- One attack ---

int Character::Start_Attack(BaseActor* target) {
  Stop();
  // Looks at _attack_pos rather than at `target`, so the caller must have set that point for this
  // target.
  SetLookDir(_attack_pos);
  _attack_target = target;
  const int n = FrameTime::TimeToFrame(_attack_duration);
  StartState(Const::ActorState_Attack, n, StateHandle::Bind(this, &Character::Process_Attack));
  // The cool-down runs from the start of the attack, not from its end. At ten frames a second, a
  // duration of 0.5 and a cool time of 1.5 end the state after 5 frames and allow the next attack
  // after 15.
  next_attackable_frame = Frame() + FrameTime::TimeToFrame(_attack_cool_time);
  const int ai = _ref_data != nullptr ? _ref_data->ai_type : 0;
  const bool provoked = GetBuffCounts(Const::BuffType_Provocation) > 0;
  // Start_AttackAnimation also books the damage. A provoked unit of these two AI types therefore
  // goes through the attack state and its cool-down without landing a hit.
  if (!((ai == Const::AIType_BuildingFirst || ai == Const::AIType_CastleFirst) && provoked)) Start_AttackAnimation();
  return n;
}

// State handler of an attack: does nothing until the end frame, then frees the state so that the
// attack-move can choose a target or strike again.
void Character::Process_Attack() {
  if (Frame() < state_end_frame) return;
  cur_state_handle = {};
  _actor_state = Const::ActorState_Normal;
}

// Does more than animate: it reserves the damage of each hit in advance, to land after that hit's
// delay, and spawns the matching effects with the same delays. Without hit delay times the attack
// deals no damage.
void Character::Start_AttackAnimation() {
  if (_animator != nullptr) _animator->SetTrigger(Const::Trigger_Attack);
  if (_attack_target == nullptr) return;
  const size_t n = _hit_delay_times.size();
  if (n == 0) return;
  // The share of each hit in single precision, as every client computes it.
  const IntFloat share(1.0f / static_cast<float>(n));
  for (size_t k = 0; k < n; ++k) {
    const IntFloat h = _hit_delay_times[k];
    const float seconds = static_cast<float>(h);
    const int f = FrameTime::TimeToFrameRound(h);
    // Each hit carries an equal part: a power of 90 over three hits gives about 30 each. The power
    // is asked for once per hit, so an override of CalcAttackPower that changes state does so once
    // per hit.
    const IntFloat p = CalcAttackPower(_attack_target) * share;
    ReserveAbility(f);
    // No hit range: the full share goes to the one target.
    if (_ref_data == nullptr || _ref_data->hit_effect_range == IntFloat::zero) {
      _attack_target->ReserveDamage(this, p, f, Const::DamageType_Melee);
      if (_hit_effect != nullptr) {
        // With a muzzle the effect appears there; without one it appears on the target's outline.
        if (_muzzle != nullptr) {
          Effect_Single::SpawnDelayed(_hit_effect, GetMuzzlePosition(0), seconds, nullptr);
        } else {
          Effect_Single::SpawnDelayed(_hit_effect, _attack_target->GetClosestOutlineHit(Position()), seconds,
                                      nullptr);
        }
      }
    } else if (Field* field = context() != nullptr ? nullptr : Field::instance()) {
      // Reached only by a unit without a context of its own, so a unit living in such a context
      // does not strike actors of the field.
      PooledList<RangeHitData> hits;
      // A pivot of 2 centres the area on the attacker, any other value on the target. Centre and
      // victims are fixed now, when the attack starts, not when the hit lands.
      const RVO::Vector2 centre = _ref_data->range_hit_pivot == 2 ? Position() : _attack_target->Position();
      field->PickRangeHitActors(centre, _ref_data->hit_effect_range, _ref_data->range_hit_type,
                                _ref_data->range_hit_mass, _team_type, _can_attack_air_unit,
                                _can_attack_ground_unit, *hits);
      // A negative maximum counts as 0, because the cast to an unsigned size would otherwise turn
      // it into a huge limit.
      const size_t limit = std::min(hits->size(), static_cast<size_t>(std::max(0, _ref_data->range_hit_max)));
      for (size_t i = 0; i < limit; ++i) {
        const RangeHitData& hit = (*hits)[i];
        if (!(hit.damage_ratio > IntFloat::zero)) continue;
        // The ratio scales this hit's share: 30 at a ratio of 0.5 reserves 15.
        hit.actor->ReserveDamage(this, p * hit.damage_ratio, f, Const::DamageType_Range);
        if (_hit_effect != nullptr) {
          Effect_Single::SpawnDelayed(_hit_effect, hit.actor->GetClosestOutlineHit(Position()), seconds, nullptr);
        }
      }
    }
    Start_AttackEffect(seconds);
  }
}

// Runs once per hit. The effect appears with the hit but at the place where the unit is shown now.
void Character::Start_AttackEffect(float hit_delay_time) {
  if (_actor_data == nullptr) return;
  ActorData* effect = _actor_data->FindLinkActorData(Const::LinkData_AttackEffect);
  if (effect == nullptr) return;
  if (attack_effect_rotate) {
    attack_effect_look::SpawnTurned(effect, *this, _attack_target, hit_delay_time);
  } else {
    Effect_Single::SpawnDelayed(effect, VisualPosition(), hit_delay_time, Effect_Param::Pop(this, _attack_target));
  }
}

void Character::Start_Dead(BaseActor* attacker) {
  // Outside a match there is no one to report to, and the death goes on without it.
  BaseActor::Start_Dead(attacker);
  // The member frees the population and records the kill.
  if (MatchManager* match = MatchManager::instance()) match->OnCharacterDead(this, attacker);
  PlayAudio(Const::ActorSound_Die, 1.0f);
}

// --- Gather ---

void Character::StartCommand_Gather(RVO::Vector2 target_position, int remain_frame) {
  // A unit on its way home ignores a gather order; the return has to be cancelled first.
  if (_cur_command != nullptr && _cur_command->type == kReturn) return;
  if (rvo_agent == nullptr) return;
  // The point is a player's input: kept inside the mesh's bounds, so no
  // distance from it overflows.
  if (nav_mesh != nullptr) {
    const NavMesh2D_Bound& b = nav_mesh->Bound();
    const RVO::Vector2 lo = b.Min();
    const RVO::Vector2 hi = b.Min() + b.Size();
    target_position = RVO::Vector2(RVO::RVOMath::clamp(target_position.x, lo.x, hi.x),
                                   RVO::RVOMath::clamp(target_position.y, lo.y, hi.y));
  }
  // Ends a running attack first, so its handler does not go on beside the new command.
  CancelState();
  Command* c = NewCommand(kGather, 0);
  c->SetTargetPosition(target_position);
  SetCommand(c, CommandHandle::Bind(this, &Character::UpdateCommand_Gather));
  SetDestination(target_position);
  attack_target_stress = 0;
  _attack_target = nullptr;
  // Two seconds of patience close to the point, used up in UpdateCommand_Gather, so units crowding
  // round one spot do not push forever.
  gather_stress_frame = FrameTime::TimeToFrameRound(2.0f);
  gather_stress_radius = _grid_size.x * IntFloat(3);
  gather_remain_frame = remain_frame;
  if (Effect_GatherDirection* arrow = KeptArrow(gather_effect, BattleServices::instance().effect_gather_unit())) {
    arrow->Setup(this, ShownPoint(target_position), remain_frame);
  }
}

// Ends the gather when its time runs out (5) or the point is reached (1). Otherwise the unit walks
// on (4), with a new path when the old one has expired (3).
void Character::UpdateCommand_Gather() {
  int code = 0;
  --gather_remain_frame;
  if (gather_remain_frame <= 0) {
    EndCommand_Gather();
    code = 5;
  } else if (ReachToDestination(IntFloat::zero)) {
    EndCommand_Gather();
    code = 1;
  } else {
    // The patience counts down only within three cells of the point. Leaving that circle pauses
    // the count but does not reset it.
    if (ReachToDestination(gather_stress_radius)) {
      --gather_stress_frame;
      if (gather_stress_frame <= 0) EndCommand_Gather();
    }
    code = 4;
    if (PathExpired() && _cur_command != nullptr) {
      SetDestination(_cur_command->target_position);
      code = 3;
    }
  }
  if (_cur_command != nullptr) _cur_command->process_step = code;
  if (_id != 0) RecordSyncDebugInfo(kGather, code);
}

// Takes the arrow down and goes back to the attack-move, so the unit is not left without an order.
void Character::EndCommand_Gather() {
  Stop();
  ReturnEffect(gather_effect);
  StartCommand_AttackMove();
}

// --- Return ---

RVO::Vector2 Character::Return_SelectDestination() {
  // Also updates current_return_townhall, which is passed by reference; UpdateCommand_Return
  // relies on it.
  return getReturnTownHallDestination(*this, Position(), current_return_townhall);
}

RVO::Vector2 Character::getReturnTownHallDestination(const BaseActor& actor, RVO::Vector2 target_position,
                                                     TownHall*& town_hall) {
  // Cleared first, so each way out without a hall leaves null and not the hall of an earlier call.
  town_hall = nullptr;
  MatchBrain* brain = actor.owner_brain();
  if (brain == nullptr) return target_position;
  BaseActor* castle = nullptr;
  const RVO::Vector2 point = brain->getReturnTownHallDestination(actor, target_position, castle);
  town_hall = dynamic_cast<TownHall*>(castle);
  return point;
}

void Character::StartCommand_Return(int remain_frame) {
  // A repeated order is ignored, so it cannot restart the countdown.
  if (_cur_command != nullptr && _cur_command->type == kReturn) return;
  if (rvo_agent == nullptr) return;
  CancelState();
  Command* c = NewCommand(kReturn, 0);
  SetCommand(c, CommandHandle::Bind(this, &Character::UpdateCommand_Return));
  c->SetTargetPosition(Return_SelectDestination());
  return_remain_frame = remain_frame;
  SetDestination(c->target_position);
  ReleaseTarget("release target (StartReturn)");
  attack_target_stress = 0;
  _attack_target = nullptr;
  if (Effect_GatherDirection* arrow = KeptArrow(return_effect, BattleServices::instance().effect_return_unit())) {
    // The arrow points at the hall as shown, or at the unit itself when the owner has no hall.
    const BaseActor* hall = _owner_brain != nullptr ? _owner_brain->town_hall_actor() : nullptr;
    arrow->Setup(this, hall != nullptr ? hall->VisualPosition() : VisualPosition(), remain_frame);
  }
  ReturnEffect(gather_effect);
}

// Stops the walk and removes the command and arrow, but starts no new order; that is left to the
// caller.
void Character::CancelCommand_Return() {
  Stop();
  CancelState();
  CancelCommand();
  ReturnEffect(return_effect);
}

void Character::UpdateCommand_Return() {
  // Without a hall to return to, the countdown stands still.
  if (_owner_brain == nullptr || _owner_brain->town_hall_actor() == nullptr) return;
  int code = 0;
  --return_remain_frame;
  // When the time is up the return completes wherever the unit stands; walking to the hall only
  // makes it sooner.
  if (return_remain_frame <= 0) {
    EndCommand_Return();
    code = 1;
  } else if (current_return_townhall == nullptr) {
    // No hall was found for the walk, so the unit just waits for the countdown.
    code = 6;
  } else {
    const RVO::Vector2 p = current_return_townhall->GetClosestOutline(Position(), !_is_air_unit);
    // Within one and a half radii of the hall's outline counts as arrived: 3 units for a radius of
    // 2.
    if (AspectDistance(Position(), p) <= radius + radius * IntFloat::half) {
      EndCommand_Return();
      code = 2;
    } else if (ReachToDestination(radius) || PathExpired()) {
      code = ReachToDestination(radius) ? 3 : 4;
      if (_cur_command != nullptr) {
        // The point was reached without reaching the hall (3), or the path expired (4): the brain
        // is asked again, which may also name a different hall.
        _cur_command->SetTargetPosition(Return_SelectDestination());
        SetDestination(_cur_command->target_position);
      }
    } else {
      code = 5;
    }
  }
  if (_cur_command != nullptr) _cur_command->process_step = code;
  if (_id != 0) RecordSyncDebugInfo(kReturn, code);
}

void Character::EndCommand_Return() {
  // The command goes first, so no return update runs during the fade. Leaving the crowd then keeps
  // the fading unit from being steered or blocking others.
  CancelCommand();
  LeaveCrowd();
  ++_revision;
  Start_ReturnDisappear();
  ReturnEffect(return_effect);
  // The burst marks a return completed by the clock. A unit that reached the hall in time still
  // has frames left and fades without it, as does one hidden by the fog.
  if (IsFogRevealed() && return_remain_frame <= 0) {
    if (ActorData* burst = BattleServices::instance().effect_return_complete()) {
      // Under the unit, so in its own unscaled space.
      Effect_Single::Spawn(burst, base_position_local(), &transform(), nullptr);
    }
  }
  // The owner hears of the return now, while the fade is still running.
  if (_owner_brain != nullptr) _owner_brain->OnReturnCompleted(this);
}

void Character::Start_ReturnDisappear() {
  // The state lasts one second; the handler bound below is what takes the unit away afterwards.
  state_end_frame = Frame() + FrameTime::TimeToFrame(1.0f);
  _actor_state = Const::ActorState_Disappear;
  cur_state_handle = StateHandle::Bind(this, &Character::Process_ReturnDisappear);
  ++_revision;
  if (_animator != nullptr) {
    _animator->SetFloat(Const::Param_FadeOutSpeed, 2.0f);
    _animator->SetTrigger(Const::Trigger_FadeOut);
    // A velocity of zero stops the walking animation, since the unit may have been on the move.
    _animator->SetFloat(Const::Param_Velocity, 0.0f);
  }
}

void Character::Process_ReturnDisappear() { Process_Disappear(); }

// --- Lobby castle (its own loop, outside any match; engine randomness) ---

void Character::StartCommand_InCastle_IdleMove() {
  CancelState();
  SetCommand(NewCommand(kIdleMove, 0), CommandHandle::Bind(this, &Character::UpdateCommand_InCastle_IdleMove));
  _attack_target = nullptr;
  attack_target_stress = 0;
  // The wait is the middle of the range, not a random value: 2 to 4 seconds gives 3.
  const float wait = idle_wait_begin + (idle_wait_end - idle_wait_begin) * 0.5f;
  next_idle_move_frame = Frame() + FrameTime::TimeToFrameRound(wait);
  Stop();
}

void Character::UpdateCommand_InCastle_IdleMove() {
  // The radius cancels out in ReachToDestination, so a unit of any size counts as arrived within 2
  // field units.
  if (!ReachToDestination(IntFloat(2) - radius)) return;
  // Non-zero means the unit is waiting until that frame; zero means it is walking. When the wait
  // ends it walks, and when it arrives it starts the next wait.
  if (next_idle_move_frame != 0) {
    if (Frame() < next_idle_move_frame) return;
    next_idle_move_frame = 0;
    SetDestination(Generate_InCastle_IdleMove_Position());
    return;
  }
  const float wait = idle_wait_begin + (idle_wait_end - idle_wait_begin) * 0.5f;
  next_idle_move_frame = Frame() + FrameTime::TimeToFrameRound(wait);
  Stop();
}

RVO::Vector2 Character::Generate_InCastle_IdleMove_Position() {
  const RVO::Vector2 d = Position() - castle_slot_position;
  // A unit that strayed more than 20 units is sent back to its slot. A nearer one gets its own
  // position and so begins the next wait straight away.
  if (d.magnitude() > IntFloat(20)) return castle_slot_position;
  return Position();
}

void Character::StartCommand_InCastle_ForceMove(RVO::Vector2 pos) {
  // A running attack show is not cut short by a move order.
  if (_cur_command != nullptr && _cur_command->type == kShowAttack) return;
  CancelState();
  SetCommand(NewCommand(kForceMove, 0), CommandHandle::Bind(this, &Character::UpdateCommand_InCastle_ForceMove));
  _attack_target = nullptr;
  attack_target_stress = 0;
  SetDestination(pos);
}

void Character::UpdateCommand_InCastle_ForceMove() {
  int code = 3;
  if (ReachToDestination(IntFloat(2) - radius)) {
    StartCommand_InCastle_IdleMove();
    code = 1;
  } else if (PathExpired()) {
    // Read before destination_pos is overwritten, or the goal would be lost.
    const RVO::Vector2 dest = DestinationPosition();
    _path_expired_frame = 0;
    destination_pos = Position();  // a new search toward the same point
    SetDestination(dest);
    code = 2;
  }
  if (_cur_command != nullptr) _cur_command->process_step = code;
}

void Character::StartCommand_InCastle_ShowAttackAnimation() {
  if (_cur_command != nullptr && _cur_command->type == kShowAttack) return;
  Stop();
  // Faces straight down the field for the show.
  SetLookDir(Position() + RVO::Vector2(0, -1));
  CancelState();
  SetCommand(NewCommand(kShowAttack, 0),
             CommandHandle::Bind(this, &Character::UpdateCommand_InCastle_ShowAttackAnimation));
  _attack_target = nullptr;
  attack_target_stress = 0;
  ShowAttackAnimation_InCastle();
  // The show lasts as long as a real attack, after which the update goes back to idling. Nothing
  // is hit, since only the animation trigger is set.
  incastle_show_attack_animation_end_frame =
      Frame() + FrameTime::TimeToFrameRound(static_cast<float>(_attack_duration));
}

void Character::ShowAttackAnimation_InCastle() {
  if (_animator != nullptr) _animator->SetTrigger(Const::Trigger_Attack);
}

void Character::UpdateCommand_InCastle_ShowAttackAnimation() {
  if (Frame() >= incastle_show_attack_animation_end_frame) StartCommand_InCastle_IdleMove();
}

// --- Tutorial ghosts ---

void Character::SetGhostType(float life_time) {
  // A ghost is silent and stays out of the crowd. It lives for life_time seconds, and then the
  // bound handler makes it disappear.
  if (_audio_source != nullptr) _audio_source->set_enabled(false);
  state_end_frame = Frame() + FrameTime::TimeToFrame(life_time);
  cur_state_handle = StateHandle::Bind<BaseActor>(this, &BaseActor::Process_Disappear);
  _is_none_rvo = true;
  if (_animator != nullptr) {
    _animator->SetFloat(Const::Param_FadeOutSpeed, 0.3f);
    _animator->SetTrigger(Const::Trigger_WaitSpawn);
  }
}

void Character::DespawnGhostActor() {
  // Undoes the muting of SetGhostType, so the object has its sound back if it is used again.
  if (_audio_source != nullptr) _audio_source->set_enabled(true);
  // The handler goes before the removal, so the ghost is not made to disappear a second time by
  // its timer.
  cur_state_handle = {};
  state_end_frame = Frame();
  // Removed from the place that holds it: its own context if it has one, otherwise the field.
  if (ActorContext* own = context()) {
    own->RemoveActor(this);
  } else if (Field* field = Field::instance()) {
    field->RemoveActor(this);
  }
}
