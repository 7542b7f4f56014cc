/*
 * Sync records here hold server values as plain fields, and managers own the records and hand them
 * out through const accessors. MsgPackFields ties each field to its name in the data, and
 * multi-row records also supply the slot id that keys their map. Remaining times arrive relative
 * to now, so OnApplied turns them into fixed moments and later reads count down without new data.
 * Values that describe a change, such as the previous rank, are kept locally next to the synced
 * ones. The handler-based managers need a Reset before their first update, since that is where
 * they register their paths.
 */
#pragma once
// The player's competitive standing and what surrounds matches: the league
// row with its season, the rank (with the previous one for animations), the
// previous season's record, the penalty guard, the match reward timers and
// slots, per-hero win counts, the league milestone road and the 3v3 match
// schedule.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <tsl/ordered_map.h>

#include "refdata/IconData.h"
#include "userdata/sync/DueTime.h"
#include "userdata/SharedDataManager.h"
#include "userdata/sync/SyncHandler.h"
#include "userdata/sync/UserDataBase.h"

class PackageDataManager;
class RefLeague;

// One player's league row. The max fields are synced too, but UpdateLeagueID can raise the two
// point maxima locally ahead of the server.
struct UserLeague : SyncRecord<UserLeague> {
  int32_t cur_season_year = 0;
  int32_t cur_season_seq = 0;
  int32_t lose_gauge = 0;
  int32_t cur_point = 0;
  // Id of a RefLeague row. 0, the default, or any other id without a row makes the lookups below
  // fall back to their empty results.
  int32_t cur_league_ref_id = 0;
  int32_t cur_league_group_id = 0;
  int32_t cur_season_max_point = 0;
  int32_t cur_season_max_league_ref_id = 0;
  int32_t total_season_max_point = 0;
  int32_t total_season_max_league_ref_id = 0;
  int32_t remain_prev_season_reward = 0;

  static constexpr std::string_view msgpack_name = "UserLeague";
  // The visitor gets each name in the data together with its member pointer. A new synced field
  // needs a line here, and the string has to match the sender's name even if the member is
  // renamed.
  static void MsgPackFields(auto& f) {
    f("cur_season_year", &UserLeague::cur_season_year);
    f("cur_season_seq", &UserLeague::cur_season_seq);
    f("lose_gauge", &UserLeague::lose_gauge);
    f("cur_point", &UserLeague::cur_point);
    f("cur_league_ref_id", &UserLeague::cur_league_ref_id);
    f("cur_league_group_id", &UserLeague::cur_league_group_id);
    f("cur_season_max_point", &UserLeague::cur_season_max_point);
    f("cur_season_max_league_ref_id", &UserLeague::cur_season_max_league_ref_id);
    f("total_season_max_point", &UserLeague::total_season_max_point);
    f("total_season_max_league_ref_id", &UserLeague::total_season_max_league_ref_id);
    f("remain_prev_season_reward", &UserLeague::remain_prev_season_reward);
  }

  // Raises the season maxima to the current points; revision + 1.
  void UpdateLeagueID();
  // The league row of `cur_league_ref_id`, looked up at each read; null
  // without one (its id and group then read 0).
  const RefLeague* cur_ref_league() const;
  int32_t cur_league_id() const;
  // Can differ from cur_league_group_id, which is the value the server sent.
  int32_t cur_ref_league_group_id() const;
  // The current league's name and icon; empty and none without its row.
  std::string name() const;
  std::shared_ptr<const IconSprite> icon_sprite() const;
  // Gives the season maximum as if it were already raised, without changing the row: a maximum of
  // 1000 with 1200 current points reads 1200.
  int32_t cur_season_max_point_by_milestone() const { return std::max(cur_season_max_point, cur_point); }
};
SYNC_RECORD_EXTERN(UserLeague);

// The rank and the one before it. The previous rank is not in MsgPackFields, so it is purely local
// and survives a sync only because it is saved beforehand.
struct UserLeagueRank : SyncRecord<UserLeagueRank> {
  int32_t rank = 0;
  static constexpr std::string_view msgpack_name = "UserLeagueRank";
  static void MsgPackFields(auto& f) { f("rank", &UserLeagueRank::rank); }
  int32_t prev_rank() const { return prev_rank_; }
  void prev_rank(int32_t value) { prev_rank_ = value; }
  // Call this before new data is applied; called afterwards, it would make both ranks equal and
  // hide the change.
  void UpdatePrevRank() { prev_rank_ = rank; }

 private:
  int32_t prev_rank_ = 0;
};
SYNC_RECORD_EXTERN(UserLeagueRank);

// Results of the previous season plus the best rank over all seasons. Plain synced values with
// nothing derived from them.
struct UserLeagueRecord : SyncRecord<UserLeagueRecord> {
  int32_t prev_season_league_ref_id = 0;
  int32_t prev_season_max_point = 0;
  int32_t prev_season_max_league_ref_id = 0;
  int32_t prev_season_rank = 0;
  int32_t all_season_top_rank = 0;
  static constexpr std::string_view msgpack_name = "UserLeagueRecord";
  static void MsgPackFields(auto& f) {
    f("prev_season_league_ref_id", &UserLeagueRecord::prev_season_league_ref_id);
    f("prev_season_max_point", &UserLeagueRecord::prev_season_max_point);
    f("prev_season_max_league_ref_id", &UserLeagueRecord::prev_season_max_league_ref_id);
    f("prev_season_rank", &UserLeagueRecord::prev_season_rank);
    f("all_season_top_rank", &UserLeagueRecord::all_season_top_rank);
  }
};
SYNC_RECORD_EXTERN(UserLeagueRecord);

// Holds the time until the guard resets. The synced tick is relative to the moment the row is
// applied, so read reset_remain_time() for the current value, not the field.
struct UserLeaguePenaltyGuard : SyncRecord<UserLeaguePenaltyGuard> {
  int64_t next_reset_remain_time_tick = 0;
  static constexpr std::string_view msgpack_name = "UserLeaguePenaltyGuard";
  static void MsgPackFields(auto& f) {
    f("next_reset_remain_time_tick", &UserLeaguePenaltyGuard::next_reset_remain_time_tick);
  }
  void UpdateRemainTime() { reset_time_ = DueTime::FromNow(next_reset_remain_time_tick); }
  // Overridden so that the due time is renewed whenever a row is applied.
  void OnApplied() override { UpdateRemainTime(); }
  Util::Ticks reset_remain_time() const { return DueTime::Remain(reset_time_); }

 private:
  Util::DateTime reset_time_{};
};
SYNC_RECORD_EXTERN(UserLeaguePenaltyGuard);

// Owns the league row, rank, record and penalty guard, and hands the package subtree on. The
// accessors return null until the matching path has been received.
class LeagueDataManager : public SyncHandler {
 public:
  explicit LeagueDataManager(PackageDataManager& packages) : packages_(packages) {}
  // Keeps the league row, the record and the guard: a later login compares
  // its season with the earlier one.
  void Reset() override;
  const std::shared_ptr<UserLeague>& league() const { return league_base_; }
  const std::shared_ptr<UserLeagueRank>& rank() const { return league_rank_; }
  const std::shared_ptr<UserLeagueRecord>& record() const { return user_league_record_; }
  const std::shared_ptr<UserLeaguePenaltyGuard>& penalty_guard() const { return user_league_penalty_guard_; }

 protected:
  std::string_view class_name() const override { return "LeagueDataManager"; }

 private:
  void ApplyLeague(SyncParam& param);
  // Held by reference and not owned, so the package manager must outlive this object.
  PackageDataManager& packages_;
  // Kept over Reset because ApplyLeague compares its season with that of the next row.
  std::shared_ptr<UserLeague> league_base_;
  std::shared_ptr<UserLeagueRank> league_rank_;
  std::shared_ptr<UserLeagueRecord> user_league_record_;
  std::shared_ptr<UserLeaguePenaltyGuard> user_league_penalty_guard_;
};

// The countdown to the next reward refill. The tick is a snapshot from the server;
// RemainChargeTime() is the value that moves with the clock.
struct UserMatchReward : SyncRecord<UserMatchReward> {
  int64_t refill_reward_remain_tick = 0;
  static constexpr std::string_view msgpack_name = "UserMatchReward";
  static void MsgPackFields(auto& f) { f("refill_reward_remain_tick", &UserMatchReward::refill_reward_remain_tick); }
  // Calling this again later without new data would restart the full wait from that moment.
  void UpdateChargeTime() { next_charge_time_ = DueTime::FromNow(refill_reward_remain_tick); }
  void OnApplied() override { UpdateChargeTime(); }
  Util::Ticks RemainChargeTime() const { return DueTime::Remain(next_charge_time_); }
  // The part of the refill period ("key_refill_min") still to wait; 0 once
  // it is over.
  float RemainChargeTimeRatio() const;

 private:
  Util::DateTime next_charge_time_{};
};
SYNC_RECORD_EXTERN(UserMatchReward);

// Counts what was charged today and keeps the count before the last update, so that the gain can
// be shown.
struct UserMatchRewardKey : SyncRecord<UserMatchRewardKey> {
  int64_t daily_charged_tick = 0;
  int64_t next_reset_tick = 0;
  static constexpr std::string_view msgpack_name = "UserMatchRewardKey";
  static void MsgPackFields(auto& f) {
    f("daily_charged_tick", &UserMatchRewardKey::daily_charged_tick);
    f("next_reset_tick", &UserMatchRewardKey::next_reset_tick);
  }
  // The gain since the last UpdatePrevValue. If the daily count starts over, say from 500 to 0,
  // this reads -500, so it is not limited to positive values.
  int64_t reward_charged_tick() const { return daily_charged_tick - prev_daily_charged_tick_; }
  int64_t prev_daily_charged_tick() const { return prev_daily_charged_tick_; }
  // Run before a sync it sets the base for the gain; run after one it brings the gain to 0.
  // MatchRewardManager uses it both ways.
  void UpdatePrevValue() { prev_daily_charged_tick_ = daily_charged_tick; }
  void UpdateResetTime() { next_reset_time_ = DueTime::FromNow(next_reset_tick); }
  // Only the reset moment is renewed here. The previous count is left to the caller, because by
  // now the old value has been overwritten.
  void OnApplied() override { UpdateResetTime(); }
  Util::Ticks next_reset_remain_time() const { return DueTime::Remain(next_reset_time_); }

 private:
  int64_t prev_daily_charged_tick_ = 0;
  Util::DateTime next_reset_time_{};
};
SYNC_RECORD_EXTERN(UserMatchRewardKey);

// One reward slot: the reward as type, reference id and value, and its payment in the same three
// parts.
struct UserMatchRewardSlot : SyncRecord<UserMatchRewardSlot, MultiRowDataBase> {
  int32_t slot_id = 0;
  int32_t league_ref_id = 0;
  int32_t reward_type = 0;
  int32_t reward_ref_id = 0;
  int32_t reward_value = 0;
  int32_t payment_type = 0;
  int32_t payment_ref_id = 0;
  int32_t payment_value = 0;
  static constexpr std::string_view msgpack_name = "UserMatchRewardSlot";
  static void MsgPackFields(auto& f) {
    f("slot_id", &UserMatchRewardSlot::slot_id);
    f("league_ref_id", &UserMatchRewardSlot::league_ref_id);
    f("reward_type", &UserMatchRewardSlot::reward_type);
    f("reward_ref_id", &UserMatchRewardSlot::reward_ref_id);
    f("reward_value", &UserMatchRewardSlot::reward_value);
    f("payment_type", &UserMatchRewardSlot::payment_type);
    f("payment_ref_id", &UserMatchRewardSlot::payment_ref_id);
    f("payment_value", &UserMatchRewardSlot::payment_value);
  }
  // The server's own slot number is the key, so a row sent again for the same slot lands on the
  // same map entry.
  int32_t GetSlotId() const override { return slot_id; }
};
MULTI_ROW_RECORD_EXTERN(UserMatchRewardSlot);

// Wins and losses of one hero in one match type. The data has no slot id, so the key is made from
// the two ids.
struct UserMatchLogHero : SyncRecord<UserMatchLogHero, MultiRowDataBase> {
  int32_t hero_id = 0;
  int32_t match_type = 0;
  int32_t wins = 0;
  int32_t lose = 0;
  static constexpr std::string_view msgpack_name = "UserMatchLogHero";
  static void MsgPackFields(auto& f) {
    f("hero_id", &UserMatchLogHero::hero_id);
    f("match_type", &UserMatchLogHero::match_type);
    f("wins", &UserMatchLogHero::wins);
    f("lose", &UserMatchLogHero::lose);
  }
  // Hero 12 with type 1 gives 12001. Match types must stay within 0 to 999 or keys collide: hero 1
  // with type 1001 and hero 2 with type 1 both give 2001. Hero ids above about 2.1 million
  // overflow int32.
  static int32_t makeSlotId(int32_t hero_id, int32_t match_type) { return match_type + hero_id * 1000; }
  int32_t GetSlotId() const override { return makeSlotId(hero_id, match_type); }
};
MULTI_ROW_RECORD_EXTERN(UserMatchLogHero);

// Holds hero logs of every match type the server sends, while the two hero lookups read type 1
// alone.
class MatchLogManager : public SyncHandler {
 public:
  void Reset() override;
  const tsl::ordered_map<int32_t, std::shared_ptr<UserMatchLogHero>>& MatchLogHero() const { return map_; }
  // Ranked (type 1) wins only.
  int32_t GetHeroWinCount(int32_t hero_id) const;
  // Null when the hero has no type 1 row, even if rows of other types exist.
  std::shared_ptr<UserMatchLogHero> GetHeroMatchLog(int32_t hero_id) const;

 protected:
  std::string_view class_name() const override { return "MatchLogManager"; }

 private:
  tsl::ordered_map<int32_t, std::shared_ptr<UserMatchLogHero>> map_;
};

// Owns the refill timer, the key counter and the reward slots. Hero logs reaching it are forwarded
// to the log manager.
class MatchRewardManager : public SyncHandler {
 public:
  explicit MatchRewardManager(MatchLogManager& logs) : logs_(logs) {}
  void Reset() override;
  const std::shared_ptr<UserMatchReward>& match_reward() const { return user_match_reward_; }
  const std::shared_ptr<UserMatchRewardKey>& MatchRewardKey() const { return match_reward_key_; }
  const tsl::ordered_map<int32_t, std::shared_ptr<UserMatchRewardSlot>>& reward_slot() const { return slot_map_; }

 protected:
  std::string_view class_name() const override { return "MatchRewardManager"; }

 private:
  // Not owned; it must outlive this manager, whose handler calls it.
  MatchLogManager& logs_;
  std::shared_ptr<UserMatchReward> user_match_reward_;
  std::shared_ptr<UserMatchRewardKey> match_reward_key_;
  tsl::ordered_map<int32_t, std::shared_ptr<UserMatchRewardSlot>> slot_map_;
};

// One stop on the milestone road: the points it stands at and whether it is completed.
struct UserMilestoneByLeague : SyncRecord<UserMilestoneByLeague, MultiRowDataBase> {
  int32_t slot_id = 0;
  // -1: an empty slot.
  int32_t league_point = 0;
  bool complete = false;
  static constexpr std::string_view msgpack_name = "UserMilestoneByLeague";
  static void MsgPackFields(auto& f) {
    f("slot_id", &UserMilestoneByLeague::slot_id);
    f("league_point", &UserMilestoneByLeague::league_point);
    f("complete", &UserMilestoneByLeague::complete);
  }
  int32_t GetSlotId() const override { return slot_id; }
  // Tests for exactly -1, so a milestone at 0 points is a real one.
  bool isEmpty() const { return league_point == -1; }
};
MULTI_ROW_RECORD_EXTERN(UserMilestoneByLeague);

// Keeps the milestone rows by slot and, derived from them, a second map from league points to
// completion. Code that changes the rows must call UpdateCompletedMilestone afterwards, or the
// lookups go on answering from the old state.
class MilestoneManager {
 public:
  // Keeps the completion map until the next milestone table.
  void Reset() { dic_user_milestone_by_league_.clear(); }
  void Update(const std::string& base_path, const SyncData& node);
  // Of two milestones on one point, the later in map order decides.
  void UpdateCompletedMilestone();
  bool GetCompleteMilestone(int32_t league_point) const;
  const tsl::ordered_map<int32_t, std::shared_ptr<UserMilestoneByLeague>>& dic_milestone_by_league() const {
    return dic_user_milestone_by_league_;
  }
  int32_t revision() const { return revision_; }

 private:
  tsl::ordered_map<int32_t, std::shared_ptr<UserMilestoneByLeague>> dic_user_milestone_by_league_;
  // Keyed by league points, not by slot, and without empty slots.
  tsl::ordered_map<int32_t, bool> dic_complete_milestone_;
  // Handed to PlainSyncWalk in Update; Reset does not set it back.
  int32_t revision_ = 0;
};

// Keeps the 3v3 schedule and the moments it yields. The list is worked out from the schedule, so
// the two are replaced and cleared together.
class MatchScheduleManager {
 public:
  static constexpr int32_t kTeamMatchType = 12;
  static constexpr std::string_view string_tag = "TIME_STRING_REMAIN";
  // Takes the 3v3 schedule from the catalogues and rebuilds the upcoming
  // times; returns the milliseconds until the schedule changes (-1 without
  // one) for the player data's due time.
  int64_t UpdateSchedule(const SharedDataManager& shared);
  // Null when the catalogue has no schedule of that type.
  static std::shared_ptr<ClientMatchSchedule> GetScheduleInfo(const SharedDataManager& shared, int32_t match_type);
  // Returns the tick as stored in the schedule, so it does not count down between updates.
  int64_t GetRemainingTimeTicks() const;
  // Counts the ticks from the moment of the call, so it belongs right after a new schedule is
  // taken; run later on the same schedule, it would push all the times back.
  void RefreshMatchRemainTime();
  const std::vector<Util::DateTime>& list_match_remain_time() const { return list_match_remain_time_; }
  // In the order of the stored list, computed afresh on each call.
  std::vector<Util::Ticks> GetMatchScheduleRemainTime() const;
  const std::shared_ptr<ClientMatchSchedule>& match_schedule_3v3() const { return match_schedule_3v3_; }
  void Reset() {
    match_schedule_3v3_.reset();
    list_match_remain_time_.clear();
  }

 private:
  std::shared_ptr<ClientMatchSchedule> match_schedule_3v3_;
  // Fixed moments, not remaining times, so they stay valid as the clock runs.
  std::vector<Util::DateTime> list_match_remain_time_;
};
