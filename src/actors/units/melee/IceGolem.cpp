/*
 * Adds a delayed burst to the death of a walking unit. Start_Dead books a frame, Process_Dead
 * compares it with the current one, and Explode clears the booking before anything else, so one
 * death bursts at most once. The burst asks the field for actors in range, then buffs and damages
 * each in the same step.
 */
#include "actors/units/melee/IceGolem.h"

#include "actors/templates/ActorData.h"
#include "actors/buffs/BuffEffect.h"
#include "actors/RangeHitData.h"
#include "actors/effects/Effect_Single.h"
#include "actors/units/UnitParams.h"
#include "engine/scene/GameObject.h"
#include "engine/log/Log.h"
#include "field/Field.h"
#include "foundation/FrameTime.h"
#include "foundation/pools/ListCache.h"
#include "refdata/actors/RefActor.h"

namespace {

constexpr int32_t kLinkExplosion = engine::NameHash("explosion_effect");
constexpr int32_t kLinkBuffBlue = engine::NameHash("buff_effect_blue");
constexpr int32_t kLinkBuffRed = engine::NameHash("buff_effect_red");
constexpr int32_t kLinkMuzzle = engine::NameHash("muzzle");

using unit_params::Power;

}  // namespace

void IceGolem::Init() {
  Character::Init();
  // Zero means that no burst is booked; this also drops a booking left from an earlier life.
  _explosion_frame = 0;
  // The warning at the end reads _actor_data without a test of its own, so it relies on this
  // return.
  if (_actor_data == nullptr) return;
  if (_effect_explosion == nullptr) _effect_explosion = _actor_data->FindLinkActorData(kLinkExplosion);
  if (_effect_buff[0] == nullptr) _effect_buff[0] = _actor_data->FindLinkActorData(kLinkBuffBlue);
  if (_effect_buff[1] == nullptr) _effect_buff[1] = _actor_data->FindLinkActorData(kLinkBuffRed);
  if (_muzzle == nullptr) {
    if (auto* muzzle = _actor_data->FindLink<engine::GameObject>(kLinkMuzzle)) _muzzle = &muzzle->transform();
  }
  WarnIfBurstOutlastsDeath();
}

// Peers and replays rely on the burst being checked in the dead state only,
// so a row whose delay outlasts the death clip loses its burst: said once
// per set-up, where the row is known.
void IceGolem::WarnIfBurstOutlastsDeath() const {
  // Rounded the same way as in Start_Dead, so the warning compares the very frame count the burst
  // will use.
  const int delay = FrameTime::TimeToFrameRound(Power(*this, &RefActorBasePowerColumns::param4));
  const int dead = FrameTime::TimeToFrameRound(_actor_data->dead_animation_length());
  if (delay > dead) {
    engine::LogWarning("ice golem burst after {0} frames never fires, the death lasts {1} : {2}", delay, dead,
                       ref_id());
  }
}

ActorData* IceGolem::FreezeVisual(int team_type) const {
  // The range is tested before the cast, as a team of -1 would become a huge index.
  return team_type == 0 || team_type == 1 ? _effect_buff[static_cast<size_t>(team_type)] : nullptr;
}

void IceGolem::Start_Dead(BaseActor* attacker) {
  Character::Start_Dead(attacker);
  // A death at frame 500 with a delay of 45 frames books 545, and the first dead step at or after
  // it bursts.
  _explosion_frame =
      FrameTime::frame + FrameTime::TimeToFrameRound(Power(*this, &RefActorBasePowerColumns::param4));
}

void IceGolem::Process_Dead() {
  // Goes before the base step, so a burst due in the step that ends the death still happens.
  if (_explosion_frame != 0 && FrameTime::frame >= _explosion_frame) Explode();
  BaseActor::Process_Dead();
}

void IceGolem::Explode() {
  // Cleared ahead of the returns below: without a field or row the burst is dropped, not tried
  // again.
  _explosion_frame = 0;
  if (_effect_explosion != nullptr) Effect_Single::Spawn(_effect_explosion, VisualPosition(), nullptr);
  Field* field = Field::instance();
  if (field == nullptr || _ref_data == nullptr) return;
  const int frames = FrameTime::TimeToFrameRound(Power(*this, &RefActorBasePowerColumns::param3));
  // An attack power of 100 with param2 at 1.5 makes 150; a hit with a damage ratio of 0.5 then
  // takes 75.
  const IntFloat power = attack_power() * Power(*this, &RefActorBasePowerColumns::param2);
  PooledList<RangeHitData> hits;
  // The two true values take in air and ground units alike, whatever the golem itself may attack.
  field->PickRangeHitActors(Position(), Power(*this, &RefActorBasePowerColumns::param1), _ref_data->range_hit_type,
                            _ref_data->range_hit_mass, _team_type, true, true, *hits);
  for (const RangeHitData& hit : *hits) {
    BaseActor* victim = hit.actor;
    // Buildings are passed over completely, with neither buffs nor damage.
    if (victim->is_building()) continue;
    // Frozen first: the damage still lands on the now hidden actor.
    victim->AddBuffEffect(_team_type, _id, _buff_id, Const::BuffType_Stun, frames, IntFloat::one, IntFloat::zero);
    // The three buffs get the same id and frame count, so they are given to run out together.
    victim->AddBuffEffect(_team_type, _id, _buff_id, Const::BuffType_Mass, frames, IntFloat(9999), IntFloat::zero);
    BuffEffect* hidden =
        victim->AddBuffEffect(_team_type, _id, _buff_id, Const::BuffType_Invisible, frames, IntFloat::one,
                              IntFloat::zero);
    // The freeze look hangs on the invisibility buff and follows the victim's team, not the
    // golem's.
    if (hidden != nullptr) {
      if (ActorData* look = FreezeVisual(victim->team_type())) hidden->AttachEffect(look);
    }
    victim->AddDamage(this, power * hit.damage_ratio, Const::DamageType_Range, false);
  }
}
