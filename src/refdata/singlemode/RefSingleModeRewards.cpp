/*
 * Describes the reward table and packs league, stage and level into one row key.
 */
#include "refdata/singlemode/RefSingleModeRewards.h"

const RecordType& RefSingleModeRewards::Type() {
  using Self = RefSingleModeRewards;
  static const RecordType type = RecordType::Of<Self>("RefSingleModeRewards", {
      RECORD_FIELD(league_id),
      RECORD_FIELD(stage_id),
      RECORD_FIELD(level_id),
      RECORD_FIELD(reward_type_0),
      RECORD_FIELD(reward_id_0),
      RECORD_FIELD(reward_amount_0),
      RECORD_FIELD(reward_type_1),
      RECORD_FIELD(reward_id_1),
      RECORD_FIELD(reward_amount_1),
  });
  return type;
}

int32_t RefSingleModeRewards::MakeKey(int32_t league_id, int32_t stage_id, int32_t level_id) {
  // League 2, stage 3, level 4 gives 200000 + 300 + 40 = 200340. A level of 10 would run into the
  // next stage's keys.
  return WrapKey(int64_t{stage_id} * 100 + int64_t{league_id} * 100000 + int64_t{level_id} * 10);
}
