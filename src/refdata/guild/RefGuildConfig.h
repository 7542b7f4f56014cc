#pragma once
// A guild configuration value under the 31-hash of its key text.

#include <cstdint>
#include <string_view>

#include "foundation/RecordType.h"
#include "refdata/RefDataItem.h"

class RefGuildConfig : public RefDataItem {
 public:
  int32_t id = 0;
  float value = 0.0f;

  static const RecordType& Type();
  int32_t GetKey() const override { return id; }

  // The value under the 31-hash of the key text.
  static float GetValue(std::string_view key);
  // The value under the key; 0 and a warning when there is none.
  static float GetValue(int32_t key);
};
