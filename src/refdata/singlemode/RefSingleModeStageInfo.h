#pragma once
// One stage of the single mode: map, start mana and a fixed deck of ten cards.

#include <cstdint>

#include "foundation/RecordType.h"
#include "refdata/RefDataItem.h"

class RefSingleModeStageInfo : public RefDataItem {
 public:
  int32_t league_id = 0;
  int32_t stage_id = 0;
  int32_t map_id = 0;
  int32_t start_mana = 0;
  int32_t spell_cooltime = 0;
  int32_t deck1 = 0;
  int32_t deck2 = 0;
  int32_t deck3 = 0;
  int32_t deck4 = 0;
  int32_t deck5 = 0;
  int32_t deck6 = 0;
  int32_t deck7 = 0;
  int32_t deck8 = 0;
  int32_t deck9 = 0;
  int32_t deck10 = 0;

  static const RecordType& Type();
  int32_t GetKey() const override { return MakeKey(league_id, stage_id); }

  // stage x 100 + league x 100000.
  static int32_t MakeKey(int32_t league_id, int32_t stage_id);
};
