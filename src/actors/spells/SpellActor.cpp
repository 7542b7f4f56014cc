/*
 * Drives area spells through a countdown. Spawn turns the row's hit time into frames, doStep
 * counts them down, and on reaching zero it calls RangeHitTargets and then CompleteHit, which
 * removes the spell. Both calls are virtual, and Spell_Frost replaces only the first, so its stun
 * runs on the same timer as the damage. Damage and stun both go through PickSpellTargets and
 * StrikeCount: they choose targets by one rule and differ only in what they do to them.
 */
#include "actors/spells/SpellActor.h"

#include <algorithm>

#include "actors/buffs/BuffEffect.h"
#include "actors/RangeHitData.h"
#include "engine/log/Log.h"
#include "field/Field.h"
#include "foundation/FrameTime.h"
#include "foundation/pools/ListCache.h"
#include "match/fog/MatchFog.h"
#include "match/session/MatchManager.h"
#include "refdata/constants/AnimationIds.h"
#include "refdata/actors/RefActor.h"
#include "refdata/actors/RefActorBasePower.h"

namespace {

// The first range_hit_max records of a range-hit list, in list order.
size_t StrikeCount(const RefActor* row, size_t found) {
  // A missing row or a negative maximum counts as 0. Without the lower bound, the cast to size_t
  // would turn -1 into a huge number and let every hit through. With a maximum of 5, eight hits
  // found give 5 and three found give 3.
  const int max = row != nullptr ? row->range_hit_max : 0;
  return std::min(found, static_cast<size_t>(std::max(0, max)));
}

void PickSpellTargets(const BaseActor& spell, std::vector<RangeHitData>& hits) {
  Field* field = Field::instance();
  const RefActor* row = spell.ref_data();
  // Leaves the list as it was, so a caller that passes an empty one strikes nobody.
  if (field == nullptr || row == nullptr) return;
  field->PickRangeHitActors(spell.Position(), row->hit_effect_range, row->range_hit_type, row->range_hit_mass,
                            spell.team_type(), row->can_attack_air_unit, row->can_attack_ground_unit, hits);
}

}  // namespace

void SpellActor::Init() {
  BaseActor::Init();
  // Set after BaseActor::Init, so these values stand whatever the base puts there.
  _no_population = true;
  _is_none_rvo = true;
  // A count left from an earlier use must not carry over into the next cast.
  _hit_remain_frame = 0;
  _looks.Resolve(*this, _ref_data != nullptr ? static_cast<float>(_ref_data->hit_effect_range) : 0.0f);
}

void SpellActor::Spawn(NavMesh2D* field_nav_mesh, RVO::Vector2 pos, IntVector2 cell_position) {
  BaseActor::Spawn(field_nav_mesh, pos, cell_position);
  // The caster's side sees what the spell does: for its work and two
  // seconds more, whatever stands between.
  MatchManager* match = MatchManager::instance();
  if (match != nullptr && _id != 0 && _ref_data != nullptr) {
    match->match_fog().createInstanceReveal(_team_type, _id, 1, Position(), _ref_data->sight_range,
                                            static_cast<float>(_attack_duration) + 2.0f, false, _team_type);
  }
  PlayAudio(Const::ActorSound_Deploy, 1.0f);
}

void SpellActor::RangeHitTargets() {
  PooledList<RangeHitData> hits;
  PickSpellTargets(*this, *hits);
  // Read once before the loop, so all targets are struck with the same base power, even if a
  // strike has side effects.
  const IntFloat power = attack_power();
  for (size_t i = 0, n = StrikeCount(_ref_data, hits->size()); i < n; ++i) {
    const RangeHitData& hit = (*hits)[i];
    // A hit skipped here still uses one of the places StrikeCount allows; no later record moves up
    // to replace it. For the others the ratio scales the power: 200 at a ratio of 0.5 deals 100.
    if (!(hit.damage_ratio > IntFloat::zero)) continue;
    hit.actor->AddDamage(this, power * hit.damage_ratio, Const::DamageType_Range, false);
  }
}

IntFloat SpellActor::Param(int n) const {
  const RefActorBasePower* p = _ref_base_power;
  if (p == nullptr) return IntFloat::zero;
  switch (n) {
    case 1: return p->param1;
    case 2: return p->param2;
    case 3: return p->param3;
    case 4: return p->param4;
    case 5: return p->param5;
    default: return IntFloat::zero;
  }
}

int SpellActor::RoundFrames(IntFloat seconds) { return FrameTime::TimeToFrameRound(seconds); }

void SpellActor::SetupPreview() {
  BaseActor::SetupPreview();
  _looks.ShowPreview(true);
}

void SpellActor::SetupWaitSpawn() { _looks.ShowPreview(true); }

void SpellActor::StopPreview() {
  BaseActor::StopPreview();
  _looks.ShowPreview(false);
}

// --- One strike ---

void Spell_RangeHit::Spawn(NavMesh2D* field_nav_mesh, RVO::Vector2 pos, IntVector2 cell_position) {
  SpellActor::Spawn(field_nav_mesh, pos, cell_position);
  // A hit time of 0 never strikes (the count starts at 0) and the spell
  // stays: peers do the same, so it is only reported.
  _hit_remain_frame = _ref_data != nullptr ? FrameTime::TimeToFrame(_ref_data->hit_time) : 0;
  if (_hit_remain_frame < 1 && _id != 0) {
    engine::LogWarning("range-hit spell {0} has no hit time: it never strikes", ref_id());
  }
  if (_ref_data != nullptr) {
    const float hit_time = static_cast<float>(_ref_data->hit_time);
    _looks.SpawnHit(*this, static_cast<float>(_ref_data->hit_effect_range), hit_time, hit_time);
    // Due with the strike, when the spell itself is gone.
    SpellLooks::PlaySound(*this, Const::ActorSound_Hit, hit_time);
  }
}

void Spell_RangeHit::doStep() {
  BaseActor::doStep();
  // Stops the count from going below zero, which also means that a finished spell cannot strike
  // again. A count of 3 strikes on the third step.
  if (_hit_remain_frame < 1) return;
  --_hit_remain_frame;
  if (_hit_remain_frame != 0) return;
  // The strike comes before the removal because it reads the spell's position, team and id.
  RangeHitTargets();
  CompleteHit();
}

void Spell_RangeHit::CompleteHit() {
  if (Field* field = Field::instance()) field->RemoveActor(this);
}

// --- Stun ---

void Spell_Frost::RangeHitTargets() {
  const int frames = RoundFrames(Param(1));
  PooledList<RangeHitData> hits;
  PickSpellTargets(*this, *hits);
  // One look serves all targets. It is decoration only: when it is null the stun still applies.
  ActorData* look = _looks.buff(*this);
  for (size_t i = 0, n = StrikeCount(_ref_data, hits->size()); i < n; ++i) {
    const RangeHitData& hit = (*hits)[i];
    if (!(hit.damage_ratio > IntFloat::zero)) continue;
    // The seconds are already whole frames here, and the ratio scales those: 60 frames at a ratio
    // of 0.5 stun for 30.
    const int duration = static_cast<int>(IntFloat(frames) * hit.damage_ratio);
    BuffEffect* buff = hit.actor->AddBuffEffect(_team_type, _id, buff_id, Const::BuffType_Stun, duration,
                                                IntFloat::one, IntFloat::zero);
    if (buff != nullptr && look != nullptr) buff->AttachEffect(look);
  }
}
