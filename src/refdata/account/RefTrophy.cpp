/*
 * Finds the step of an achievement that a given count has reached. PostLink_Static groups the
 * table's rows by achievement key, then by step count, and GetTrophy searches that index. The
 * index is shared by all callers and is empty until the first link.
 */
#include "refdata/account/RefTrophy.h"

#include <memory>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "foundation/LogSink.h"
#include "refdata/RefRows.h"

const RecordType& RefTrophy::Type() {
  using Self = RefTrophy;
  static const RecordType type = RecordType::Of<Self>("RefTrophy", {
      RECORD_FIELD(id),
      RECORD_FIELD(trophy_type),
      RECORD_FIELD(trophy_ref_id),
      RECORD_FIELD(trophy_count),
      RECORD_FIELD(require_count),
      RECORD_FIELD(reward_type),
      RECORD_FIELD(reward_id),
      RECORD_FIELD(reward_value),
      RECORD_FIELD(google_id),
  });
  return type;
}

namespace {
// The map holds plain pointers into the rows that owners keeps alive, so the two must be replaced
// together.
struct TrophyIndex {
  RefTrophy::TypeMap map;
  // Keeps the indexed rows alive should a later load replace the table with
  // an empty one, which leaves the index as it was.
  std::vector<std::shared_ptr<RefTrophy>> owners;
};

TrophyIndex& state() {
  static TrophyIndex index;
  return index;
}

RefTrophy::TypeMap& index() { return state().map; }
}  // namespace

// Type 2 with ref id 35 gives 20035. Keys stay distinct only for ref ids from 0 to 9999: type 1
// with 10005 and type 2 with 5 both give 20005. The sum is made in 64 bits, so it can't overflow
// before WrapKey narrows it.
int32_t RefTrophy::makeKey(int32_t trophy_type, int32_t trophy_ref_id) {
  return WrapKey(int64_t{trophy_ref_id} + int64_t{trophy_type} * 10000);
}

// Builds the new index aside and puts it in place at the end, which drops the old rows. Pointers
// taken from the old index are then no longer kept alive by it.
void RefTrophy::PostLink_Static() {
  TrophyIndex next;
  RefRows::ForEachShared<RefTrophy>([&](std::shared_ptr<RefTrophy> row) {
    // When two rows share an achievement and a count, emplace keeps the first in table order.
    next.map[row->GetUserdataKey()].emplace(row->trophy_count, row.get());
    next.owners.push_back(std::move(row));
  });
  state() = std::move(next);
}

const RefTrophy::TypeMap& RefTrophy::type_map() { return index(); }

RefTrophy* RefTrophy::GetTrophy(int32_t trophy_type, int32_t trophy_ref_id, int32_t count) {
  const auto steps = index().find(makeKey(trophy_type, trophy_ref_id));
  if (steps == index().end()) {
    LogSink::Warning(fmt::format("can't find trophy sub dic : {0},{1}", trophy_type, trophy_ref_id));
    return nullptr;
  }
  // The exact count, else the largest step count below it down to 0.
  auto reached = steps->second.upper_bound(count);
  // With steps 10, 50 and 100, a count of 60 makes upper_bound stop at 100, and one step back
  // gives 50. A count of 5 stops at the beginning, so no step is reached.
  if (reached != steps->second.begin()) {
    --reached;
    // A step with a negative count is returned only for that exact count: a step at -1 doesn't
    // answer a count of 5.
    if (reached->first == count || reached->first >= 0) return reached->second;
  }
  LogSink::Warning(
      fmt::format("can't find ref trophy : type:{0} ref_id:{1} count:{2}", trophy_type, trophy_ref_id, count));
  return nullptr;
}
