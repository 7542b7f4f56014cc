/*
 * Looks the card's actor row up again on each call, passing along whether a challenge match is
 * running, and falls back to a zero time or cost when there is no row.
 */
#include "match/BattleCardItem.h"

#include "match/MatchManager.h"
#include "refdata/RefActor.h"

const RefActor* BattleCardItem::ref_data() const {
  return RefActor::GetActor(ref_id, MatchManager::isChallengeMode());
}

float BattleCardItem::unlock_time() const {
  const RefActor* row = ref_data();
  return row != nullptr ? row->unlock_time : 0.0f;
}

int32_t BattleCardItem::unlock_cost() const {
  const RefActor* row = ref_data();
  return row != nullptr ? row->unlock_cost : 0;
}
