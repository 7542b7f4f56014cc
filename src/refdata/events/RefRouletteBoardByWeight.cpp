/*
 * Describes the board row and finds a board by its spin and board ids.
 */
#include "refdata/events/RefRouletteBoardByWeight.h"

#include "refdata/RefRows.h"

const RecordType& RefRouletteBoardByWeight::Type() {
  using Self = RefRouletteBoardByWeight;
  static const RecordType type = RecordType::Of<Self>("RefRouletteBoardByWeight", {
      RECORD_FIELD(key),
      RECORD_FIELD(roulette_id),
      RECORD_FIELD(board_id),
      RECORD_FIELD(board_weight),
      RECORD_FIELD(board_rarity),
  });
  return type;
}

RefRouletteBoardByWeight* RefRouletteBoardByWeight::getBoard(int32_t roulette_id, int32_t board_id) {
  // The row key is a separate column, so the two ids don't form a key to look up; the rows are
  // searched for the first one matching both.
  return RefRows::FindFirst<RefRouletteBoardByWeight>([&](const RefRouletteBoardByWeight& row) {
    return row.roulette_id == roulette_id && row.board_id == board_id;
  });
}
