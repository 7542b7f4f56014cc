/*
 * Describes one right of a guild grade and packs grade and right into one key.
 */
#include "refdata/guild/RefGuildMemberAuthority.h"

const RecordType& RefGuildMemberAuthority::Type() {
  using Self = RefGuildMemberAuthority;
  static const RecordType type = RecordType::Of<Self>("RefGuildMemberAuthority", {
      RECORD_FIELD(grade),
      RECORD_FIELD(authority_id),
      RECORD_FIELD(authority),
  });
  return type;
}

int32_t RefGuildMemberAuthority::MakeKey(int32_t grade, int32_t authority_id) {
  // Grade 3 with right 12 gives 300012; right ids from 100000 up would run into the next grade.
  return WrapKey(int64_t{authority_id} + int64_t{grade} * 100000);
}
