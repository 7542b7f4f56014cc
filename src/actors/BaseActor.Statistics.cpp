// The 3v3 match statistics of a hit: damage dealt and taken by each member,
// and the share of buff givers (the rage spell on the attacker, Zoro's
// damage buff on the victim). Read by the result screens of the members.
#include "actors/BaseActor.h"
#include "actors/HitCredit.h"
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

void BaseActor::AddHitStatistics(BaseActor* attacker, IntFloat damage, IntFloat damage_before_buffs, IntFloat taken) {
  // A hit whose attacker has left is credited to the side that dealt it.
  const HitCredit* open = attacker == nullptr ? HitCredit::Scope::current() : nullptr;
  const HitCredit credit = open != nullptr ? *open : HitCredit::Of(attacker);
  if (attacker != this) RecordHitInReport(credit.brain, taken);
  if (credit.brain == nullptr || !KeepsMatchStatistics()) return;
  // The team match's shares, for every hit as the rules score it.
  if (attacker != nullptr) attacker->SetStatistics_AttackBuff(damage);
  if (!credit.ownerless) credit.brain->AddStatistics_Damage(damage, attacker, this);
  if (is_hero() && _hp <= IntFloat::zero && !credit.ownerless) credit.brain->AddStatistics_KillHero(attacker, this);
  if (damage_before_buffs != damage) SetStatistics_DefenceBuff(damage_before_buffs - damage);
  if (_owner_brain != nullptr) _owner_brain->AddStatistics_Defence(damage, attacker, this);
}

void BaseActor::RecordHitInReport(MatchBrain* dealer, IntFloat taken) {
  // Every match records its sides' hits for its report: a hit is one that
  // took hit points or shield, dealt by one member's side to another's.
  if (!(taken > IntFloat::zero) || _owner_brain == nullptr) return;
  if (dealer == _owner_brain) return;
  if (dealer != nullptr && dealer->team_type() == _owner_brain->team_type()) return;
  // The victim's side counts what it lost whether or not the dealer is
  // known, so that the two sums can be held against each other.
  _owner_brain->RecordHitTaken(taken);
  if (dealer != nullptr) dealer->RecordHit(taken, true);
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
