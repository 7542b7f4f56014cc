/*
 * Holds the display parameters for one pairing of view type and league, and that pair forms the
 * key.
 */
#pragma once
// How a league's growth is shown.

#include <cstdint>

#include "foundation/RecordType.h"
#include "refdata/RefDataItem.h"

class RefLeagueGrowthView : public RefDataItem {
 public:
  int32_t view_type = 0;
  // Not part of the key, so two rows that differ only in their sequence share one key.
  int32_t view_sequence = 0;
  int32_t league_ref_id = 0;
  float param1 = 0.0f;
  float param2 = 0.0f;
  float param3 = 0.0f;
  float param4 = 0.0f;
  float param5 = 0.0f;
  float param6 = 0.0f;
  float param7 = 0.0f;
  float param8 = 0.0f;

  static const RecordType& Type();
  int32_t GetKey() const override { return makeKey(view_type, league_ref_id); }

  // league + view type x 1000.
  static int32_t makeKey(int32_t view_type, int32_t league_ref_id);
};
