/*
 * Describes the stage table and packs league and stage into one row key.
 */
#include "refdata/singlemode/RefSingleModeStageInfo.h"

const RecordType& RefSingleModeStageInfo::Type() {
  using Self = RefSingleModeStageInfo;
  static const RecordType type = RecordType::Of<Self>("RefSingleModeStageInfo", {
      RECORD_FIELD(league_id),
      RECORD_FIELD(stage_id),
      RECORD_FIELD(map_id),
      RECORD_FIELD(start_mana),
      RECORD_FIELD(spell_cooltime),
      RECORD_FIELD(deck1),
      RECORD_FIELD(deck2),
      RECORD_FIELD(deck3),
      RECORD_FIELD(deck4),
      RECORD_FIELD(deck5),
      RECORD_FIELD(deck6),
      RECORD_FIELD(deck7),
      RECORD_FIELD(deck8),
      RECORD_FIELD(deck9),
      RECORD_FIELD(deck10),
  });
  return type;
}

int32_t RefSingleModeStageInfo::MakeKey(int32_t league_id, int32_t stage_id) {
  // League 2, stage 3 gives 200300, the same number as the reward key of that stage's level 0.
  // Stage ids must stay below 1000, or they run into the next league's keys.
  return WrapKey(int64_t{stage_id} * 100 + int64_t{league_id} * 100000);
}
