/*
 * Describes the hero skill rows and finds one by id, type and tier, trying challenge rows first
 * and then the normal table.
 */
#include "refdata/actors/RefHeroSkill.h"

#include "refdata/challenge/RefChallengeHeroSkill.h"
#include "refdata/RefDataManager.h"

const RecordType& RefHeroSkill::Type() {
  static const RecordType type = RecordType::Of<RefHeroSkill>("RefHeroSkill", Fields<RefHeroSkill>());
  return type;
}

const RefHeroSkill* RefHeroSkill::GetData(int32_t id, int32_t type, int32_t tier, bool challenge_mode) {
  if (challenge_mode) {
    if (const RefHeroSkill* row = RefChallengeHeroSkill::GetData(id, type, tier)) return row;
  }
  // Hero 42, type 2, tier 3 gives 42 + 20000 + 300000 = 320042, so types must stay below 10.
  int32_t key = MakeKey(id, type, tier);
  if (!RefDataManager::ContainsRefData<RefHeroSkill>() || !RefDataManager::ContainsRefData<RefHeroSkill>(key)) {
    return nullptr;
  }
  return RefDataManager::GetRefData<RefHeroSkill>(key);
}
