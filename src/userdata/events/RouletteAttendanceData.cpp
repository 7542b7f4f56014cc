/*
 * Sorts synced tables by path into the roulette and attendance row maps, and restarts the rows'
 * timers on request. Each Update gives PlainSyncWalk a callback that merges a table whose path it
 * knows and returns false for one it does not. The counter is not raised in the callback; it goes
 * to the walk as the last argument.
 */
#include "userdata/events/RouletteAttendanceData.h"

#include "userdata/sync/SyncHandler.h"

// The merge sets the due times of the rows the table carried (each row's
// own applied step); the rows it did not carry keep theirs.

void RouletteManager::Update(const std::string& base_path, const SyncData& node) {
  static constexpr PlainWalkTexts texts{"unknown roulette sync_data element!! : ", "can't find roulette sync_data!! : "};
  PlainSyncWalk(
      base_path, node, texts,
      [this](const std::string& path, const nlohmann::json& table) {
        // Paths are compared whole, so "/user/roulette/slot" does not fall into this branch.
        if (path == "/user/roulette") {
          MultiRowDataBase::UpdateDictionary(roulette_map_, table);
        } else if (path == "/user/roulette/slot") {
          MultiRowDataBase::UpdateDictionary(slot_map_, table);
        } else {
          return false;
        }
        return true;
      },
      revision_);
}

void RouletteManager::RefreshRouletteTimeValue() {
  // Starts the wait over from the stored count: a row that carried 600 ticks and is refreshed 100
  // ticks later becomes due 600 ticks from the refresh, not 500.
  for (const auto& [slot, row] : roulette_map_) row->UpdateRemainTime();
}

void AttendanceManager::Update(const std::string& base_path, const SyncData& node) {
  static constexpr PlainWalkTexts texts{"unknown attendance sync_data element!! : ",
                                        "can't find attendance sync_data!! : "};
  PlainSyncWalk(
      base_path, node, texts,
      [this](const std::string& path, const nlohmann::json& table) {
        if (path == "/user/attendance") {
          MultiRowDataBase::UpdateDictionary(attendance_map_, table);
        } else if (path == "/user/attendance/slot") {
          MultiRowDataBase::UpdateDictionary(slot_map_, table);
        } else if (path == "/user/attendance/mark") {
          MultiRowDataBase::UpdateDictionary(mark_map_, table);
        } else {
          return false;
        }
        return true;
      },
      revision_);
}

void AttendanceManager::UpdateNextRemainTime() {
  for (const auto& [id, row] : attendance_map_) row->UpdateNextRemainTime();
}
