/*
 * Declares an item row with an id, a type, an icon and five numbers this class gives no meaning
 * to.
 */
#pragma once
// An item definition.

#include <cstdint>
#include <string>

#include "foundation/RecordType.h"
#include "refdata/RefDataItem.h"

class RefItem : public RefDataItem {
 public:
  int32_t id = 0;
  int32_t type = 0;
  std::string icon;
  // As floats, these hold whole numbers exactly only up to 16777216.
  float param1 = 0.0f;
  float param2 = 0.0f;
  float param3 = 0.0f;
  float param4 = 0.0f;
  float param5 = 0.0f;

  static const RecordType& Type();
  int32_t GetKey() const override;
};
