#pragma once
// Trophies ("/user/trophy"): the player's count and claimed steps per
// trophy, its rank, and the display state derived from the reference steps
// (1 claimable, 2 in progress, 3 all claimed).

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <tsl/ordered_map.h>

#include "userdata/sync/UserDataBase.h"

class RefTrophy;
class SyncData;

struct UserTrophy : SyncRecord<UserTrophy, MultiRowDataBase> {
  int32_t trophy_type = 0;
  int32_t ref_id = 0;
  int32_t count = 0;
  int32_t trophy_count = 0;
  static constexpr std::string_view msgpack_name = "UserTrophy";
  static void MsgPackFields(auto& f) {
    f("trophy_type", &UserTrophy::trophy_type);
    f("ref_id", &UserTrophy::ref_id);
    f("count", &UserTrophy::count);
    f("trophy_count", &UserTrophy::trophy_count);
  }
  static int32_t makeKey(int32_t trophy_type, int32_t ref_id) { return ref_id + trophy_type * 10000; }
  int32_t GetSlotId() const override { return makeKey(trophy_type, ref_id); }
  int32_t getKey() const { return GetSlotId(); }

  // The next step, or the last one once all are claimed; null for a trophy
  // the reference data does not know.
  const RefTrophy* ref_trophy() const;
  // False without a step row.
  bool is_completed() const;
  int32_t TrophyID() const { return id_; }
  void SetTrophyID(int32_t id) { id_ = id; }
  uint8_t CurState() const { return cur_state_; }
  // Recomputes once per record revision. Without a step row the trophy
  // reads as step 0: all claimed at a count of 0 claimed, else in progress.
  void UpdateState();

 private:
  int32_t id_ = 0;
  uint8_t cur_state_ = 0;
  int32_t state_revision_ = -1;
};

struct UserTrophyRank : SyncRecord<UserTrophyRank, MultiRowDataBase> {
  int32_t trophy_type = 0;
  int32_t ref_id = 0;
  int32_t rank = 0;
  static constexpr std::string_view msgpack_name = "UserTrophyRank";
  static void MsgPackFields(auto& f) {
    f("trophy_type", &UserTrophyRank::trophy_type);
    f("ref_id", &UserTrophyRank::ref_id);
    f("rank", &UserTrophyRank::rank);
  }
  int32_t GetSlotId() const override { return UserTrophy::makeKey(trophy_type, ref_id); }
  int32_t getKey() const { return GetSlotId(); }
};

class TrophyDataManager {
 public:
  void Reset();
  void Update(const std::string& base_path, const SyncData& node);
  // Ignored for a trophy without a next step row; revision + 1.
  void Update(const std::shared_ptr<UserTrophy>& row);
  // Each row, then revision + 1 once more.
  void Update(const std::vector<std::shared_ptr<UserTrophy>>& rows);
  // The revision stays.
  void Update(const std::shared_ptr<UserTrophyRank>& row);
  int32_t revision() const { return revision_; }
  const tsl::ordered_map<int32_t, std::shared_ptr<UserTrophy>>& TrophyMap() const { return trophy_map_; }
  const tsl::ordered_map<int32_t, std::shared_ptr<UserTrophyRank>>& TrophyRankMap() const { return rank_map_; }

 private:
  tsl::ordered_map<int32_t, std::shared_ptr<UserTrophy>> trophy_map_;
  tsl::ordered_map<int32_t, std::shared_ptr<UserTrophyRank>> rank_map_;
  int32_t revision_ = 0;
};
