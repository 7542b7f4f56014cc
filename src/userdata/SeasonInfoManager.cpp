/*
 * Keeps one record per season type, merging each list of rows into the map and answering lookups
 * from it.
 */
#include "userdata/SeasonInfoManager.h"

void SeasonInfoManager::Update(const std::vector<std::shared_ptr<SeasonInfoForClient>>& rows) {
  for (const auto& row : rows) {
    if (!row || !row->season_seq) continue;
    auto it = season_info_map_.find(row->season_seq->type);
    if (it == season_info_map_.end()) {
      season_info_map_.emplace(row->season_seq->type, row);
    } else {
      // Writing into the held record lets whoever got it from get() see the new season without
      // asking again.
      it.value()->season_seq = row->season_seq;
      it.value()->remain_tick = row->remain_tick;
    }
  }
}

std::shared_ptr<SeasonInfoForClient> SeasonInfoManager::get(int32_t season_type) const {
  auto it = season_info_map_.find(season_type);
  return it == season_info_map_.end() ? nullptr : it->second;
}
