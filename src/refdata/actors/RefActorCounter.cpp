/*
 * Describes the eleven columns of a counter row, with the actor id as key, for code that handles
 * records generically.
 */
#include "refdata/actors/RefActorCounter.h"

const RecordType& RefActorCounter::Type() {
  using Self = RefActorCounter;
  // A function-local static, so the description is built once, on the first call, and shared
  // afterwards.
  static const RecordType type = RecordType::Of<Self>("RefActorCounter", {
      RECORD_FIELD(actor_ref_id),
      RECORD_FIELD(effective_actor_ref_id1),
      RECORD_FIELD(effective_actor_ref_id2),
      RECORD_FIELD(effective_actor_ref_id3),
      RECORD_FIELD(effective_actor_ref_id4),
      RECORD_FIELD(effective_actor_ref_id5),
      RECORD_FIELD(ineffective_actor_ref_id1),
      RECORD_FIELD(ineffective_actor_ref_id2),
      RECORD_FIELD(ineffective_actor_ref_id3),
      RECORD_FIELD(ineffective_actor_ref_id4),
      RECORD_FIELD(ineffective_actor_ref_id5),
  });
  return type;
}
