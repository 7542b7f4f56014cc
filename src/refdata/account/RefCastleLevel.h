#pragma once
// The experience an account needs for each castle level.

#include <cstdint>
#include <memory>
#include <vector>

#include "foundation/RecordType.h"
#include "refdata/RefDataItem.h"

class RefCastleLevel : public RefDataItem {
 public:
  int32_t level = 0;
  int32_t exp = 0;

  static const RecordType& Type();
  int32_t GetKey() const override { return level; }
  // Rebuilds `level_list`.
  void PostLink_Static() override;

  // Every row in table order.
  static inline std::vector<const RefCastleLevel*> level_list;

 private:
  // Keeps the listed rows alive should a later load bring this table empty.
  static inline std::vector<std::shared_ptr<const RefCastleLevel>> _level_rows;
};
