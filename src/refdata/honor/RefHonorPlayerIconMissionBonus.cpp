/*
 * Describes a bonus reward row. It is identified by its own key column because several bonuses can
 * carry the ref_id of one mission.
 */
#include "refdata/honor/RefHonorPlayerIconMissionBonus.h"

const RecordType& RefHonorPlayerIconMissionBonus::Type() {
  using Self = RefHonorPlayerIconMissionBonus;
  static const RecordType type = RecordType::Of<Self>("RefHonorPlayerIconMissionBonus", {
      RECORD_FIELD(key),
      RECORD_FIELD(ref_id),
      RECORD_FIELD(show_sequence),
      RECORD_FIELD(reward_type),
      RECORD_FIELD(reward_ref_id),
      RECORD_FIELD(reward_amount),
  });
  return type;
}

int32_t RefHonorPlayerIconMissionBonus::GetKey() const { return key; }
