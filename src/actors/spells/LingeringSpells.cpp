/*
 * Drives four spells that work over a span of frames. Spawn turns the row's times and params into
 * absolute end and hit frames, and doStep asks StepLifetime whether the spell still works. Plague
 * and Heal then act on their own timer, while Berserk and DarkFog create an aura at spawn that
 * calls back into their ApplyAuraEffect with the actors it picked. Frames come from the simulation
 * clock; the looks and the idle sound are given seconds.
 */
#include "actors/spells/LingeringSpells.h"

#include <algorithm>

#include "actors/buffs/BuffEffect.h"
#include "actors/RangeHitData.h"
#include "actors/spells/AuraFieldManager.h"
#include "engine/NameHash.h"
#include "engine/scene/MainControl.h"
#include "engine/log/Log.h"
#include "field/Field.h"
#include "foundation/FrameTime.h"
#include "foundation/pools/ListCache.h"
#include "match/brain/MatchBrain.h"
#include "match/session/MatchSides.h"
#include "refdata/actors/RefActor.h"

namespace {

int Now() { return FrameTime::frame; }

float Seconds(IntFloat v) { return static_cast<float>(v); }

constexpr int32_t kSoundIdle = engine::NameHash("idle");

void RunIdleSound(const engine::MainControl::Action& a) {
  auto* spell = dynamic_cast<Spell_DarkFog*>(a.object.get());
  // The timer can fire after the spell has left or been spawned again. Each of these raises the
  // run number, so a stale action fails the comparison and its loop stops, as nothing schedules it
  // again.
  if (spell == nullptr || spell->idle_sound_run() != static_cast<uint64_t>(a.i)) return;
  spell->PlayIdleSound();
  spell->ScheduleIdleSound(Spell_DarkFog::kIdleSoundInterval);
}

}  // namespace

// --- Shared end of work ---

bool LingeringSpell::StepLifetime(int delay) {
  // A nonzero value means the work is over and the wait has begun. With an end frame of 100 and a
  // delay of 20, the step at 100 sets 120 and the step at 120 removes the spell; both return
  // false.
  if (_despawn_end_frame != 0) {
    if (Now() >= _despawn_end_frame) {
      // Called while the spell is still on the field, so that a subclass can stop what it started.
      OnLeave();
      if (Field* field = Field::instance()) field->RemoveActor(this);
    }
    return false;
  }
  if (Now() >= _end_frame) {
    _despawn_end_frame = Now() + delay;
    return false;
  }
  return true;
}

// --- Plague ---

void Spell_Plague::Spawn(NavMesh2D* field_nav_mesh, RVO::Vector2 pos, IntVector2 cell_position) {
  SpellActor::Spawn(field_nav_mesh, pos, cell_position);
  const IntFloat duration = _ref_data != nullptr ? _ref_data->attack_duration : IntFloat::zero;
  const IntFloat hit_time = _ref_data != nullptr ? _ref_data->hit_time : IntFloat::zero;
  _end_frame = Now() + RoundFrames(duration + hit_time);
  // The first strike waits for the hit time, and the end frame above is moved back by the same
  // time, so the hit time costs no strikes.
  _next_hit_frame = Now() + RoundFrames(hit_time);
  _despawn_end_frame = 0;
  // Each strike carries an equal share of the card's power.
  _single_attack_power = BaseActor::attack_power() / (duration / Param(1));
  if (_ref_data != nullptr) {
    _looks.SpawnHit(*this, Seconds(_ref_data->hit_effect_range), Seconds(hit_time), Seconds(duration + hit_time));
  }
  engine::Log("spawn plague end_frame:{0} next_hit_Frame:{1}", _end_frame, _next_hit_frame);
}

void Spell_Plague::doStep() {
  BaseActor::doStep();
  // The end is tested before the strike, so one due on the end frame is not made. Counted from the
  // spawn, a hit time of 10 frames, a duration of 80 and an interval of 20 end the work at 90:
  // strikes fall at 10, 30, 50 and 70, which is 80 / 20 = 4.
  if (!StepLifetime(20)) return;
  if (Now() < _next_hit_frame) return;
  _next_hit_frame = Now() + RoundFrames(Param(1));
  RangeHitTargets();
}

// --- Heal ---

void Spell_Heal::Spawn(NavMesh2D* field_nav_mesh, RVO::Vector2 pos, IntVector2 cell_position) {
  SpellActor::Spawn(field_nav_mesh, pos, cell_position);
  const IntFloat duration = _ref_data != nullptr ? _ref_data->attack_duration : IntFloat::zero;
  const IntFloat hit_time = _ref_data != nullptr ? _ref_data->hit_time : IntFloat::zero;
  // The end leaves the hit time out: with a hit time the last heal of the
  // count falls past it (peers count the same heals).
  _end_frame = Now() + RoundFrames(duration);
  _despawn_end_frame = 0;
  _next_heal_frame = Now() + RoundFrames(hit_time);
  // The share follows from duration and interval alone: param2 of 600 over 3 s with a heal every
  // 0.5 s makes 6 heals of 100.
  _single_heal_power = Param(2) / (duration / Param(1));
  if (_ref_data != nullptr) {
    _looks.SpawnHit(*this, Seconds(_ref_data->hit_effect_range), Seconds(hit_time), Seconds(duration + hit_time));
  }
}

void Spell_Heal::doStep() {
  BaseActor::doStep();
  if (!StepLifetime(10)) return;
  if (Now() < _next_heal_frame) return;
  // Counted from the frame of this heal, so a late step pushes back the ones after it instead of
  // bunching them up.
  _next_heal_frame = Now() + RoundFrames(Param(1));
  RangeHealTargets();
}

void Spell_Heal::RangeHealTargets() {
  Field* field = Field::instance();
  if (field == nullptr || _ref_data == nullptr) return;
  PooledList<RangeHitData> hits;
  // Picking as the other side finds the spell's own side.
  field->PickRangeHitActors(Position(), _ref_data->hit_effect_range, _ref_data->range_hit_type,
                            _ref_data->range_hit_mass, match_sides::OpponentTeamType(_team_type),
                            _ref_data->can_attack_air_unit, _ref_data->can_attack_ground_unit, *hits);
  // A negative maximum becomes 0 before the cast; as a size_t it would turn into a huge limit.
  const size_t n = std::min(hits->size(), static_cast<size_t>(std::max(0, _ref_data->range_hit_max)));
  ActorData* look = _looks.buff(*this);
  for (size_t i = 0; i < n; ++i) {
    const RangeHitData& hit = (*hits)[i];
    // A hit without a positive ratio is skipped but still takes one of the n places.
    if (!(hit.damage_ratio > IntFloat::zero)) continue;
    const IntFloat heal = _single_heal_power * hit.damage_ratio;
    hit.actor->Heal(heal);
    // The amount recorded is the one handed to Heal, before anything Heal itself may do with it.
    if (_owner_brain != nullptr) _owner_brain->AddStatistics_HealAmount(heal, this, hit.actor);
    if (look != nullptr) SpellLooks::SpawnOn(*hit.actor, look, hit.actor->is_building() ? 0.1f : 1.0f);
  }
}

// --- Berserk ---

void Spell_Berserk::Spawn(NavMesh2D* field_nav_mesh, RVO::Vector2 pos, IntVector2 cell_position) {
  SpellActor::Spawn(field_nav_mesh, pos, cell_position);
  // One count serves both the spell's end and the aura's duration, so the two can't drift apart
  // through rounding.
  const int n = RoundFrames(Param(4));
  _end_frame = Now() + n;
  _despawn_end_frame = 0;
  // Without a row there is neither look nor aura, but the end frame is already set, so the spell
  // still leaves on time.
  if (_ref_data == nullptr) return;
  _looks.SpawnHit(*this, Seconds(_ref_data->hit_effect_range), Seconds(_ref_data->hit_time),
                  Seconds(_ref_data->hit_time + Param(4)));
  AuraFieldManager::CreateAuraField(this, AuraType::Normal, n, _ref_data->hit_effect_range, _team_type);
}

void Spell_Berserk::doStep() {
  BaseActor::doStep();
  // The result is not needed: the effect comes from the aura, and this call just sees to the
  // spell's leaving.
  StepLifetime(10);
}

void Spell_Berserk::ApplyAuraEffect(AuraField* aura, std::vector<BaseActor*>& list) {
  (void)aura;
  // The buffs are asked for again on each aura step with this length, which is how long the last
  // request runs once an actor is no longer picked.
  const int b = RoundFrames(Param(1));
  ActorData* look = _looks.buff(*this);
  for (BaseActor* actor : list) {
    actor->AddBuffEffect(_team_type, _id, buff_id, Const::BuffType_AttackSpeed, b, Param(2), IntFloat::zero);
    BuffEffect* move =
        actor->AddBuffEffect(_team_type, _id, buff_id, Const::BuffType_MoveSpeed, b, Param(3), IntFloat::zero);
    // The look hangs on the move speed buff alone, so the pair of buffs does not show it twice.
    if (move != nullptr && look != nullptr) move->AttachEffect(look);
  }
}

// --- Dark fog ---

void Spell_DarkFog::Spawn(NavMesh2D* field_nav_mesh, RVO::Vector2 pos, IntVector2 cell_position) {
  SpellActor::Spawn(field_nav_mesh, pos, cell_position);
  const int n = RoundFrames(Param(3));
  _end_frame = Now() + n;
  _despawn_end_frame = 0;
  if (_ref_data == nullptr) return;
  _hit_remain_frame = FrameTime::TimeToFrame(_ref_data->hit_time);
  _looks.SpawnHit(*this, Seconds(_ref_data->hit_effect_range), Seconds(_ref_data->hit_time),
                  Seconds(_ref_data->hit_time + Param(3)));
  AuraFieldManager::CreateAuraField(this, AuraType::Normal, n, _ref_data->hit_effect_range,
                                    match_sides::OpponentTeamType(_team_type));
  // Raised before scheduling, so the new action carries the new number and any left from an
  // earlier use of this object is void.
  ++_idle_sound_run;
  ScheduleIdleSound(Seconds(_ref_data->hit_time));
}

void Spell_DarkFog::Despawn() {
  LingeringSpell::Despawn();
  // Covers a despawn that did not come through StepLifetime and OnLeave. Raising the number twice
  // does no harm, since it is only compared for equality.
  ++_idle_sound_run;
}

void Spell_DarkFog::PlayIdleSound() { SpellLooks::PlaySound(*this, kSoundIdle, 0.0f); }

void Spell_DarkFog::ScheduleIdleSound(float delay) {
  engine::MainControl::Action a;
  a.run = &RunIdleSound;
  a.object = this;
  a.i = static_cast<int64_t>(_idle_sound_run);
  // A negative delay is taken as zero.
  engine::MainControl::instance().After(delay > 0.0f ? delay : 0.0f, false, a);
}

void Spell_DarkFog::doStep() {
  BaseActor::doStep();
  StepLifetime(10);
  // The one strike counts down in the same step, whatever the lifetime did.
  if (_hit_remain_frame < 1) return;
  // A count of 3 goes to 2, 1 and 0, and the strike falls in the third step. It then stays at 0,
  // so there is no second one.
  --_hit_remain_frame;
  if (_hit_remain_frame == 0) RangeHitTargets();
}

void Spell_DarkFog::ApplyAuraEffect(AuraField* aura, std::vector<BaseActor*>& list) {
  (void)aura;
  // The cap starts after the strike.
  if (_hit_remain_frame > 0 || _ref_data == nullptr) return;
  const int b = RoundFrames(Param(1));
  ActorData* look = _looks.buff(*this);
  for (BaseActor* actor : list) {
    // The aura picks by team and circle and knows nothing of the card's targets, so air units are
    // sorted out here.
    if (actor->is_air_unit() && !_ref_data->can_attack_air_unit) continue;
    const RefActor* row = actor->ref_data();
    // Melee fighters have no range to cap.
    if (row == nullptr || row->attack_range == IntFloat::zero) continue;
    BuffEffect* buff =
        actor->AddBuffEffect(_team_type, _id, buff_id, Const::BuffType_AttackRange, b, Param(2), IntFloat::zero);
    // The buff may be null, and the look is optional too; the cap works without it.
    if (buff != nullptr && look != nullptr) buff->AttachEffect(look);
  }
}
