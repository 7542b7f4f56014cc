#pragma once
// What the reminder schedule reads of the player's attendance records: the
// record of an attendance kind, the reward of one of its steps and whether a
// comeback step was already received.

#include <cstdint>
#include <optional>
#include <string>

#include "app/LocalPushSources.h"

class AttendanceManager;

namespace LocalPushAttendance {

// The player's record of the reference attendance of that type; none when
// the player has no record of that type (or its reference row is missing).
std::optional<LocalPushSources::Attendance> OfType(const AttendanceManager& records, int32_t type);

// The reward of the player's slot of that step, as a reminder shows it;
// empty when there is no such slot.
std::string RewardText(const AttendanceManager& records, int32_t attend_id, int32_t step);

// True while the player holds no mark for that step.
bool StepOpen(const AttendanceManager& records, int32_t attend_id, int32_t step);

// "N0": thousands separators, no decimals.
std::string GroupDigits(int64_t value);

}  // namespace LocalPushAttendance
