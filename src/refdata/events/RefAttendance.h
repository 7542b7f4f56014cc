/*
 * Declares three kinds of keyed reference rows. GetKey gives the integer that identifies a row.
 * Attendance and comeback rows use their id alone, while a reward row packs id and step together
 * so that one id can own a row per step.
 */
#pragma once
// Attendance events with their daily steps and rewards, and the rewards for
// players coming back after an absence.

#include <cstdint>

#include "foundation/RecordType.h"
#include "foundation/util/Util.h"
#include "refdata/RefDataItem.h"

class RefAttendance : public RefDataItem {
 public:
  int32_t id = 0;
  int32_t revision = 0;
  int32_t type = 0;
  Util::DateTime begin_time{};
  Util::DateTime end_time{};
  int32_t max_step = 0;
  int32_t option_condition = 0;
  int32_t option_stepping = 0;
  int32_t option_repeat = 0;
  int32_t option_payment = 0;
  int32_t mail_type = 0;
  int32_t mail_expire_offset_day = 0;

  static const RecordType& Type();
  int32_t GetKey() const override { return id; }
};

class RefAttendanceRewards : public RefDataItem {
 public:
  int32_t id = 0;
  int32_t step = 0;
  int32_t need_cnt = 0;
  int32_t reward_type = 0;
  int32_t reward_id = 0;
  int32_t reward_amount = 0;

  static const RecordType& Type();
  int32_t GetKey() const override { return MakeKey(id, step); }
  // Id 3 with step 7 gives 3 x 10000 + 7 = 30007. Steps must stay within 0 to 9999: id 3 with step
  // 10007 would give 40007, the key of id 4 with step 7.
  static constexpr int32_t MakeKey(int32_t id, int32_t step) { return KeyAdd(step, KeyMul(id, 10000)); }
};

class RefComeback : public RefDataItem {
 public:
  int32_t id = 0;
  int32_t absence_day = 0;
  int32_t reward_type = 0;
  int32_t reward_id = 0;
  int32_t reward_amount = 0;
  int32_t mail_expire_day_offset = 0;

  static const RecordType& Type();
  int32_t GetKey() const override { return id; }
};
