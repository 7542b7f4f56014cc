/*
 * Declares the row types that challenge-mode sync fills and the manager that owns them. Single
 * rows sit behind a shared pointer that is null until data arrives, and multi-row kinds sit in
 * insertion-ordered maps looked up by slot id. The accessors return references into the manager,
 * so they follow later updates, and revision() lets a reader notice a change without comparing
 * rows.
 */
#pragma once
// The player's challenge-mode state ("/user/challengemode"): the mode row,
// the card-draft steps, the accumulated play-time rewards, and the score
// information of the last finished challenge match.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <tsl/ordered_map.h>

#include "userdata/sync/UserDataBase.h"

// A forward declaration is enough, since Update takes the node by reference.
class SyncData;

struct UserChallengeMode : SyncRecord<UserChallengeMode> {
  int32_t mode_status = 0;
  // The slot_id of the current draft step. getCurrentGivenActorList looks it up in the slot map,
  // and the answer is none while that row has not arrived.
  int32_t slot_progress = 0;
  int32_t cur_season_year = 0;
  int32_t cur_season_seq = 0;
  int32_t remain_prev_season_reward = 0;
  int32_t season_free_ticket = 0;
  int32_t cur_season_acc_play_time = 0;
  static constexpr std::string_view msgpack_name = "UserChallengeMode";
  // The strings are the names used in the data, so a member may be renamed freely but its string
  // may not, and a new member needs a line here to take part.
  static void MsgPackFields(auto& f) {
    f("mode_status", &UserChallengeMode::mode_status);
    f("slot_progress", &UserChallengeMode::slot_progress);
    f("cur_season_year", &UserChallengeMode::cur_season_year);
    f("cur_season_seq", &UserChallengeMode::cur_season_seq);
    f("remain_prev_season_reward", &UserChallengeMode::remain_prev_season_reward);
    f("season_free_ticket", &UserChallengeMode::season_free_ticket);
    f("cur_season_acc_play_time", &UserChallengeMode::cur_season_acc_play_time);
  }
};
SYNC_RECORD_EXTERN(UserChallengeMode);

struct UserChallengeModeSlot : SyncRecord<UserChallengeModeSlot, MultiRowDataBase> {
  int32_t slot_id = 0;
  int32_t selected_actor_id = 0;
  // Up to five offered actor ids of 11 bits each, the first lowest.
  int64_t given_actors_id = 0;
  static constexpr std::string_view msgpack_name = "UserChallengeModeSlot";
  static void MsgPackFields(auto& f) {
    f("slot_id", &UserChallengeModeSlot::slot_id);
    f("selected_actor_id", &UserChallengeModeSlot::selected_actor_id);
    f("given_actors_id", &UserChallengeModeSlot::given_actors_id);
  }
  // Gives the multi-row base the id that tells this table's rows apart.
  int32_t GetSlotId() const override { return slot_id; }
};
MULTI_ROW_RECORD_EXTERN(UserChallengeModeSlot);

struct UserChallengeModeAccTimeReward : SyncRecord<UserChallengeModeAccTimeReward, MultiRowDataBase> {
  int32_t slot_id = 0;
  int32_t season_acc_play_time = 0;
  static constexpr std::string_view msgpack_name = "UserChallengeModeAccTimeReward";
  static void MsgPackFields(auto& f) {
    f("slot_id", &UserChallengeModeAccTimeReward::slot_id);
    f("season_acc_play_time", &UserChallengeModeAccTimeReward::season_acc_play_time);
  }
  int32_t GetSlotId() const override { return slot_id; }
  // Only a negative time means empty: -1 is empty, while 0, which is also the default, is not.
  bool isEmpty() const { return season_acc_play_time < 0; }
};
MULTI_ROW_RECORD_EXTERN(UserChallengeModeAccTimeReward);

struct UserChallengeModeScore : SyncRecord<UserChallengeModeScore> {
  int32_t hero_ref_id = 0;
  int32_t cur_season_highest_score = 0;
  int32_t all_season_play_cnt = 0;
  int32_t all_season_highest_score = 0;
  static constexpr std::string_view msgpack_name = "UserChallengeModeScore";
  static void MsgPackFields(auto& f) {
    f("hero_ref_id", &UserChallengeModeScore::hero_ref_id);
    f("cur_season_highest_score", &UserChallengeModeScore::cur_season_highest_score);
    f("all_season_play_cnt", &UserChallengeModeScore::all_season_play_cnt);
    f("all_season_highest_score", &UserChallengeModeScore::all_season_highest_score);
  }
};
SYNC_RECORD_EXTERN(UserChallengeModeScore);

struct UserChallengeModeRecord : SyncRecord<UserChallengeModeRecord> {
  int32_t hero_ref_id = 0;
  int32_t prev_season_highest_score = 0;
  static constexpr std::string_view msgpack_name = "UserChallengeModeRecord";
  static void MsgPackFields(auto& f) {
    f("hero_ref_id", &UserChallengeModeRecord::hero_ref_id);
    f("prev_season_highest_score", &UserChallengeModeRecord::prev_season_highest_score);
  }
};
SYNC_RECORD_EXTERN(UserChallengeModeRecord);

// The score of the last finished challenge match; one object for the run.
struct ChallengeModeScoreInfo {
  // Null from Clear until a score arrives, either through the score sync path or through
  // SetScoreInfo, so readers must test it.
  std::shared_ptr<UserChallengeModeScore> score_info;
  // Given to Clear by the caller, so the earlier best can still be read once the new score row is
  // in.
  int32_t pre_high_score = 0;
  // -1 stands for no rank received.
  int32_t updated_rank = -1;

  // Has to come before the new match's score and rank are set, because it wipes both.
  void Clear(int32_t previous_high_score) {
    score_info.reset();
    pre_high_score = previous_high_score;
    updated_rank = -1;
  }
  // Takes shared ownership and copies nothing, so later changes to the caller's object show here
  // too.
  void SetScoreInfo(std::shared_ptr<UserChallengeModeScore> score) { score_info = std::move(score); }
  void SetRankInfo(int32_t rank) { updated_rank = rank; }
};

class ChallengeModeDataManager {
 public:
  // Drops the rows and sets the revision back to 0, but leaves match_end_score_info as it is.
  void Reset();
  void Update(const std::string& base_path, const SyncData& node);
  // Compare it for being different, not for being greater: after a Reset the number is lower than
  // one remembered earlier.
  int32_t revision() const { return revision_; }
  const tsl::ordered_map<int32_t, std::shared_ptr<UserChallengeModeAccTimeReward>>& dic_acc_time_reward() const {
    return acc_time_reward_map_;
  }
  // The map is const but its rows are not, and a change made through a row pointer does not raise
  // the revision. The Update methods do.
  const tsl::ordered_map<int32_t, std::shared_ptr<UserChallengeModeSlot>>& SlotMap() const { return slot_map_; }
  // Null before the first mode row and after Reset. Copy the pointer to keep the row alive past a
  // Reset, since the reference only shows what the manager holds now.
  const std::shared_ptr<UserChallengeMode>& ChallengeModeData() const { return challenge_mode_data_; }

  // The offered actors of a draft step; none without the step's row.
  std::optional<std::vector<int32_t>> getGivenActorList(int32_t slot_id) const;
  // The current step's; none before the mode row arrived.
  std::optional<std::vector<int32_t>> getCurrentGivenActorList() const;
  // Adds the step's row or updates the one present, and raises the revision either way.
  void UpdateCallengeModeSlot(const std::shared_ptr<UserChallengeModeSlot>& row);
  // The first row given becomes the manager's own object, while later ones are only read into it.
  void UpdateChallengeMode(const std::shared_ptr<UserChallengeMode>& row);

  // Kept across logins: the match end clears and fills it.
  ChallengeModeScoreInfo match_end_score_info;

 private:
  tsl::ordered_map<int32_t, std::shared_ptr<UserChallengeModeAccTimeReward>> acc_time_reward_map_;
  // Keyed by slot_id, which is what slot_progress of the mode row refers to.
  tsl::ordered_map<int32_t, std::shared_ptr<UserChallengeModeSlot>> slot_map_;
  std::shared_ptr<UserChallengeMode> challenge_mode_data_;
  int32_t revision_ = 0;
};
