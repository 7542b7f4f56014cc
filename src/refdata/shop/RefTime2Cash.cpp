#include "refdata/shop/RefTime2Cash.h"

#include "refdata/RefNumbers.h"
#include "refdata/RefRows.h"

const RecordType& RefTime2Cash::Type() {
  using Self = RefTime2Cash;
  static const RecordType type = RecordType::Of<Self>("RefTime2Cash", {
      RECORD_FIELD(key),
      RECORD_FIELD(minute),
      RECORD_FIELD(cost),
      RECORD_FIELD(base_cost),
  });
  return type;
}

int32_t RefTime2Cash::CalcCost(int32_t /*minutes*/) { return 1; }

int32_t RefTime2Cash::CalcCost(double ratio) {
  if (ratio > 1.0) ratio = 1.0;
  const RefTime2Cash* lower = nullptr;
  const RefTime2Cash* upper = nullptr;
  const RefTime2Cash* last = nullptr;
  RefRows::ForEach<RefTime2Cash>([&](const RefTime2Cash& point) {
    if (point.minute <= ratio) lower = &point;
    if (upper == nullptr && point.minute >= ratio) upper = &point;
    last = &point;
  });
  if (upper == nullptr) upper = last;
  if (upper == nullptr) return 0;
  const double a = lower == nullptr ? 0.0 : lower->minute;
  const float width = upper->minute - static_cast<float>(a);
  // A point hit exactly (or a curve that stops below the ratio) leaves a
  // segment of no width: 0/0 in the line's formula. The price is then the
  // top of the segment the point ends, where the line arrives from below.
  const double share = width > 0.0f ? (ratio - a) / static_cast<double>(width) : 1.0;
  const double price = share * upper->cost + upper->base_cost;
  return RefNumbers::CeilToInt32(static_cast<float>(price));
}
