/*
 * Finds the base power row for an actor's card by turning card level and rarity into a growth
 * level and packing that with actor id and tier into one integer key. In challenge mode the
 * challenge table is asked first, and a miss there is logged before the search falls back to the
 * normal table. BasePowerLookup sits in front of these searches and hands back its last row while
 * the request stays the same. The growth conversion reads the scales RefActorLevelConfig builds in
 * PostLink_Static, so that has to run before any lookup.
 */
#include "refdata/actors/RefActorBasePower.h"

#include "engine/log/Log.h"
#include "refdata/actors/RefActor.h"
#include "refdata/actors/RefActorLevelConfig.h"
#include "refdata/challenge/RefChallengeActorBasePower.h"
#include "refdata/RefDataManager.h"

const RecordType& RefActorBasePower::Type() {
  static const RecordType type =
      RecordType::Of<RefActorBasePower>("RefActorBasePower", Fields<RefActorBasePower>());
  return type;
}

// With actor 12, tier 2, card level 5 and a rarity that starts at 3, growth is 5 + 3 - 1 = 7 and
// the key is 12000 + 200 + 7 = 12207, matching MakeKey(12, 2, 7). An actor that is not tiered adds
// 0 for the tier, giving 12007, so its rows must carry tier 0.
int32_t RefActorBasePower::MakeLookupKey(const RefActor& actor, int32_t tier, int32_t rarity, int32_t level) {
  if (level == 0) level = 1;
  int32_t growth = RefActorLevelConfig::GetCardGrowthLevel(rarity, level);
  return KeyAdd(KeyAdd(growth, KeyMul(actor.id, 1000)), actor.level_tiered ? KeyMul(tier, 100) : 0);
}

const RefActorBasePower* RefActorBasePower::Get(const RefActor& actor, int32_t tier, int32_t level,
                                                bool challenge_mode) {
  // Done here as well as in MakeLookupKey, so the challenge search and the log also see level 1.
  if (level == 0) level = 1;
  if (challenge_mode) {
    if (const auto* row = RefChallengeActorBasePower::Get(actor, tier, level)) return row;
    engine::LogError("Use Challenge Data : BasePower null!null!null!null!null! id : {0}, tier : {1}, level : {2}",
                     actor.id, tier, level);
  }
  return RefDataManager::GetRefData<RefActorBasePower>(MakeLookupKey(actor, tier, actor.rarity, level));
}

const RefActorBasePower* RefActorBasePower::GetCustom(const RefActor& actor, int32_t tier, int32_t rarity,
                                                      int32_t level, bool challenge_mode) {
  if (level == 0) level = 1;
  if (challenge_mode) {
    if (const auto* row = RefChallengeActorBasePower::GetCustom(actor, tier, rarity, level)) return row;
    engine::LogError(
        "Use Challenge Data : BasePower custom null!null!null!null!null! id : {0}, tier : {1}, level : {2}",
        actor.id, tier, level);
  }
  return RefDataManager::GetRefData<RefActorBasePower>(MakeLookupKey(actor, tier, rarity, level));
}

void RefActorBasePower::GetTiered(const RefActor& actor, int32_t level,
                                  std::array<const RefActorBasePower*, 3>& powers) {
  // Tier 1 lands in slot 0. For an actor that is not tiered the key ignores the tier, so all three
  // slots get the same result.
  for (int32_t tier = 1; tier <= 3; ++tier) powers[static_cast<size_t>(tier - 1)] = Get(actor, tier, level, false);
}

void BasePowerLookup::Keep(const RefActorBasePower* row, const RefActor& actor, int32_t tier, int32_t rarity,
                           int32_t level, bool challenge_mode, bool custom) {
  row_ = row;
  actor_ = &actor;
  tier_ = tier;
  rarity_ = rarity;
  level_ = level;
  challenge_ = challenge_mode;
  custom_ = custom;
}

const RefActorBasePower* BasePowerLookup::Get(const RefActor& actor, int32_t tier, int32_t level,
                                              bool challenge_mode) {
  // Rarity 0 is a filler, since the actor's own rarity applies here; the custom flag keeps this
  // request apart from a GetCustom call with rarity 0. The level is compared as passed, so 0 and 1
  // count as different requests though they lead to the same row.
  if (Holds(actor, tier, 0, level, challenge_mode, false)) return row_;
  const RefActorBasePower* row = RefActorBasePower::Get(actor, tier, level, challenge_mode);
  Keep(row, actor, tier, 0, level, challenge_mode, false);
  return row;
}

const RefActorBasePower* BasePowerLookup::GetCustom(const RefActor& actor, int32_t tier, int32_t rarity,
                                                    int32_t level, bool challenge_mode) {
  if (Holds(actor, tier, rarity, level, challenge_mode, true)) return row_;
  const RefActorBasePower* row = RefActorBasePower::GetCustom(actor, tier, rarity, level, challenge_mode);
  Keep(row, actor, tier, rarity, level, challenge_mode, true);
  return row;
}
