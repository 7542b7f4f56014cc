/*
 * Declares a schedule row with begin and end times beside the calendar parts of a start, a repeat
 * type and a period. Those two types are text, unlike the integer content_type, and no time is
 * worked out here.
 */
#pragma once
// A time schedule of a content type.

#include <cstdint>
#include <string>

#include "foundation/RecordType.h"
#include "foundation/util/Util.h"
#include "refdata/RefDataItem.h"

class RefSchedule : public RefDataItem {
 public:
  int32_t id = 0;
  int32_t content_type = 0;
  Util::DateTime begin_time{};
  Util::DateTime end_time{};
  std::string repeat_type;
  int32_t begin_month = 0;
  int32_t begin_day = 0;
  int32_t begin_week = 0;
  int32_t begin_hour = 0;
  int32_t begin_minute = 0;
  std::string period_type;
  int32_t period_value = 0;

  static const RecordType& Type();
  int32_t GetKey() const override;
  // A schedule links to nothing.
  void PostLink() override {}
};
