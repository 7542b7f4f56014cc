#pragma once
// Challenge damage rings: the columns of RefRangeHit, copied into RefRangeHit
// rows grouped by ring set.

#include <cstdint>
#include <memory>
#include <vector>

#include "refdata/actors/RefRangeHit.h"

class RefChallengeRangeHit : public RefDataItem, public RefRangeHitColumns {
 public:
  static const RecordType& Type();
  int32_t GetKey() const override { return KeyAdd(sub_index, KeyMul(type, 10)); }
  void PostLink_Static() override { PrepareMap(); }

  // Rebuilds `range_map` from copies of every challenge ring row.
  static void PrepareMap();
  // A copy of the ring row; null for a null row.
  static std::unique_ptr<RefRangeHit> MakeRangeHit(const RefChallengeRangeHit* row);
  // The rings of `type` (0 counts as 1), building the map first when empty;
  // null when the set has none.
  static const std::vector<const RefRangeHit*>* GetRangeHit(int32_t type);
  static void ClearMakeData();

  static inline RefRangeHit::RingMap range_map;

 private:
  static inline std::vector<std::unique_ptr<RefRangeHit>> _made;
};
