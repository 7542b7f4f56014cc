/*
 * Answers the reminder schedule's questions about attendance by scanning the player's records,
 * skipping null entries. The lookups combine: the record of a type gives the attendance id, the id
 * and a step give the slot, and the slot gives the reward text. A missing record or slot yields an
 * empty result, which getRewardString accepts as null.
 */
#include "app/platform/LocalPushAttendance.h"

#include <string>
#include <string_view>

#include "refdata/events/RefAttendance.h"
#include "refdata/RefRows.h"
#include "refdata/strings/StringManager.h"
#include "userdata/events/RouletteAttendanceData.h"

namespace LocalPushAttendance {

std::optional<LocalPushSources::Attendance> getUserAttendance_Type(const AttendanceManager& records, int32_t type) {
  // With several rows of a type the last one in table order is the current one.
  const RefAttendance* current = nullptr;
  RefRows::ForEach<RefAttendance>([&](const RefAttendance& row) {
    if (row.type == type) current = &row;
  });
  if (current == nullptr) return std::nullopt;
  for (const auto& [id, record] : records.dic_attendance()) {
    if (!record || record->attend_id != current->id) continue;
    return LocalPushSources::Attendance{record->attend_id, current->type,        record->status,
                                        record->max_step,  record->attend_step, record->next_remain_time_date()};
  }
  return std::nullopt;
}

const UserAttendanceSlot* getAttendanceReward_Step(const AttendanceManager& records, int32_t attend_id, int32_t step) {
  for (const auto& [slot_id, slot] : records.dic_attendance_slot()) {
    if (slot && slot->attend_id == attend_id && slot->attend_step == step) return slot.get();
  }
  return nullptr;
}

std::string getRewardString(const UserAttendanceSlot* slot) {
  if (slot == nullptr) return {};
  switch (slot->reward_type) {
    // These types and 130 show only a name. The others put the grouped amount directly before it,
    // so an amount of 1500 starts the text with "1,500".
    case 90:
    case 91:
    case 94: return StringManager::GetRewardString(slot->reward_type, slot->reward_ref_id);
    case 130: return StringManager::GetSkinName(slot->reward_ref_id);
    default:
      return GroupDigits(slot->reward_amount) + StringManager::GetRewardString(slot->reward_type, slot->reward_ref_id);
  }
}

bool CheckMarkComBackAttendance(const AttendanceManager& records, int32_t attend_id, int32_t step) {
  for (const auto& [slot_id, mark] : records.dic_attendance_mark()) {
    if (mark && mark->attend_id == attend_id && mark->attend_step == step) return false;
  }
  return true;
}

std::string GroupDigits(int64_t value) {
  const std::string text = std::to_string(value);
  const std::string_view digits = std::string_view(text).substr(value < 0 ? 1 : 0);
  std::string grouped;
  if (value < 0) grouped.push_back('-');
  for (size_t i = 0; i < digits.size(); ++i) {
    // A comma goes in where the number of digits left is a multiple of three: 1234567 gets one at
    // i = 1 (6 left) and i = 4 (3 left), giving 1,234,567. The sign is handled apart, so -123 does
    // not become "-,123".
    if (i > 0 && (digits.size() - i) % 3 == 0) grouped.push_back(',');
    grouped.push_back(digits[i]);
  }
  return grouped;
}

}  // namespace LocalPushAttendance
