#pragma once
// The concentric damage rings of area attacks: per ring set, each ring's
// distance ratio and damage ratio.

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "foundation/maths/IntFloat.h"
#include "foundation/RecordType.h"
#include "refdata/RefDataItem.h"

// The columns, shared with the challenge copy (RefChallengeRangeHit).
struct RefRangeHitColumns {
  int32_t type = 0;
  int32_t sub_index = 0;
  IntFloat range_ratio;
  IntFloat damage_ratio;

  template <class Self>
  static std::vector<FieldInfo> Fields() {
    return {
        RECORD_FIELD(type),
        RECORD_FIELD(sub_index),
        RECORD_FIELD(range_ratio),
        RECORD_FIELD(damage_ratio),
    };
  }
};

class RefRangeHit : public RefDataItem, public RefRangeHitColumns {
 public:
  using RingMap = std::map<int32_t, std::vector<const RefRangeHit*>>;

  static const RecordType& Type();
  int32_t GetKey() const override { return KeyAdd(sub_index, KeyMul(type, 10)); }
  // Rebuilds `range_map`.
  void PostLink_Static() override;

  // The rings of ring set `type` (0 counts as 1) by ascending ring number;
  // the shared list itself, which callers must not change. Challenge rings
  // first in challenge mode.
  static const std::vector<const RefRangeHit*>* GetRangeHit(int32_t type, bool challenge_mode);

  // Appends every row to the list of its set, then orders each list.
  static void BuildRingMap(const std::vector<const RefRangeHit*>& rows, RingMap& map);

  static inline RingMap range_map;

 private:
  // Keeps the rows of `range_map` alive should a later load bring this
  // table empty.
  static inline std::vector<std::shared_ptr<const RefRangeHit>> _ring_rows;
};
