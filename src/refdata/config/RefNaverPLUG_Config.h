#pragma once
// A configuration value of the community-forum widget.

#include <cstdint>

#include "foundation/RecordType.h"
#include "refdata/RefDataItem.h"

class RefNaverPLUG_Config : public RefDataItem {
 public:
  int32_t id = 0;
  int32_t value = 0;

  static const RecordType& Type();
  int32_t GetKey() const override;
};
