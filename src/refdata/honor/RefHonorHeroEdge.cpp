/*
 * Describes a hero frame row and keys it by level, so frames are told apart by level and not by
 * win_count.
 */
#include "refdata/honor/RefHonorHeroEdge.h"

const RecordType& RefHonorHeroEdge::Type() {
  using Self = RefHonorHeroEdge;
  static const RecordType type = RecordType::Of<Self>("RefHonorHeroEdge", {
      RECORD_FIELD(level),
      RECORD_FIELD(win_count),
      RECORD_FIELD(icon),
  });
  return type;
}

int32_t RefHonorHeroEdge::GetKey() const { return level; }
