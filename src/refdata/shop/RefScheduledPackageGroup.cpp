/*
 * Describes a package group row once and keys it by id, so groups may share a
 * schedule_content_type or view_sequence.
 */
#include "refdata/shop/RefScheduledPackageGroup.h"

const RecordType& RefScheduledPackageGroup::Type() {
  using Self = RefScheduledPackageGroup;
  static const RecordType type = RecordType::Of<Self>("RefScheduledPackageGroup", {
      RECORD_FIELD(id),
      RECORD_FIELD(schedule_content_type),
      RECORD_FIELD(purchase_limit),
      RECORD_FIELD(view_sequence),
  });
  return type;
}

int32_t RefScheduledPackageGroup::GetKey() const { return id; }
