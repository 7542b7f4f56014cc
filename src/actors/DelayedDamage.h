#pragma once
// Damage on its way to a victim: it lands `remain_frame` delayed-damage
// phases later. The record keeps who dealt it by team and id as well as by
// object, because actors are pooled: when the field no longer gives that
// object for that team and id, the damage lands as from no attacker, and
// is credited in the report to the side kept in `credit`.

#include "actors/HitCredit.h"
#include "foundation/maths/IntFloat.h"
#include "foundation/pools/ObjectCache.h"

class BaseActor;

class DelayedDamage {
 public:
  BaseActor* attacker = nullptr;
  int attacker_team_type = -1;
  int attacker_id = -1;
  IntFloat damage;
  int remain_frame = 0;
  int damage_type = 0;
  HitCredit credit;

  static ObjectCache<DelayedDamage>& cache() {
    static ObjectCache<DelayedDamage> c;
    return c;
  }
  static DelayedDamage* createDamage(BaseActor* attacker, IntFloat damage, int remain_frame, int damage_type);
  static void deleteDamage(DelayedDamage* record) { cache().Push(record); }
};

// A special ability that lands frames later (the classes that delay one keep
// their own lists).
class DelayedSpecialAbility {
 public:
  int remain_frame = 0;
  static ObjectCache<DelayedSpecialAbility>& cache() {
    static ObjectCache<DelayedSpecialAbility> c;
    return c;
  }
  static DelayedSpecialAbility* createAbility(int remain_frame) {
    DelayedSpecialAbility* a = cache().Pop();
    a->remain_frame = remain_frame;
    return a;
  }
  static void deleteAbility(DelayedSpecialAbility* a) { cache().Push(a); }
};
