/*
 * Holds one group row under its id, with a purchase_limit separate from the one in
 * RefScheduledPackage.
 */
#pragma once
// A group of scheduled packages.

#include <cstdint>

#include "foundation/RecordType.h"
#include "refdata/RefDataItem.h"

class RefScheduledPackageGroup : public RefDataItem {
 public:
  int32_t id = 0;
  int32_t schedule_content_type = 0;
  int32_t purchase_limit = 0;
  int32_t view_sequence = 0;

  static const RecordType& Type();
  int32_t GetKey() const override;
};
