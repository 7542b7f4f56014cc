#pragma once
// The player's single-player progress ("/user/singlemode"): which levels of
// which stage of which league are cleared, and the accumulated-clear
// rewards. The clear tree is derived from the rows' `stages` text and
// rebuilt on the first query after a change.

#include <cstdint>
#include <optional>
#include <memory>
#include <string>
#include <string_view>

#include <tsl/ordered_map.h>

#include "userdata/sync/UserDataBase.h"

class SyncData;

struct UserSingleMode : SyncRecord<UserSingleMode, MultiRowDataBase> {
  int32_t league_id = 0;
  // {"<stage id>": [clear flag per level, in level order], ...}
  std::string stages;
  static constexpr std::string_view msgpack_name = "UserSingleMode";
  static void MsgPackFields(auto& f) {
    f("league_id", &UserSingleMode::league_id);
    f("stages", &UserSingleMode::stages);
  }
  int32_t GetSlotId() const override { return league_id; }
};

struct UserSingleModeAccReward : SyncRecord<UserSingleModeAccReward, MultiRowDataBase> {
  int32_t acc_point = 0;
  bool paid = false;
  int32_t reward_type = 0;
  int32_t reward_ref_id = 0;
  int32_t reward_amount = 0;
  static constexpr std::string_view msgpack_name = "UserSingleModeAccReward";
  static void MsgPackFields(auto& f) {
    f("acc_point", &UserSingleModeAccReward::acc_point);
    f("paid", &UserSingleModeAccReward::paid);
    f("reward_type", &UserSingleModeAccReward::reward_type);
    f("reward_ref_id", &UserSingleModeAccReward::reward_ref_id);
    f("reward_amount", &UserSingleModeAccReward::reward_amount);
  }
  int32_t GetSlotId() const override { return acc_point; }
};

class SingleModeDataManager {
 public:
  // level id -> cleared, stage id -> levels, league id -> stages.
  using StageTree = tsl::ordered_map<int32_t, tsl::ordered_map<int32_t, bool>>;
  using Tree = tsl::ordered_map<int32_t, StageTree>;

  void Reset();
  void Update(const std::string& base_path, const SyncData& node);
  int32_t revision() const { return revision_; }
  const tsl::ordered_map<int32_t, std::shared_ptr<UserSingleMode>>& SingleModeMap() const { return single_mode_map_; }
  const Tree& SingleModeTreeMap();
  const tsl::ordered_map<int32_t, std::shared_ptr<UserSingleModeAccReward>>& SingleModeAccRewardMap() const {
    return acc_reward_map_;
  }
  // Direct forms: update the held row of the same slot or add it.
  void UpdateSingleMode(const std::shared_ptr<UserSingleMode>& row);
  void UpdateSingleModeAccReward(const std::shared_ptr<UserSingleModeAccReward>& row);

  // Whether the state is known, and in `clear` whether it is cleared. Stage
  // 0 is the one before the first (cleared); stage -1 asks for the level
  // across the normal stages (ids up to 99).
  bool GetSinlgeModeState(int32_t league_id, int32_t stage_id, int32_t level_id, bool& clear);
  void GetSinlgeModeClearCount(int32_t& clear_count, int32_t& all_star_count);
  bool IsGetAll_AccReward() const;
  void ShowSingleModeTreeMap();

 private:
  void RebuildTree();
  // False (logged) when the row's stages do not read: its league is left
  // out, so its levels read as not cleared.
  bool InsertSingleModeToTree(const UserSingleMode& row);
  void LookUpConfig();

  tsl::ordered_map<int32_t, std::shared_ptr<UserSingleMode>> single_mode_map_;
  Tree tree_;
  tsl::ordered_map<int32_t, std::shared_ptr<UserSingleModeAccReward>> acc_reward_map_;
  int32_t revision_ = 0;
  int32_t tree_revision_ = 0;
  // The configuration rows' values; none while a row is missing.
  std::optional<int32_t> normal_begin_level_, special_begin_level_, special_begin_id_;
};
