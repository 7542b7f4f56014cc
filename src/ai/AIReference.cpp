#include "ai/AIReference.h"

#include "actors/BaseActor.h"
#include "match/cards/MatchCard.h"
#include "refdata/constants/ConstCodes.h"
#include "refdata/actors/RefActor.h"

namespace AIReference {

int32_t GetUnitScore(const BaseActor* actor) {
  if (actor->is_hero()) return 50;
  return actor->ref_data() != nullptr ? actor->ref_data()->single_training_cost() : 0;
}

namespace {

// The attacker cannot fight the defender at all.
bool CannotEngage(const RefActor& d, const RefActor& a) {
  if (!a.can_attack_air_unit && d.is_air_unit) return true;
  if (a.can_attack_air_unit && a.is_air_unit && !a.can_attack_ground_unit) return true;
  return a.ai_type == Const::AIType_BuildingFirst || a.transport_actor_id != 0;
}

// The score before the air bonus; false for a loss, which scores 0 with no
// bonus (a close melee score may itself come out at 0 or below and still
// take the bonus).
bool BaseRatio(const RefActor& d, const RefActor& a, IntFloat hpD, IntFloat apD, IntFloat hpA, IntFloat apA,
               int32_t& ratio) {
  const IntFloat two(2), four(4);
  if (d.attack_range > IntFloat::zero) {
    if (d.hit_effect_range > IntFloat::zero || a.attack_range < d.attack_range) {
      // The attacker has to live through two hits.
      if (hpA < apD * two) return false;
      ratio = static_cast<int>(hpA / apD) * 5 + 120;
      return true;
    }
    ratio = 150;
    return true;
  }
  if (d.attack_range == IntFloat::zero) {
    if (a.hit_effect_range > IntFloat::zero) {
      ratio = 150;
      return apA * two >= hpD;
    }
    if (a.attack_range > IntFloat::zero) {
      ratio = 115;
      return hpD < apA * four;
    }
    if (apD * two > hpA) return false;
    IntFloat tA = hpD / (apA * a.attack_cool_time);
    IntFloat tD = hpA / (apD * d.attack_cool_time);
    ratio = tA < tD ? static_cast<int>(tD - tA) + 110 : 90 - static_cast<int>(tA - tD);
    return true;
  }
  ratio = 100;
  return true;
}

}  // namespace

int32_t CalcCounterRatio(const MatchCard& defender, const MatchCard& attacker) {
  const RefActor* d = defender.ref_card();
  const RefActor* a = attacker.ref_card();
  if (d == nullptr || a == nullptr) return 0;
  if (d == a) return 100;
  if (CannotEngage(*d, *a)) return 0;
  int32_t ratio = 0;
  if (!BaseRatio(*d, *a, defender.CalcHp(), defender.CalcAttackPower(), attacker.CalcHp(), attacker.CalcAttackPower(),
                 ratio)) {
    return 0;
  }
  if (!d->can_attack_air_unit && a->is_air_unit && a->can_attack_ground_unit) ratio += 30;
  return ratio;
}

}  // namespace AIReference
