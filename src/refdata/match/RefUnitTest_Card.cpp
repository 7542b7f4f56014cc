/*
 * Describes a one-column row whose actor id is also its key, so rows naming the same actor share a
 * key.
 */
#include "refdata/match/RefUnitTest_Card.h"

const RecordType& RefUnitTest_Card::Type() {
  using Self = RefUnitTest_Card;
  static const RecordType type = RecordType::Of<Self>("RefUnitTest_Card", {
      RECORD_FIELD(actor_id),
  });
  return type;
}

int32_t RefUnitTest_Card::GetKey() const { return actor_id; }
