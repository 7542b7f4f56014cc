/*
 * Describes the columns of a test-match row and its key.
 */
#include "refdata/match/RefUnitTest_Match.h"

const RecordType& RefUnitTest_Match::Type() {
  using Self = RefUnitTest_Match;
  static const RecordType type = RecordType::Of<Self>("RefUnitTest_Match", {
      RECORD_FIELD(id),
      RECORD_FIELD(time),
      RECORD_FIELD(tier),
      RECORD_FIELD(population),
      RECORD_FIELD(build_slot_count),
      RECORD_FIELD(mana_per_sec),
      RECORD_FIELD(mana_max),
  });
  return type;
}

// The key is id, not tier, so several rows may carry the same tier.
int32_t RefUnitTest_Match::GetKey() const { return id; }
