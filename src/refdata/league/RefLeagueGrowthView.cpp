/*
 * Describes the growth-view row to the record system and derives its key from two columns.
 */
#include "refdata/league/RefLeagueGrowthView.h"

const RecordType& RefLeagueGrowthView::Type() {
  using Self = RefLeagueGrowthView;
  static const RecordType type = RecordType::Of<Self>("RefLeagueGrowthView", {
      RECORD_FIELD(view_type),
      RECORD_FIELD(view_sequence),
      RECORD_FIELD(league_ref_id),
      RECORD_FIELD(param1),
      RECORD_FIELD(param2),
      RECORD_FIELD(param3),
      RECORD_FIELD(param4),
      RECORD_FIELD(param5),
      RECORD_FIELD(param6),
      RECORD_FIELD(param7),
      RECORD_FIELD(param8),
  });
  return type;
}

int32_t RefLeagueGrowthView::makeKey(int32_t view_type, int32_t league_ref_id) {
  // The sum is built in 64 bits before WrapKey narrows it, so the multiplication cannot overflow;
  // view type 2 with league 15 gives 2015.
  return WrapKey(int64_t{league_ref_id} + int64_t{view_type} * 1000);
}
