/*
 * Describes the milestone row, with its three reward slots laid out as numbered columns, and keys
 * it by league points.
 */
#include "refdata/league/RefMilestoneByLeague.h"

const RecordType& RefMilestoneByLeague::Type() {
  using Self = RefMilestoneByLeague;
  static const RecordType type = RecordType::Of<Self>("RefMilestoneByLeague", {
      RECORD_FIELD(league_point),
      RECORD_FIELD(reset_by_season),
      RECORD_FIELD(reward_type_0),
      RECORD_FIELD(reward_ref_id_0),
      RECORD_FIELD(reward_amount_0),
      RECORD_FIELD(reward_type_1),
      RECORD_FIELD(reward_ref_id_1),
      RECORD_FIELD(reward_amount_1),
      RECORD_FIELD(reward_type_2),
      RECORD_FIELD(reward_ref_id_2),
      RECORD_FIELD(reward_amount_2),
  });
  return type;
}

// The point value is itself the key, so two milestones at the same points share one key even when
// reset_by_season differs.
int32_t RefMilestoneByLeague::GetKey() const { return league_point; }
