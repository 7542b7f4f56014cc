/*
 * Describes a story mission row and builds its key from the mission's no and hero.
 */
#include "refdata/honor/RefHonorStoryMission.h"

const RecordType& RefHonorStoryMission::Type() {
  using Self = RefHonorStoryMission;
  static const RecordType type = RecordType::Of<Self>("RefHonorStoryMission", {
      RECORD_FIELD(ref_id),
      RECORD_FIELD(no),
      RECORD_FIELD(hero_ref_id),
      RECORD_FIELD(type),
      RECORD_FIELD(cond1),
      RECORD_FIELD(cond2),
      RECORD_FIELD(cond3),
      RECORD_FIELD(target_count),
      RECORD_FIELD(chapter),
      RECORD_FIELD(sub_step_display_known),
      RECORD_FIELD(interview_seq),
  });
  return type;
}

int32_t RefHonorStoryMission::MakeKey(int32_t no, int32_t hero_ref_id) {
  // No 2 of hero 105 gives 105 + 20000 + 10000 = 30105. Hero ids must stay below 10000, or two
  // missions could share a key.
  return WrapKey(int64_t{hero_ref_id} + int64_t{no} * 10000 + 10000);
}
