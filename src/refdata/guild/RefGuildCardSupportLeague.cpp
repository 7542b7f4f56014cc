/*
 * Describes a league's card-support row, which has one request and one response column for each of
 * five rarities, and picks the response column for a given rarity.
 */
#include "refdata/guild/RefGuildCardSupportLeague.h"

const RecordType& RefGuildCardSupportLeague::Type() {
  using Self = RefGuildCardSupportLeague;
  static const RecordType type = RecordType::Of<Self>("RefGuildCardSupportLeague", {
      RECORD_FIELD(league_id),
      RECORD_FIELD(normal_request),
      RECORD_FIELD(rare_request),
      RECORD_FIELD(unique_request),
      RECORD_FIELD(legend_request),
      RECORD_FIELD(hero_request),
      RECORD_FIELD(normal_response),
      RECORD_FIELD(rare_response),
      RECORD_FIELD(unique_response),
      RECORD_FIELD(legend_response),
      RECORD_FIELD(hero_response),
      RECORD_FIELD(daily_max_response),
  });
  return type;
}

int32_t RefGuildCardSupportLeague::GetRarityResponse(int32_t rarity) const {
  // The numbers follow the column order, so 4 is legend and 5 is hero.
  switch (rarity) {
    case 1: return normal_response;
    case 2: return rare_response;
    case 3: return unique_response;
    case 4: return legend_response;
    case 5: return hero_response;
    // Rarity 0 or 6 ends here, and the caller can't tell that from a column holding 100.
    default: return 100;
  }
}
