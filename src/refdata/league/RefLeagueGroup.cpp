/*
 * Describes a league group row of two columns and keys it by id.
 */
#include "refdata/league/RefLeagueGroup.h"

const RecordType& RefLeagueGroup::Type() {
  using Self = RefLeagueGroup;
  static const RecordType type = RecordType::Of<Self>("RefLeagueGroup", {
      RECORD_FIELD(id),
      RECORD_FIELD(view_season_remain_time),
  });
  return type;
}

int32_t RefLeagueGroup::GetKey() const { return id; }
