/*
 * Describes the wave table and groups its rows by stage level. PostLink_Static files the rows
 * unsorted under MakeWaveListKey, and GetWaveList builds the same key, then sorts the list it
 * finds before handing it out. The lists live in one shared static state, which also holds a share
 * in each filed row.
 */
#include "refdata/singlemode/RefSingleModeWave.h"

#include <algorithm>
#include <map>
#include <memory>
#include <utility>

#include "refdata/RefRows.h"

const RecordType& RefSingleModeWave::Type() {
  using Self = RefSingleModeWave;
  static const RecordType type = RecordType::Of<Self>("RefSingleModeWave", {
      RECORD_FIELD(league_id),
      RECORD_FIELD(stage_id),
      RECORD_FIELD(level_id),
      RECORD_FIELD(wave),
      RECORD_FIELD(sub_wave),
      RECORD_FIELD(gain_mana),
      RECORD_FIELD(time),
      RECORD_FIELD(card1),
      RECORD_FIELD(count1),
      RECORD_FIELD(card2),
      RECORD_FIELD(count2),
      RECORD_FIELD(card3),
      RECORD_FIELD(count3),
      RECORD_FIELD(card4),
      RECORD_FIELD(count4),
      RECORD_FIELD(card5),
      RECORD_FIELD(count5),
      RECORD_FIELD(card6),
      RECORD_FIELD(count6),
  });
  return type;
}

int32_t RefSingleModeWave::MakeKey(int32_t league_id, int32_t stage_id, int32_t level_id, int32_t wave,
                                   int32_t sub_wave) {
  // League 1, stage 2, level 3, wave 4, sub-wave 5 gives 102030405. Each part is widened before it
  // is multiplied, so the sum is complete when WrapKey gets it.
  return WrapKey(int64_t{league_id} * 100000000 + int64_t{stage_id} * 1000000 + int64_t{level_id} * 10000 +
                 int64_t{wave} * 100 + int64_t{sub_wave});
}

int32_t RefSingleModeWave::MakeWaveListKey(int32_t league_id, int32_t stage_id, int32_t level_id) {
  // For league 1, stage 2, level 3 this is 102030000.
  return MakeKey(league_id, stage_id, level_id, 0, 0);
}

namespace {
struct WaveLists {
  std::map<int32_t, std::vector<RefSingleModeWave*>> dic_wave_list;
  // Keeps the filed rows alive should a later load replace the table with
  // an empty one, which leaves the lists as they were.
  std::vector<std::shared_ptr<RefSingleModeWave>> owners;
};

WaveLists& state() {
  static WaveLists lists;
  return lists;
}
}  // namespace

void RefSingleModeWave::PostLink_Static() {
  WaveLists next;
  RefRows::ForEachShared<RefSingleModeWave>([&](std::shared_ptr<RefSingleModeWave> row) {
    next.dic_wave_list[MakeWaveListKey(row->league_id, row->stage_id, row->level_id)].push_back(row.get());
    // The raw pointer is filed before this move, which leaves `row` empty.
    next.owners.push_back(std::move(row));
  });
  // The new lists are built aside and replace the old ones in one step; list pointers handed out
  // earlier end here.
  state() = std::move(next);
}

const std::vector<RefSingleModeWave*>* RefSingleModeWave::GetWaveList(int32_t league_id, int32_t stage_id,
                                                                      int32_t level_id) {
  auto& lists = state().dic_wave_list;
  auto it = lists.find(MakeWaveListKey(league_id, stage_id, level_id));
  if (it == lists.end()) return nullptr;
  // Sorting again changes nothing once the list is in order. Rows equal in wave and sub-wave keep
  // their table order.
  std::stable_sort(it->second.begin(), it->second.end(), [](const RefSingleModeWave* a, const RefSingleModeWave* b) {
    return a->wave != b->wave ? a->wave < b->wave : a->sub_wave < b->sub_wave;
  });
  return &it->second;
}
