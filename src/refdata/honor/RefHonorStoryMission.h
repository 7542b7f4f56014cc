/*
 * Declares a story mission row identified by no and hero together. Its ref_id is plain data and
 * takes no part in the key, so a ref_id alone is not enough for a lookup by key.
 */
#pragma once
// A mission of a hero's story.

#include <cstdint>

#include "foundation/RecordType.h"
#include "refdata/RefDataItem.h"

class RefHonorStoryMission : public RefDataItem {
 public:
  int32_t ref_id = 0;
  int32_t no = 0;
  int32_t hero_ref_id = 0;
  int32_t type = 0;
  int32_t cond1 = 0;
  int32_t cond2 = 0;
  int32_t cond3 = 0;
  int32_t target_count = 0;
  int32_t chapter = 0;
  int32_t sub_step_display_known = 0;
  int32_t interview_seq = 0;

  static const RecordType& Type();
  int32_t GetKey() const override { return MakeKey(no, hero_ref_id); }

  // hero id + no x 10000 + 10000.
  static int32_t MakeKey(int32_t no, int32_t hero_ref_id);
};
