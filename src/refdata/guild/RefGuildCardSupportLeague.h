#pragma once
// Card-support limits of guild members in one league.

#include <cstdint>

#include "foundation/RecordType.h"
#include "refdata/RefDataItem.h"

class RefGuildCardSupportLeague : public RefDataItem {
 public:
  int32_t league_id = 0;
  int32_t normal_request = 0;
  int32_t rare_request = 0;
  int32_t unique_request = 0;
  int32_t legend_request = 0;
  int32_t hero_request = 0;
  int32_t normal_response = 0;
  int32_t rare_response = 0;
  int32_t unique_response = 0;
  int32_t legend_response = 0;
  int32_t hero_response = 0;
  int32_t daily_max_response = 0;

  static const RecordType& Type();
  int32_t GetKey() const override { return league_id; }

  // The response limit of a card rarity 1..5; 100 for any other rarity.
  int32_t GetRarityResponse(int32_t rarity) const;
};
