// The 3v3 match statistics of a hit: damage dealt and taken by each member,
// and the share of buff givers (the rage spell on the attacker, Zoro's
// damage buff on the victim). Read by the result screens of the members.
#include "actors/BaseActor.h"
#include "foundation/pools/ListCache.h"
#include "match/brain/MatchBrain.h"
#include "match/session/MatchSides.h"
#include "refdata/constants/ConstCodes.h"
#include "refdata/actors/RefActorBasePower.h"

namespace {

constexpr int kRefIdRageSpell = 404;
constexpr int kRefIdZoro = 1002;

}  // namespace

bool BaseActor::KeepsMatchStatistics() {
  return match_sides::MatchTypeIs(Const::MatchType_TeamMatch3v3);
}

void BaseActor::AddHitStatistics(BaseActor* attacker, IntFloat damage, IntFloat damage_before_buffs) {
  // Every match records its sides' hits for its report; the damage shares
  // below are the team match's alone.
  if (attacker != nullptr && attacker != this) {
    if (MatchBrain* b = attacker->owner_brain()) {
      b->RecordHit(damage, _owner_brain != nullptr && _owner_brain->team_type() != b->team_type());
    }
  }
  if (attacker == nullptr || !KeepsMatchStatistics()) return;
  attacker->SetStatistics_AttackBuff(damage);
  if (MatchBrain* b = attacker->owner_brain()) b->AddStatistics_Damage(damage, attacker, this);
  if (is_hero() && _hp <= IntFloat::zero) {
    if (MatchBrain* b = attacker->owner_brain()) b->AddStatistics_KillHero(attacker, this);
  }
  if (damage_before_buffs != damage) SetStatistics_DefenceBuff(damage_before_buffs - damage);
  if (_owner_brain != nullptr) _owner_brain->AddStatistics_Defence(damage, attacker, this);
}

void BaseActor::SetStatistics_AttackBuff(IntFloat damage) {
  const IntFloat g = GetBuffParam(Const::BuffType_AttackSpeed);
  if (!(g > IntFloat::one)) return;
  PooledList<BaseActor*> givers;
  _buff_manager.getEffectMapAttacker(Const::BuffType_AttackSpeed, kRefIdRageSpell, *givers);
  if (givers->empty()) return;
  const RefActorBasePower* row = givers->front()->ref_base_power();
  const IntFloat p = row != nullptr ? row->param2 : IntFloat::zero;
  const IntFloat share = damage * (p / (IntFloat::one + p + g)) / IntFloat(static_cast<int>(givers->size()));
  for (BaseActor* giver : *givers) {
    if (MatchBrain* b = giver->owner_brain()) b->AddStatistics_BuffDamage(share, giver, this);
  }
}

void BaseActor::SetStatistics_DefenceBuff(IntFloat damage_gap) {
  PooledList<BaseActor*> givers;
  _buff_manager.getEffectMapAttacker(Const::BuffType_Damage, kRefIdZoro, *givers);
  if (givers->empty()) return;
  const IntFloat share = damage_gap / IntFloat(static_cast<int>(givers->size()));
  for (BaseActor* giver : *givers) {
    if (MatchBrain* b = giver->owner_brain()) b->AddStatistics_BuffDefence(share, giver, this);
  }
}
