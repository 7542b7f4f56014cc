#pragma once
// The player's quests ("/user/quest"): up to three slots with progress and
// renewal timers, the free-renewal counter and the daily battle and castle
// slots. Progress also advances on the client while matches run; each
// change marks the quest dirty for the periodic push, and the next table
// from the server overwrites it with the server's view.

#include <cstdint>
#include <string>
#include <string_view>

#include "foundation/util/Util.h"
#include "userdata/sync/DueTime.h"
#include "userdata/sync/UserDataBase.h"

class RefQuest;
class RefQuestGroup;

struct UserQuest : SyncRecord<UserQuest, MultiRowDataBase> {
  int32_t user_id = 0;
  int32_t slot_id = 0;
  // 0: an empty slot.
  int32_t ref_id = 0;
  // 0: inactive; any other value: in progress or complete.
  int32_t state = 0;
  int32_t league_growth_ref_id = 0;
  // 0: the quest row's own reward.
  int32_t reward_type = 0;
  int32_t reward_ref_id = 0;
  int32_t reward_amount = 0;
  int32_t progress = 0;
  int32_t renew_seq = 0;
  int32_t renew_count = 0;
  int64_t renew_remain_tick = 0;

  static constexpr std::string_view msgpack_name = "UserQuest";
  static void MsgPackFields(auto& f) {
    f("user_id", &UserQuest::user_id);
    f("slot_id", &UserQuest::slot_id);
    f("ref_id", &UserQuest::ref_id);
    f("state", &UserQuest::state);
    f("league_growth_ref_id", &UserQuest::league_growth_ref_id);
    f("reward_type", &UserQuest::reward_type);
    f("reward_ref_id", &UserQuest::reward_ref_id);
    f("reward_amount", &UserQuest::reward_amount);
    f("progress", &UserQuest::progress);
    f("renew_seq", &UserQuest::renew_seq);
    f("renew_count", &UserQuest::renew_count);
    f("renew_remain_tick", &UserQuest::renew_remain_tick);
  }

  int32_t GetSlotId() const override { return slot_id; }
  // The quest row of `ref_id`, looked up at each read (a reload of the
  // reference data must not leave a stale row behind); null for an empty
  // slot or an unknown id.
  const RefQuest* ref_data() const;
  const RefQuestGroup* ref_quest_group() const;

  bool is_proceeding() const;
  bool is_complete() const;
  bool is_unit_quest() const;
  bool use_ref_reward() const { return reward_type == 0; }
  int32_t view_reward_type() const;
  int32_t view_reward_ref_id() const;
  int32_t view_reward_amount() const;
  std::string name() const;
  std::string goal_text() const;
  std::string desc() const;
  int32_t progress_display() const;

  Util::DateTime renew_time() const { return renew_time_; }
  Util::Ticks renew_remain_time() const { return DueTime::Remain(renew_time_); }
  void UpdateRenewTime() { renew_time_ = DueTime::FromNow(renew_remain_tick); }
  bool can_renew() const;

  bool Issued() const { return issued_; }
  void Issued(bool value) { issued_ = value; }
  bool IsConfirmd() const { return confirmd_; }
  // True takes only on a complete quest.
  void IsConfirmd(bool value) { confirmd_ = value && is_complete(); }
  int64_t last_issued_match_id() const { return last_issued_match_id_; }
  void last_issued_match_id(int64_t id) { last_issued_match_id_ = id; }
  const RefQuest* next_ref_quest() const { return next_ref_quest_; }
  void next_ref_quest(const RefQuest* quest) { next_ref_quest_ = quest; }
  int32_t next_renew_seq() const { return next_renew_seq_; }
  void next_renew_seq(int32_t seq) { next_renew_seq_ = seq; }

  // The server's view of the slot; the client's marks are cleared.
  using SyncRecord::Update;
  void Update(const UserDataBase& other) override;
  void OnApplied() override { UpdateRenewTime(); }

  // Progress from the quest performer; a change marks the quest dirty. A
  // quest without its reference row has no goal: logged, nothing changes.
  void AddProgress(int32_t delta);
  void SetProgress(int32_t value);

  // The research whose value rate multiplies the reference rewards.
  static constexpr int32_t kResearchQuestReward = 7;

 private:
  Util::DateTime renew_time_{};
  bool issued_ = false;
  bool confirmd_ = false;
  const RefQuest* next_ref_quest_ = nullptr;
  int32_t next_renew_seq_ = 0;
  int64_t last_issued_match_id_ = 0;
};

struct UserQuestRenew : SyncRecord<UserQuestRenew> {
  int32_t free_count = 0;
  int64_t free_count_refill_remain_tick = 0;

  static constexpr std::string_view msgpack_name = "UserQuestRenew";
  static void MsgPackFields(auto& f) {
    f("free_count", &UserQuestRenew::free_count);
    f("free_count_refill_remain_tick", &UserQuestRenew::free_count_refill_remain_tick);
  }

  void updateNextRefillTime() { next_refill_time_ = DueTime::FromNow(free_count_refill_remain_tick); }
  Util::DateTime next_refill_time() const { return next_refill_time_; }
  Util::Ticks next_refill_remain_time() const { return DueTime::Remain(next_refill_time_); }
  void OnApplied() override { updateNextRefillTime(); }

 private:
  Util::DateTime next_refill_time_{};
};

struct UserQuestDailyBattleSlot : SyncRecord<UserQuestDailyBattleSlot, MultiRowDataBase> {
  int32_t slot_id = 0;
  int32_t ref_id = 0;
  uint8_t state = 0;
  int16_t finish_count = 0;
  int32_t reward_type = 0;
  int32_t reward_ref_id = 0;
  int32_t reward_amount = 0;
  Util::DateTime updated_time{};

  static constexpr std::string_view msgpack_name = "UserQuestDailyBattleSlot";
  static void MsgPackFields(auto& f) {
    f("slot_id", &UserQuestDailyBattleSlot::slot_id);
    f("ref_id", &UserQuestDailyBattleSlot::ref_id);
    f("state", &UserQuestDailyBattleSlot::state);
    f("finish_count", &UserQuestDailyBattleSlot::finish_count);
    f("reward_type", &UserQuestDailyBattleSlot::reward_type);
    f("reward_ref_id", &UserQuestDailyBattleSlot::reward_ref_id);
    f("reward_amount", &UserQuestDailyBattleSlot::reward_amount);
    f("updated_time", &UserQuestDailyBattleSlot::updated_time);
  }
  int32_t GetSlotId() const override { return slot_id; }
};

struct UserQuestDailyCastleSlot : SyncRecord<UserQuestDailyCastleSlot, MultiRowDataBase> {
  int32_t slot_id = 0;
  int32_t ref_id = 0;
  uint8_t state = 0;
  int16_t p_cur = 0;
  int16_t p_goal = 0;
  int32_t reward_type = 0;
  int32_t reward_ref_id = 0;
  int32_t reward_amount = 0;

  static constexpr std::string_view msgpack_name = "UserQuestDailyCastleSlot";
  static void MsgPackFields(auto& f) {
    f("slot_id", &UserQuestDailyCastleSlot::slot_id);
    f("ref_id", &UserQuestDailyCastleSlot::ref_id);
    f("state", &UserQuestDailyCastleSlot::state);
    f("p_cur", &UserQuestDailyCastleSlot::p_cur);
    f("p_goal", &UserQuestDailyCastleSlot::p_goal);
    f("reward_type", &UserQuestDailyCastleSlot::reward_type);
    f("reward_ref_id", &UserQuestDailyCastleSlot::reward_ref_id);
    f("reward_amount", &UserQuestDailyCastleSlot::reward_amount);
  }
  int32_t GetSlotId() const override { return slot_id; }
  bool is_complete() const { return p_cur >= p_goal; }
};
