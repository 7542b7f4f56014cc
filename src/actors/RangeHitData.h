#pragma once
// One victim of an area hit: how far inside the area it stands (distance over
// the area's radius) and the share of the damage it takes.

#include "foundation/maths/IntFloat.h"

class BaseActor;

struct RangeHitData {
  BaseActor* actor = nullptr;
  IntFloat distance_ratio;
  IntFloat damage_ratio;

  RangeHitData() = default;
  RangeHitData(BaseActor* actor_, IntFloat distance_ratio_, IntFloat damage_ratio_)
      : actor(actor_), distance_ratio(distance_ratio_), damage_ratio(damage_ratio_) {}
};

// Nearest first. Callers sort with a stable sort, so equal ratios keep the
// order in which the victims were found: every client then agrees.
struct CompareRangeHitData {
  // -1 when a is nearer the centre, 1 when farther, 0 when equal.
  static int Compare(const RangeHitData& a, const RangeHitData& b) {
    if (a.distance_ratio < b.distance_ratio) return -1;
    return a.distance_ratio > b.distance_ratio ? 1 : 0;
  }
  bool operator()(const RangeHitData& a, const RangeHitData& b) const { return Compare(a, b) < 0; }
  // The one shared instance.
  static const CompareRangeHitData compare;
};
inline const CompareRangeHitData CompareRangeHitData::compare{};
