/*
 * Declares a small row whose fields stay zero until they are filled in.
 */
#pragma once
// A research skill.

#include <cstdint>

#include "foundation/RecordType.h"
#include "refdata/RefDataItem.h"

class RefSkill : public RefDataItem {
 public:
  int32_t id = 0;
  int32_t view_sequence = 0;

  static const RecordType& Type();
  int32_t GetKey() const override;
};
