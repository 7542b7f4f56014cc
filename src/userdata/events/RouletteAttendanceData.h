/*
 * Holds the spin and attendance records and the two managers that keep them in maps. A record that
 * carries a remaining tick count turns it into a due time when a table is applied, and later reads
 * measure from that due time, so the count itself does not run down. Managers hand out their live
 * maps by const reference, and the rows in them are shared pointers.
 */
#pragma once
// The lucky spin ("/user/roulette") and the attendance events
// ("/user/attendance"). A table gives new due times only to the rows it
// carried: recomputing the others from their old counts would push their
// timers later on every table.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include <tsl/ordered_map.h>

#include "userdata/sync/DueTime.h"
#include "userdata/sync/UserDataBase.h"

class SyncData;

// One spin per slot. The listed fields come from the table; the due time beside them is worked out
// locally.
struct UserRoulette : SyncRecord<UserRoulette, MultiRowDataBase> {
  int32_t slot_id = 0;
  int32_t roulette_id = 0;
  int32_t seed_id = 0;
  int32_t board_id = 0;
  int32_t daily_free_roulette_count = 0;
  int32_t daily_roulette_count = 0;
  int32_t times_roulette_count = 0;
  int32_t bonus_roulette_count = 0;
  int32_t bonus_roulette_sequence = 0;
  // A length of time as the table gave it, not a moment. Read available_remain_time() for what is
  // left now, since this field stays the same between tables.
  int64_t roulette_available_remain_time_tick = 0;
  static constexpr std::string_view msgpack_name = "UserRoulette";
  // Pairs each key with its member. A new field that the table carries must be added here too;
  // available_time_ is not listed because it is derived from the last count.
  static void MsgPackFields(auto& f) {
    f("slot_id", &UserRoulette::slot_id);
    f("roulette_id", &UserRoulette::roulette_id);
    f("seed_id", &UserRoulette::seed_id);
    f("board_id", &UserRoulette::board_id);
    f("daily_free_roulette_count", &UserRoulette::daily_free_roulette_count);
    f("daily_roulette_count", &UserRoulette::daily_roulette_count);
    f("times_roulette_count", &UserRoulette::times_roulette_count);
    f("bonus_roulette_count", &UserRoulette::bonus_roulette_count);
    f("bonus_roulette_sequence", &UserRoulette::bonus_roulette_sequence);
    f("roulette_available_remain_time_tick", &UserRoulette::roulette_available_remain_time_tick);
  }
  // The slot identifies the row, not roulette_id, so a slot that changes to another roulette is
  // still the same row.
  int32_t GetSlotId() const override { return slot_id; }
  // Measures from the moment of the call, so it is not repeatable without effect: a second call
  // 100 ticks after the first, with the same count, moves the due time 100 ticks later.
  void UpdateRemainTime() { available_time_ = DueTime::FromNow(roulette_available_remain_time_tick); }
  // Runs after the fields are filled, since the due time needs the new count.
  void OnApplied() override { UpdateRemainTime(); }
  // Worked out from the due time on each call, so two calls may differ with no table in between.
  Util::Ticks available_remain_time() const { return DueTime::Remain(available_time_); }

 private:
  // Holds the default DateTime until UpdateRemainTime first runs, so the remaining time of a row
  // built by hand means nothing before that.
  Util::DateTime available_time_{};
};

// One reward place on a roulette. It has no timer, so it needs no applied step.
struct UserRouletteSlot : SyncRecord<UserRouletteSlot, MultiRowDataBase> {
  int32_t slot_id = 0;
  int32_t roulette_id = 0;
  int32_t roulette_slot_id = 0;
  int32_t view_sequence = 0;
  int32_t reward_type = 0;
  int32_t reward_ref_id = 0;
  int32_t reward_amount = 0;
  static constexpr std::string_view msgpack_name = "UserRouletteSlot";
  static void MsgPackFields(auto& f) {
    f("slot_id", &UserRouletteSlot::slot_id);
    f("roulette_id", &UserRouletteSlot::roulette_id);
    f("roulette_slot_id", &UserRouletteSlot::roulette_slot_id);
    f("view_sequence", &UserRouletteSlot::view_sequence);
    f("reward_type", &UserRouletteSlot::reward_type);
    f("reward_ref_id", &UserRouletteSlot::reward_ref_id);
    f("reward_amount", &UserRouletteSlot::reward_amount);
  }
  // Keyed by slot_id; roulette_id and roulette_slot_id are plain data here and play no part in
  // finding the row.
  int32_t GetSlotId() const override { return slot_id; }
};

class RouletteManager {
 public:
  // Empties the maps but leaves revision_ as it is. A row whose shared pointer is held elsewhere
  // outlives the call.
  void Reset() {
    roulette_map_.clear();
    slot_map_.clear();
  }
  void Update(const std::string& base_path, const SyncData& node);
  // This is the live map, not a snapshot: a later Update or Reset changes what the caller sees.
  // Copy the shared pointer to keep a row.
  const tsl::ordered_map<int32_t, std::shared_ptr<UserRoulette>>& dic_roulette() const { return roulette_map_; }
  const tsl::ordered_map<int32_t, std::shared_ptr<UserRouletteSlot>>& dic_roulette_slot() const { return slot_map_; }
  int32_t revision() const { return revision_; }
  // Every held row's due time from its count, from now.
  void RefreshRouletteTimeValue();

 private:
  tsl::ordered_map<int32_t, std::shared_ptr<UserRoulette>> roulette_map_;
  tsl::ordered_map<int32_t, std::shared_ptr<UserRouletteSlot>> slot_map_;
  // One counter serves both tables, so a change in it does not tell which of them arrived.
  int32_t revision_ = 0;
};

// One attendance event, with the same split as UserRoulette between a carried count and a local
// due time.
struct UserAttendance : SyncRecord<UserAttendance, MultiRowDataBase> {
  int32_t attend_id = 0;
  int32_t attend_step = 0;
  int32_t attend_cnt = 0;
  int32_t status = 0;
  int32_t seed = 0;
  int32_t max_step = 0;
  // Ticks left when the table was applied; next_time_ is the form that can be compared with the
  // clock.
  int64_t next_attend_remain_tick = 0;
  bool is_updated = false;
  static constexpr std::string_view msgpack_name = "UserAttendance";
  static void MsgPackFields(auto& f) {
    f("attend_id", &UserAttendance::attend_id);
    f("attend_step", &UserAttendance::attend_step);
    f("attend_cnt", &UserAttendance::attend_cnt);
    f("status", &UserAttendance::status);
    f("seed", &UserAttendance::seed);
    f("max_step", &UserAttendance::max_step);
    f("next_attend_remain_tick", &UserAttendance::next_attend_remain_tick);
    f("is_updated", &UserAttendance::is_updated);
  }
  // The event id is the key here, while the slot and mark records below use their own slot_id.
  int32_t GetSlotId() const override { return attend_id; }
  // Counts from now, so call it only with a fresh count or to restart the wait on purpose.
  void UpdateNextRemainTime() { next_time_ = DueTime::FromNow(next_attend_remain_tick); }
  void OnApplied() override { UpdateNextRemainTime(); }
  Util::Ticks next_remain_time() const { return DueTime::Remain(next_time_); }
  // The due moment itself, where next_remain_time() gives the ticks still left until it.
  Util::DateTime next_remain_time_date() const { return next_time_; }

 private:
  // Not listed in MsgPackFields; set only by UpdateNextRemainTime.
  Util::DateTime next_time_{};
};

// The reward of one step of an event. Rows of the same event can stand side by side because the
// key is slot_id, not attend_id.
struct UserAttendanceSlot : SyncRecord<UserAttendanceSlot, MultiRowDataBase> {
  int32_t slot_id = 0;
  int32_t attend_id = 0;
  int32_t attend_step = 0;
  int32_t reward_type = 0;
  int32_t reward_ref_id = 0;
  int32_t reward_amount = 0;
  int32_t reward_status = 0;
  // Listed as a full DateTime, so unlike next_attend_remain_tick it needs no conversion when the
  // row is applied.
  Util::DateTime reward_time{};
  static constexpr std::string_view msgpack_name = "UserAttendanceSlot";
  static void MsgPackFields(auto& f) {
    f("slot_id", &UserAttendanceSlot::slot_id);
    f("attend_id", &UserAttendanceSlot::attend_id);
    f("attend_step", &UserAttendanceSlot::attend_step);
    f("reward_type", &UserAttendanceSlot::reward_type);
    f("reward_ref_id", &UserAttendanceSlot::reward_ref_id);
    f("reward_amount", &UserAttendanceSlot::reward_amount);
    f("reward_status", &UserAttendanceSlot::reward_status);
    f("reward_time", &UserAttendanceSlot::reward_time);
  }
  int32_t GetSlotId() const override { return slot_id; }
  // Only the event id decides: a row with slot_id 5 and attend_id 0 is empty, though its slot is
  // still 5. A newly built row is empty as well.
  bool isEmpty() const { return attend_id == 0; }
};

// A mark set against an event and step, held by its own slot_id.
struct UserAttendanceMark : SyncRecord<UserAttendanceMark, MultiRowDataBase> {
  int32_t slot_id = 0;
  int32_t attend_id = 0;
  int32_t attend_step = 0;
  int32_t mark = 0;
  static constexpr std::string_view msgpack_name = "UserAttendanceMark";
  static void MsgPackFields(auto& f) {
    f("slot_id", &UserAttendanceMark::slot_id);
    f("attend_id", &UserAttendanceMark::attend_id);
    f("attend_step", &UserAttendanceMark::attend_step);
    f("mark", &UserAttendanceMark::mark);
  }
  int32_t GetSlotId() const override { return slot_id; }
  // Same rule as for the attendance slots: event id 0 means empty, whatever `mark` holds.
  bool isEmpty() const { return attend_id == 0; }
};

class AttendanceManager {
 public:
  // Clears the three maps together, so no slot or mark is left for an event that is gone;
  // revision_ keeps its value.
  void Reset() {
    attendance_map_.clear();
    slot_map_.clear();
    mark_map_.clear();
  }
  void Update(const std::string& base_path, const SyncData& node);
  const tsl::ordered_map<int32_t, std::shared_ptr<UserAttendance>>& dic_attendance() const { return attendance_map_; }
  const tsl::ordered_map<int32_t, std::shared_ptr<UserAttendanceSlot>>& dic_attendance_slot() const {
    return slot_map_;
  }
  const tsl::ordered_map<int32_t, std::shared_ptr<UserAttendanceMark>>& dic_attendance_mark() const {
    return mark_map_;
  }
  int32_t revision() const { return revision_; }
  // Every held row's due time from its count, from now.
  void UpdateNextRemainTime();

 private:
  tsl::ordered_map<int32_t, std::shared_ptr<UserAttendance>> attendance_map_;
  tsl::ordered_map<int32_t, std::shared_ptr<UserAttendanceSlot>> slot_map_;
  tsl::ordered_map<int32_t, std::shared_ptr<UserAttendanceMark>> mark_map_;
  // Shared by the three attendance tables.
  int32_t revision_ = 0;
};
