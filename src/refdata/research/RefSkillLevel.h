#pragma once
// One level of a research skill.

#include <cstdint>

#include "foundation/RecordType.h"
#include "refdata/RefDataItem.h"

class RefSkillLevel : public RefDataItem {
 public:
  int32_t id = 0;
  int32_t level = 0;
  int32_t league_point = 0;
  int32_t skill_point = 0;
  float value = 0.0f;
  bool relative = false;

  static const RecordType& Type();
  int32_t GetKey() const override { return makeKey(id, level); }

  // level + id x 100.
  static int32_t makeKey(int32_t id, int32_t level);
};
