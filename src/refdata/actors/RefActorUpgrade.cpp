/*
 * Describes the upgrade rows and finds one by rarity and level, checking that table and key exist
 * before fetching.
 */
#include "refdata/actors/RefActorUpgrade.h"

#include "refdata/RefDataManager.h"

const RecordType& RefActorUpgrade::Type() {
  using Self = RefActorUpgrade;
  static const RecordType type = RecordType::Of<Self>("RefActorUpgrade", {
      RECORD_FIELD(rarity),
      RECORD_FIELD(level),
      RECORD_FIELD(card_cost),
      RECORD_FIELD(gold_cost),
      RECORD_FIELD(castle_exp),
  });
  return type;
}

const RefActorUpgrade* RefActorUpgrade::Get(int32_t rarity, int32_t level) {
  // Rarity takes the last digit: rarity 3 at level 12 gives 123, so rarities must stay below 10.
  int32_t key = MakeKey(rarity, level);
  if (!RefDataManager::ContainsRefData<RefActorUpgrade>() || !RefDataManager::ContainsRefData<RefActorUpgrade>(key)) {
    return nullptr;
  }
  return RefDataManager::GetRefData<RefActorUpgrade>(key);
}
