/*
 * Copies challenge ring rows into RefRangeHit objects and groups pointers to them by ring set. The
 * copies in _made own what range_map points at, so the two are rebuilt and cleared together. A
 * lookup on an empty map triggers the build, which also serves the first call after ClearMakeData.
 */
#include "refdata/challenge/RefChallengeRangeHit.h"

#include "refdata/RefRows.h"

const RecordType& RefChallengeRangeHit::Type() {
  static const RecordType type =
      RecordType::Of<RefChallengeRangeHit>("RefChallengeRangeHit", Fields<RefChallengeRangeHit>());
  return type;
}

std::unique_ptr<RefRangeHit> RefChallengeRangeHit::MakeRangeHit(const RefChallengeRangeHit* row) {
  if (row == nullptr) return nullptr;
  auto copy = std::make_unique<RefRangeHit>();
  static_cast<RefRangeHitColumns&>(*copy) = static_cast<const RefRangeHitColumns&>(*row);
  return copy;
}

void RefChallengeRangeHit::PrepareMap() {
  range_map.clear();
  _made.clear();
  std::vector<const RefRangeHit*> rows;
  RefRows::ForEach<RefChallengeRangeHit>([&rows](const RefChallengeRangeHit& row) {
    auto copy = MakeRangeHit(&row);
    if (copy == nullptr) return;
    copy->PostLink();
    // Taken before the move; the object's address stays the same when _made grows.
    rows.push_back(copy.get());
    _made.push_back(std::move(copy));
  });
  RefRangeHit::BuildRingMap(rows, range_map);
}

const std::vector<const RefRangeHit*>* RefChallengeRangeHit::GetRangeHit(int32_t type) {
  if (range_map.empty()) PrepareMap();
  if (type == 0) type = 1;
  auto it = range_map.find(type);
  return it == range_map.end() ? nullptr : &it->second;
}

void RefChallengeRangeHit::ClearMakeData() {
  range_map.clear();
  _made.clear();
}
