/*
 * Describes the hero rows and finds one by id and tier, using the same key for the challenge table
 * and the normal one.
 */
#include "refdata/actors/RefHero.h"

#include "engine/log/Log.h"
#include "refdata/challenge/RefChallengeHero.h"
#include "refdata/RefDataManager.h"

const RecordType& RefHero::Type() {
  static const RecordType type = RecordType::Of<RefHero>("RefHero", Fields<RefHero>());
  return type;
}

const RefHero* RefHero::GetData(int32_t id, int32_t tier, bool challenge_mode) {
  int32_t key = MakeKey(id, tier);
  if (challenge_mode) {
    if (const RefHero* row = RefChallengeHero::GetHero(key)) return row;
    // A challenge miss is only logged; the search goes on in the normal table.
    engine::LogWarning("Use Challenge Data : Hero null!null!null!null!null!null! id : {0}, tier : {1}", id, tier);
  }
  return RefDataManager::GetRefData<RefHero>(key);
}
