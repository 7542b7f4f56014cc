/*
 * Describes the rows for attendance boards, their rewards and comeback rewards by listing the
 * fields of each under a record name in a RecordType.
 */
#include "refdata/events/RefAttendance.h"

const RecordType& RefAttendance::Type() {
  using Self = RefAttendance;
  // Built on the first call and then reused, so every caller gets a reference to the same object;
  // C++ guards this initialization when threads race to be first.
  static const RecordType type = RecordType::Of<Self>("RefAttendance", {
      RECORD_FIELD(id),           RECORD_FIELD(revision),         RECORD_FIELD(type),
      RECORD_FIELD(begin_time),   RECORD_FIELD(end_time),         RECORD_FIELD(max_step),
      RECORD_FIELD(option_condition), RECORD_FIELD(option_stepping), RECORD_FIELD(option_repeat),
      RECORD_FIELD(option_payment), RECORD_FIELD(mail_type),      RECORD_FIELD(mail_expire_offset_day),
  });
  return type;
}

const RecordType& RefAttendanceRewards::Type() {
  using Self = RefAttendanceRewards;
  // The description holds just the fields listed here, so a new member needs its own entry.
  static const RecordType type = RecordType::Of<Self>("RefAttendanceRewards", {
      RECORD_FIELD(id),          RECORD_FIELD(step),      RECORD_FIELD(need_cnt),
      RECORD_FIELD(reward_type), RECORD_FIELD(reward_id), RECORD_FIELD(reward_amount),
  });
  return type;
}

const RecordType& RefComeback::Type() {
  using Self = RefComeback;
  static const RecordType type = RecordType::Of<Self>("RefComeback", {
      RECORD_FIELD(id),        RECORD_FIELD(absence_day),   RECORD_FIELD(reward_type),
      RECORD_FIELD(reward_id), RECORD_FIELD(reward_amount), RECORD_FIELD(mail_expire_day_offset),
  });
  return type;
}
