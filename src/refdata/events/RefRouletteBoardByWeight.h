#pragma once
// A board of a lucky spin with its draw weight.

#include <cstdint>

#include "foundation/RecordType.h"
#include "refdata/RefDataItem.h"

class RefRouletteBoardByWeight : public RefDataItem {
 public:
  int32_t key = 0;
  int32_t roulette_id = 0;
  int32_t board_id = 0;
  int32_t board_weight = 0;
  int32_t board_rarity = 0;

  static const RecordType& Type();
  int32_t GetKey() const override { return key; }

  static RefRouletteBoardByWeight* getBoard(int32_t roulette_id, int32_t board_id);
};
