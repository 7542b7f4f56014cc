/*
 * Drives a unit that spends itself in one blast, reached by a dash or by an ordinary attack. The
 * attack-move step measures the way to the target and, in range, replaces the command with a dash
 * whose handler counts frames down and ends in Start_Attack. The attack state waits for its end
 * frame, reserves the damage and takes the actor off the field. The dashing flag ties the steps
 * together: it selects the speed, switches off agent collision and lets the blast fall back on the
 * remembered target.
 */
#include "actors/units/melee/Bomber.h"

#include <algorithm>

#include "actors/templates/ActorData.h"
#include "actors/presentation/ActorSounds.h"
#include "actors/RangeHitData.h"
#include "actors/projectiles/ProjectileContext.h"
#include "actors/effects/Effect_Param.h"
#include "actors/effects/Effect_Single.h"
#include "engine/scene/GameObject.h"
#include "engine/animation/Animator.h"
#include "field/Field.h"
#include "field/navigation/rvo/Agent.h"
#include "foundation/FrameTime.h"
#include "foundation/pools/ListCache.h"
#include "foundation/rvo/RVOMath.h"
#include "match/session/MatchManager.h"
#include "refdata/constants/AnimationIds.h"
#include "refdata/actors/RefActor.h"

namespace {

constexpr int32_t kLinkDust = engine::NameHash("dust");

IntFloat Length(RVO::Vector2 d) { return d.magnitude(); }

}  // namespace

void Bomber::Init() {
  Character::Init();
  if (_dust_effect == nullptr && _actor_data != nullptr) _dust_effect = _actor_data->FindLink<engine::GameObject>(kLinkDust);
  ShowDust(false);
  // All dash and blast state must start fresh: an _exploded left true would make Process_Attack
  // return at once for good, and a dashing left true would block the next dash.
  dash_remain_frame = 0;
  dashing = false;
  _dash_target = nullptr;
  _dash_target_team_type = -1;
  _dash_target_id = -1;
  _exploded = false;
}

void Bomber::ShowDust(bool shown) {
  if (_dust_effect != nullptr) _dust_effect->SetActive(shown);
}

void Bomber::Despawn() {
  Character::Despawn();
  dashing = false;
}

void Bomber::Start_Dead(BaseActor* attacker) {
  Character::Start_Dead(attacker);
  ShowDust(false);
}

void Bomber::RVO_Preprocess() {
  Character::RVO_Preprocess();
  // A dashing bomber passes through the crowd.
  if (rvo_agent != nullptr) rvo_agent->disable_agent_collision = dashing;
}

void Bomber::RecalcStats() {
  Character::RecalcStats();
  // A dash that has begun keeps its speed, stunned or not.
  if (dashing && _ref_data != nullptr) {
    // Replaces the speed the base has just worked out. A row speed of 2, cells 10 high, a ratio of
    // 3 and a buff factor of 1 give 60.
    move_speed = _ref_data->move_speed * _grid_size.y * _ref_data->dash_speed_ratio *
                 GetBuffParam(Const::BuffType_MoveSpeed);
  }
  // Comes last so that the agent receives the dash speed and not the base's.
  if (rvo_agent != nullptr) rvo_agent->maxSpeed_ = move_speed;
}

// --- The dash ---

int Bomber::UpdateCommand_AttackMove_Sub_TargetIsAlive() {
  // The dash is tried before the base's step, and starting one skips that step. _attack_target
  // must not be null here.
  if (!dashing && _ref_data != nullptr) {
    _attack_pos = _attack_target->GetClosestOutline(Position(), true);
    const IntFloat d = Length(_attack_pos - Position());
    // The range is given in cells: 3 with cells 10 wide reaches 30 field units, measured to the
    // target's outline and not its centre.
    if (d <= _ref_data->dash_range * _grid_size.x && !_is_stunned) {
      _dash_target = _attack_target;
      // Team and id are kept beside the pointer so that DashTargetInReach can tell whether it
      // still means the same actor.
      _dash_target_team_type = _attack_target->team_type();
      _dash_target_id = _attack_target->id();
      StartCommand_DashBomb(_attack_pos);
      return kDashStarted;
    }
  }
  return Character::UpdateCommand_AttackMove_Sub_TargetIsAlive();
}

void Bomber::StartCommand_DashBomb(RVO::Vector2 pos) {
  Command* c = NewCommand(Const::CommandType::DashBomb, 0);
  c->SetTargetPosition(pos);
  SetCommand(c, CommandHandle::Bind(this, &Bomber::UpadteCommand_DashBomb));
  SetDestination(c->target_position);
  // The dash time at the speed before the dash, through single-precision
  // seconds as it always went (a zero speed gives 0).
  const IntFloat ratio = _ref_data != nullptr ? _ref_data->dash_speed_ratio : IntFloat::one;
  // Must run before RecalcStats below, which puts the ratio into move_speed itself. For a distance
  // of 60, a speed of 20 and a ratio of 3 this gives 1 second; afterwards the ratio would count
  // twice.
  const IntFloat seconds = Length(c->target_position - Position()) / (move_speed * ratio);
  dash_remain_frame = FrameTime::TimeToFrameRound(static_cast<float>(seconds));
  // Set before RecalcStats, which gives the dash speed only while this is true.
  dashing = true;
  _hp = IntFloat::zero;
  if (_animator != nullptr) _animator->SetTrigger(Const::Trigger_Attack);
  ShowDust(true);
  RecalcStats();
  PlayAudio(Const::ActorSound_Attack, 1.0f);
}

void Bomber::UpadteCommand_DashBomb() {
  --dash_remain_frame;
  int code = kDashNoEnemy;
  const RVO::Vector2 point = _cur_command != nullptr ? _cur_command->target_position : Position();
  // The distance is squared, so the limit is one field unit. Without a command the point is the
  // bomber's own position, and the dash ends in this step.
  if (RVO::RVOMath::absSq(point - Position()) <= IntFloat::one || dash_remain_frame <= 0) {
    CancelCommand();
    Start_Attack(nullptr);
    code = kDashEndedAtPoint;
  } else if (BaseActor* t = FindAttackableActor(radius * IntFloat(2))) {
    // The search reaches twice the radius, but the blast needs the outline within one: with radius
    // 5, an enemy found at 8 only sets the step code.
    _attack_pos = t->GetClosestOutline(Position(), true);
    if (Length(_attack_pos - Position()) <= radius) {
      CancelCommand();
      Start_Attack(nullptr);
      code = kDashTouchedEnemy;
    } else {
      code = kDashEnemyNear;
    }
  }
  // Tested again because the branches above may have cancelled the command; the sync record gets
  // the code either way.
  if (_cur_command != nullptr) _cur_command->process_step = code;
  if (_id != 0) RecordSyncDebugInfo(Const::CommandType::DashBomb, code);
}

// --- The explosion ---

void Bomber::Start_AttackAnimation() {
  // Sets the same things as the dash start, so an attack begun without a dash also has 0 hit
  // points and dust.
  _hp = IntFloat::zero;
  if (_animator != nullptr) _animator->SetTrigger(Const::Trigger_Attack);
  ShowDust(true);
}

void Bomber::Process_Attack() {
  if (FrameTime::frame < state_end_frame || _exploded) return;
  // Set before the calls below, so that coming back into this method cannot blast twice.
  _exploded = true;
  cur_state_handle = {};
  ProcessBomb();
  // The bomber leaves the field in this step: its blast is the board's sound.
  PlayAsBoardSound(*this, Const::ActorSound_Hit, VisualPosition());
  // This path does not call Start_Dead, so the match is told of the death here. Removal comes
  // last, after the blast has used the bomber's position.
  if (MatchManager* match = MatchManager::instance()) match->OnCharacterDead(this, this);
  if (Field* field = Field::instance()) field->RemoveActor(this);
}

BaseActor* Bomber::DashTargetInReach() {
  BaseActor* t = ProjectileContext::StillThere(_dash_target, _dash_target_team_type, _dash_target_id);
  if (t == nullptr || t->is_dead()) return nullptr;
  // A result of 0 from the distance check is what counts as in reach.
  return CheckAttackableDistance(*t) == 0 ? t : nullptr;
}

void Bomber::ProcessBomb() {
  if (_ref_data == nullptr) return;
  // The blast lands after the first hit delay, or with a delay of zero frames when the list is
  // empty.
  const int f = FrameTime::TimeToFrameRound(_hit_delay_times.empty() ? IntFloat::zero : _hit_delay_times[0]);
  if (_ref_data->hit_effect_range == IntFloat::zero) {
    // After a dash the attack has no target: the one the dash went for
    // takes the blast when it is still there and in reach.
    BaseActor* target = _attack_target != nullptr ? _attack_target : (dashing ? DashTargetInReach() : nullptr);
    if (target != nullptr) target->ReserveDamage(this, CalcAttackPower(target), f, Const::DamageType_Melee);
  } else if (Field* field = Field::instance()) {
    PooledList<RangeHitData> hits;
    // Always around the bomber itself.
    field->PickRangeHitActors(Position(), _ref_data->hit_effect_range, _ref_data->range_hit_type,
                              _ref_data->range_hit_mass, _team_type, _can_attack_air_unit, _can_attack_ground_unit,
                              *hits);
    const IntFloat power = CalcAttackPower(_attack_target);
    // The inner max matters: a negative limit cast to size_t would become huge and let every hit
    // through. With 5 hits and a limit of 3, the first 3 in the field's order are taken.
    const size_t limit = std::min(hits->size(), static_cast<size_t>(std::max(0, _ref_data->range_hit_max)));
    for (size_t i = 0; i < limit; ++i) {
      const RangeHitData& hit = (*hits)[i];
      // A hit skipped here still uses up one of the limit's places.
      if (!(hit.damage_ratio > IntFloat::zero)) continue;
      hit.actor->ReserveDamage(this, power * hit.damage_ratio, f, Const::DamageType_Range);
    }
  }
  if (_actor_data != nullptr) {
    if (ActorData* effect = _actor_data->FindLinkActorData(Const::LinkData_AttackEffect)) {
      Effect_Single::Spawn(effect, VisualPosition(), Effect_Param::Pop(this, nullptr));
    }
  }
}

// --- Lobby castle ---

void Bomber::ShowAttackAnimation_InCastle() {
  // The castle's own show (effects, removal, a new bomber in the slot) is
  // the castle's; the bomber only sounds.
  PlayAudio(Const::ActorSound_Hit, 1.0f);
}
