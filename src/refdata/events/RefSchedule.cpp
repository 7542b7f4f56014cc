/*
 * Describes a schedule row that holds both a begin and end time and the calendar parts of a start,
 * and keys it by id. Several schedules can therefore share one content_type.
 */
#include "refdata/events/RefSchedule.h"

const RecordType& RefSchedule::Type() {
  using Self = RefSchedule;
  static const RecordType type = RecordType::Of<Self>("RefSchedule", {
      RECORD_FIELD(id),
      RECORD_FIELD(content_type),
      RECORD_FIELD(begin_time),
      RECORD_FIELD(end_time),
      RECORD_FIELD(repeat_type),
      RECORD_FIELD(begin_month),
      RECORD_FIELD(begin_day),
      RECORD_FIELD(begin_week),
      RECORD_FIELD(begin_hour),
      RECORD_FIELD(begin_minute),
      RECORD_FIELD(period_type),
      RECORD_FIELD(period_value),
  });
  return type;
}

int32_t RefSchedule::GetKey() const { return id; }
