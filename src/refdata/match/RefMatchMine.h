#pragma once
// A mine placement on a map cell.

#include <cstdint>

#include "foundation/RecordType.h"
#include "refdata/RefDataItem.h"

class RefMatchMine : public RefDataItem {
 public:
  int32_t map_id = 0;
  int32_t x = 0;
  int32_t y = 0;
  int32_t type = 0;
  float param1 = 0.0f;
  float param2 = 0.0f;

  static const RecordType& Type();
  int32_t GetKey() const override { return KeyAdd(KeyAdd(KeyMul(map_id, 10000), KeyMul(y, 100)), x); }
  // Puts every mine on its map, in table order; a mine of a missing map
  // fails the load.
  void PostLink_Static() override;
};
