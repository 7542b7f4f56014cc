#pragma once
// An obstacle rectangle of cells on a map (map 0: on every map), with the
// flags the territory grid copies to its cells and the sight test reads.

#include <cstdint>

#include "foundation/RecordType.h"
#include "refdata/RefDataItem.h"

class RefMatchObstacle : public RefDataItem {
 public:
  int32_t map_id = 0;
  int32_t id = 0;
  int32_t begin_x = 0;
  int32_t begin_y = 0;
  int32_t end_x = 0;
  int32_t end_y = 0;
  int32_t layer = 0;
  int32_t layer2 = 0;
  bool incline = false;
  bool can_step = false;
  bool can_construct = false;
  bool can_see = false;

  static const RecordType& Type();
  int32_t GetKey() const override { return KeyAdd(id, KeyMul(map_id, 100)); }
  // Puts every obstacle on its map (or on every map), in table order; an
  // obstacle of a missing map is left out.
  void PostLink_Static() override;
};
