/*
 * Describes the league-map row and, at post-link, hands the row to the league it names.
 */
#include "refdata/league/RefLeagueMap.h"

#include "refdata/league/RefLeague.h"
#include "refdata/RefRows.h"

const RecordType& RefLeagueMap::Type() {
  using Self = RefLeagueMap;
  static const RecordType type = RecordType::Of<Self>("RefLeagueMap", {
      RECORD_FIELD(league_id),
      RECORD_FIELD(map_id),
  });
  return type;
}

void RefLeagueMap::PostLink() {
  // The league is given a plain pointer to this row, not a share in its ownership.
  if (RefLeague* league = RefRows::Probe<RefLeague>(league_id)) league->addLeagueMap(this);
}
