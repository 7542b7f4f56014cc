#pragma once
// Which actors a card is strong and weak against (card information and the
// computer opponent read them).

#include <cstdint>

#include "foundation/RecordType.h"
#include "refdata/RefDataItem.h"

class RefActorCounter : public RefDataItem {
 public:
  int32_t actor_ref_id = 0;
  int32_t effective_actor_ref_id1 = 0;
  int32_t effective_actor_ref_id2 = 0;
  int32_t effective_actor_ref_id3 = 0;
  int32_t effective_actor_ref_id4 = 0;
  int32_t effective_actor_ref_id5 = 0;
  int32_t ineffective_actor_ref_id1 = 0;
  int32_t ineffective_actor_ref_id2 = 0;
  int32_t ineffective_actor_ref_id3 = 0;
  int32_t ineffective_actor_ref_id4 = 0;
  int32_t ineffective_actor_ref_id5 = 0;

  static const RecordType& Type();
  int32_t GetKey() const override { return actor_ref_id; }
};
