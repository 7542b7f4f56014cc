/*
 * Collects the schedule boundaries of one event kind from all its buff rows, turns them into
 * seconds from now and sorts them, since the rows do not come in time order.
 */
#include "app/LocalPushBuffTimes.h"

#include <algorithm>
#include <chrono>

#include "userdata/account/BuffSkinSkillData.h"

namespace LocalPushBuffTimes {

namespace {

// With a conversion at 12:00:00, a tick of 90500 and now at 12:01:00, 30.5 seconds remain and 30
// is stored. A boundary under a second ahead is stored as 0.
void AddAhead(const std::vector<int64_t>& ticks, Util::DateTime converted_at, Util::DateTime now,
              std::vector<int64_t>& seconds) {
  for (int64_t tick : ticks) {
    const Util::Ticks remain = converted_at + std::chrono::milliseconds(tick) - now;
    if (remain > Util::Ticks::zero()) seconds.push_back(std::chrono::duration_cast<std::chrono::seconds>(remain).count());
  }
}

}  // namespace

// An unknown kind gives an empty list. Equal times from different rows are all kept.
std::vector<int64_t> GetLocalPushTimeList(const UserData::BuffManager& buffs, Util::DateTime converted_at,
                                          Util::DateTime now, int32_t kind, int32_t edge) {
  std::vector<int64_t> seconds;
  if (kind == kKeyEvent) {
    for (const auto& [id, row] : buffs.dic_global_buff_unpack_key()) {
      if (row != nullptr) AddAhead(row->schedule_begin_time_ticks, converted_at, now, seconds);
    }
  } else if (kind == kCardPackEvent) {
    for (const auto& [id, row] : buffs.dic_global_buff_card_pack()) {
      if (row == nullptr) continue;
      AddAhead(edge == 1 ? row->schedule_end_time_ticks : row->schedule_begin_time_ticks, converted_at, now, seconds);
    }
  }
  std::sort(seconds.begin(), seconds.end());
  return seconds;
}

}  // namespace LocalPushBuffTimes
