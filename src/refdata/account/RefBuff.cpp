/*
 * Builds the column records of three buff tables, one for each row class. Each record is a
 * function-local static, so later calls return the same object.
 */
#include "refdata/account/RefBuff.h"

const RecordType& RefBuff::Type() {
  using Self = RefBuff;
  // The language makes this initialization run once even when first calls come from several
  // threads at the same time.
  static const RecordType type = RecordType::Of<Self>("RefBuff", {
      RECORD_FIELD(id),   RECORD_FIELD(type), RECORD_FIELD(activate),
      RECORD_FIELD(role), RECORD_FIELD(role_period_duration_time_minutes),
      RECORD_FIELD(role_semi_permanent_group_id),
  });
  return type;
}

const RecordType& RefBuff_MatchRewardBonus::Type() {
  using Self = RefBuff_MatchRewardBonus;
  static const RecordType type = RecordType::Of<Self>("RefBuff_MatchRewardBonus", {
      RECORD_FIELD(id),
      RECORD_FIELD(ranked_gold_bonus_win),
      RECORD_FIELD(casual_gold_bonus_win),
      RECORD_FIELD(team3v3_gold_bonus_win),
  });
  return type;
}

// A table of its own, keyed by its own id column.
const RecordType& RefBuff_PreventLeagueDegrade::Type() {
  using Self = RefBuff_PreventLeagueDegrade;
  static const RecordType type = RecordType::Of<Self>("RefBuff_PreventLeagueDegrade", {
      RECORD_FIELD(id),
      RECORD_FIELD(ranked_prevent_league),
  });
  return type;
}
