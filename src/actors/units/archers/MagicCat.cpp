/*
 * Builds one chain shot: it picks the actors around the attack target, gives each a share of the
 * power in picking order, sorts them by distance from the cat and reserves the projectile with
 * that list in its context. The shares are fixed before the sort, so a target keeps its own
 * whatever its place in the chain.
 */
#include "actors/units/archers/MagicCat.h"

#include <algorithm>

#include "actors/RangeHitData.h"
#include "actors/projectiles/DelayedProjectileData.h"
#include "actors/projectiles/ProjectileContext.h"
#include "actors/units/archers/ArcherShot.h"
#include "actors/units/UnitParams.h"
#include "field/Field.h"
#include "foundation/FrameTime.h"
#include "foundation/pools/ListCache.h"
#include "refdata/actors/RefActor.h"

namespace {

using unit_params::Power;

IntFloat DistanceTo(const Projectile_Chain::TargetInfo& info, RVO::Vector2 from) {
  // An entry without an actor counts as distance zero and so sorts to the front.
  return info.target_actor != nullptr ? (info.target_actor->Position() - from).magnitude() : IntFloat::zero;
}

}  // namespace

void MagicCat::SortByDistance(std::vector<Projectile_Chain::TargetInfo>& list, RVO::Vector2 from) {
  for (size_t i = 1; i < list.size(); ++i) {
    const Projectile_Chain::TargetInfo item = list[i];
    const IntFloat d = DistanceTo(item, from);
    size_t j = i;
    // Strictly less, so an equal entry stays behind the one listed before it.
    while (j > 0 && d < DistanceTo(list[j - 1], from)) {
      list[j] = list[j - 1];
      --j;
    }
    list[j] = item;
  }
}

DelayedProjectileData* MagicCat::PreserveProjectileShoot() {
  BaseActor* target = _attack_target;
  if (target == nullptr) return nullptr;
  PooledList<RangeHitData> around;
  Field* field = Field::instance();
  if (field != nullptr && _ref_data != nullptr) {
    field->PickRangeHitActors(target->Position(), _ref_data->hit_effect_range, _ref_data->range_hit_type,
                              _ref_data->range_hit_mass, _team_type, _can_attack_air_unit, _can_attack_ground_unit,
                              *around);
  }
  const IntFloat first = _hit_delay_times.empty() ? IntFloat::zero : _hit_delay_times[0];
  const int frames = FrameTime::TimeToFrameRound(static_cast<float>(first));
  ProjectileContext* ctx = ProjectileContext::Create(this, target);

  Projectile_Chain::CustomParam* chain = Projectile_Chain::CustomParam::Create();
  chain->target_list.clear();
  IntFloat ratio = Power(*this, &RefActorBasePowerColumns::param1);
  chain->Add(target, ratio, ctx->attack_power, this);
  const IntFloat second = Power(*this, &RefActorBasePowerColumns::param2);
  const IntFloat third = Power(*this, &RefActorBasePowerColumns::param3);
  // A negative maximum would turn into a huge number in the cast below.
  const int max = _ref_data != nullptr ? std::max(0, _ref_data->range_hit_max) : 0;
  const size_t limit = std::min(around->size(), static_cast<size_t>(max));
  int k = 1;
  for (size_t i = 0; i < limit; ++i) {
    BaseActor* actor = (*around)[i].actor;
    // The attack target has its entry already, yet it uses up a place: with a limit of 3 and the
    // target among them, two more are added.
    if (actor == target) continue;
    // With param1 at 1, param2 at 0.5 and param3 at 0, the attack target gets 1 and all further
    // ones 0.5.
    if (k == 1 && second > IntFloat::zero) ratio = second;
    if (k == 2 && third > IntFloat::zero) ratio = third;
    chain->Add(actor, ratio, ctx->attack_power, this);
    ++k;
  }
  SortByDistance(chain->target_list, Position());
  ctx->custom_data = chain;
  return archer_shot::ReserveContext(frames, _actor_data_arrow, ctx);
}
