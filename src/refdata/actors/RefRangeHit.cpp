/*
 * Groups the range hit rows by type into ordered ring lists after loading, and serves those lists
 * to callers. PostLink_Static must have run before GetRangeHit can find a normal list.
 */
#include "refdata/actors/RefRangeHit.h"

#include <algorithm>

#include "engine/log/Log.h"
#include "refdata/challenge/RefChallengeRangeHit.h"
#include "refdata/RefRows.h"

const RecordType& RefRangeHit::Type() {
  static const RecordType type = RecordType::Of<RefRangeHit>("RefRangeHit", Fields<RefRangeHit>());
  return type;
}

void RefRangeHit::BuildRingMap(const std::vector<const RefRangeHit*>& rows, RingMap& map) {
  // Destroys the old lists, so a list pointer obtained from this map earlier must not be used
  // after a rebuild.
  map.clear();
  for (const RefRangeHit* row : rows) map[row->type].push_back(row);
  for (auto& [type, rings] : map) {
    // Stable, so rows with the same sub_index keep the order they arrived in.
    std::stable_sort(rings.begin(), rings.end(),
                     [](const RefRangeHit* a, const RefRangeHit* b) { return a->sub_index < b->sub_index; });
  }
}

void RefRangeHit::PostLink_Static() {
  std::vector<const RefRangeHit*> rows;
  _ring_rows.clear();
  RefRows::ForEachShared<RefRangeHit>([&rows](std::shared_ptr<RefRangeHit> row) {
    // The raw pointer is taken before the move below empties `row`; the shared pointer in
    // _ring_rows then keeps it valid.
    rows.push_back(row.get());
    _ring_rows.push_back(std::move(row));
  });
  BuildRingMap(rows, range_map);
}

const std::vector<const RefRangeHit*>* RefRangeHit::GetRangeHit(int32_t type, bool challenge_mode) {
  if (type == 0) type = 1;
  if (challenge_mode) {
    if (const auto* rings = RefChallengeRangeHit::GetRangeHit(type)) return rings;
    engine::LogWarning("Use Challenge Data : RangeHit null!null!null!null!null! type : {}", type);
  }
  auto it = range_map.find(type);
  if (it == range_map.end()) {
    engine::LogError("can't find range hit : {}", type);
    return nullptr;
  }
  return &it->second;
}
