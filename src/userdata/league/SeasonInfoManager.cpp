/*
 * Merges season data into two maps: current seasons by type, and season-end profiles by player and
 * slot. Both merges update an entry already held in place, so code that keeps its shared pointer
 * sees the new values.
 */
#include "userdata/league/SeasonInfoManager.h"

#include "userdata/sync/SyncHandler.h"

void SeasonInfoManager::Update(const std::vector<std::shared_ptr<SeasonInfoForClient>>& rows) {
  for (const auto& row : rows) {
    // Tested first because the type inside season_seq is the map key.
    if (!row || !row->season_seq) continue;
    auto it = season_info_map_.find(row->season_seq->type);
    if (it == season_info_map_.end()) {
      season_info_map_.emplace(row->season_seq->type, row);
    } else {
      // Only the contents change; the held object stays the same.
      it.value()->season_seq = row->season_seq;
      it.value()->remain_tick = row->remain_tick;
    }
  }
}

std::shared_ptr<SeasonInfoForClient> SeasonInfoManager::get(int32_t season_type) const {
  auto it = season_info_map_.find(season_type);
  return it == season_info_map_.end() ? nullptr : it->second;
}

void SeasonInfoManager::Update(const std::string& base_path, const SyncData& node) {
  static constexpr PlainWalkTexts texts{"unknown season sync_data element!! : ", "can't find season sync_data!! : "};
  PlainSyncWalk(
      base_path, node, texts,
      [this](const std::string& path, const nlohmann::json& table) {
        if (path != "/user/season/profile") return false;
        UpdateUserSeasonProfile(table);
        return true;
      },
      revision_);
}

void SeasonInfoManager::UpdateUserSeasonProfile(const nlohmann::json& table) {
  for (auto& row : UpdateInfo::GetUpdateData<UserSeasonProfile>(table)) {
    // The first row for a player creates that player's inner map.
    auto& of_user = profiles_[row->user_id];
    auto it = of_user.find(row->slot_id);
    if (it != of_user.end()) {
      it.value()->Update(static_cast<const UserDataBase&>(*row));
    } else {
      // A new slot takes over the parsed row itself, without a copy.
      of_user.emplace(row->slot_id, std::move(row));
    }
  }
}
