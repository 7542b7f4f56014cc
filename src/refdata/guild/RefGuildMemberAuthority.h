#pragma once
// Whether members of a guild grade hold one right.

#include <cstdint>

#include "foundation/RecordType.h"
#include "refdata/RefDataItem.h"

class RefGuildMemberAuthority : public RefDataItem {
 public:
  int32_t grade = 0;
  int32_t authority_id = 0;
  bool authority = false;

  static const RecordType& Type();
  int32_t GetKey() const override { return MakeKey(grade, authority_id); }

  // authority id + grade x 100000.
  static int32_t MakeKey(int32_t grade, int32_t authority_id);
};
