/*
 * Describes the columns of the stage count table, whose rows are keyed by the league id alone.
 */
#include "refdata/singlemode/RefSingleModeLeagueInfo.h"

const RecordType& RefSingleModeLeagueInfo::Type() {
  using Self = RefSingleModeLeagueInfo;
  static const RecordType type = RecordType::Of<Self>("RefSingleModeLeagueInfo", {
      RECORD_FIELD(league_id),
      RECORD_FIELD(stages),
      RECORD_FIELD(special_stages),
  });
  return type;
}

int32_t RefSingleModeLeagueInfo::GetKey() const { return league_id; }
