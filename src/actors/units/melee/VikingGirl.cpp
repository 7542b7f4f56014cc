/*
 * Times and deals a strike that runs outward through a band of enemies. Start_AttackAnimation
 * turns the hit delays into absolute frames and fixes the band's end point; Process_Attack
 * compares those frames with the clock and calls PierceAttack when one is due. PierceAttack picks
 * the targets at that moment and reserves damage on them, delayed by TravelRatio.
 */
#include "actors/units/melee/VikingGirl.h"

#include <algorithm>

#include "actors/RangeHitData.h"
#include "actors/units/UnitParams.h"
#include "engine/animation/Animator.h"
#include "field/Field.h"
#include "foundation/FrameTime.h"
#include "foundation/pools/ListCache.h"
#include "foundation/rvo/RVOMath.h"
#include "refdata/constants/AnimationIds.h"
#include "refdata/actors/RefActor.h"

namespace {

int Frame() { return FrameTime::frame; }

int FramesOf(IntFloat seconds) { return FrameTime::TimeToFrameRound(static_cast<float>(seconds)); }

}  // namespace

void VikingGirl::Init() {
  Character::Init();
  // Frame 0 stands for no pending pierce, here and in the checks of Process_Attack.
  attack1_frame = 0;
  attack2_frame = 0;
  pierce_target_position = RVO::Vector2();
}

void VikingGirl::Start_AttackAnimation() {
  if (_animator != nullptr) _animator->SetTrigger(Const::Trigger_Attack);
  PlayAudio(Const::ActorSound_Attack, 1.0f);
  attack1_frame = _hit_delay_times.empty() ? 0 : Frame() + FramesOf(_hit_delay_times[0]);
  attack2_frame = _hit_delay_times.size() < 2 ? 0 : Frame() + FramesOf(_hit_delay_times[1]);
  if (_attack_target == nullptr || _ref_data == nullptr) return;
  // The range is in cells and the position in field units: a range of 3 with cells 2 high puts the
  // end point 6 units away, however near the target is.
  const IntFloat reach = _ref_data->hit_effect_range * _grid_size.y;
  pierce_target_position = Position() + RVO::RVOMath::normalize(_attack_target->Position() - Position()) * reach;
}

void VikingGirl::Process_Attack() {
  if (attack1_frame != 0 && Frame() >= attack1_frame) {
    attack1_frame = 0;
    // The frame is cleared before the strike so that it fires once. The else below allows one
    // pierce per call.
    PierceAttack();
  } else if (attack2_frame != 0 && Frame() >= attack2_frame) {
    attack2_frame = 0;
    PierceAttack();
  }
  if (Frame() >= state_end_frame) {
    cur_state_handle = {};
    _actor_state = Const::ActorState_Normal;
  }
}

void VikingGirl::PierceAttack() {
  Field* field = Field::instance();
  if (field == nullptr || _ref_data == nullptr || _hit_delay_times.empty()) return;
  PooledList<RangeHitData> hits;
  field->PickRangeHitActors_Box(Position(), pierce_target_position, _ref_data->hit_effect_range,
                                unit_params::Power(*this, &RefActorBasePowerColumns::param1),
                                _ref_data->range_hit_type, _ref_data->range_hit_mass, _team_type, _can_attack_air_unit,
                                _can_attack_ground_unit, *hits);
  // The share of each pierce in single precision, as every client computes it.
  const IntFloat share(1.0f / static_cast<float>(_hit_delay_times.size()));
  // The maximum is raised to 0 before the cast, since a negative one would turn into a huge size_t
  // and lift the limit.
  const size_t limit = std::min(hits->size(), static_cast<size_t>(std::max(0, _ref_data->range_hit_max)));
  for (size_t i = 0; i < limit; ++i) {
    const RangeHitData& hit = (*hits)[i];
    if (!(hit.damage_ratio > IntFloat::zero)) continue;
    const IntFloat p = CalcAttackPower(hit.actor) * share;
    // With two hit times, a power of 100 gives 50 per pierce, and a damage ratio of 0.8 reserves
    // 40. A target halfway along the reach has a travel ratio of 0.5, read as half a second.
    hit.actor->ReserveDamage(this, p * hit.damage_ratio, FramesOf(TravelRatio(*hit.actor)), Const::DamageType_Range);
  }
}

// The box pick measures its ratios from the band's middle, which would hit
// both ends at once; the strike travels from her outward instead, so the
// delay follows the distance from where the band starts, over its reach.
IntFloat VikingGirl::TravelRatio(const BaseActor& actor) const {
  const IntFloat reach = _ref_data != nullptr ? _ref_data->hit_effect_range : IntFloat::zero;
  if (!(reach > IntFloat::zero)) return IntFloat::zero;
  return CellDistance(actor.Position() - Position()) / reach;
}
