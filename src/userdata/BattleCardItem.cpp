/*
 * Answers questions about a card from its reference row, fetched anew on each call with the
 * current challenge mode, so a change of mode shows at once. Without a row, time and cost are 0
 * and both kind tests false.
 */
#include "userdata/BattleCardItem.h"

#include "refdata/RefActor.h"

const RefActor* BattleCardItem::ref_data() const {
  bool challenge = challenge_mode_query_ != nullptr && challenge_mode_query_();
  return RefActor::GetActor(ref_id, challenge);
}

float BattleCardItem::unlock_time() const {
  const RefActor* row = ref_data();
  return row != nullptr ? row->unlock_time : 0.0f;
}

int32_t BattleCardItem::unlock_cost() const {
  const RefActor* row = ref_data();
  return row != nullptr ? row->unlock_cost : 0;
}

bool BattleCardItem::is_building() const {
  const RefActor* row = ref_data();
  return row != nullptr && row->type == 1;
}

bool BattleCardItem::is_hero() const {
  const RefActor* row = ref_data();
  return row != nullptr && row->type == 3;
}
