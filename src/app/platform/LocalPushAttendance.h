#pragma once
// What the reminder schedule reads of the player's attendance records: the
// record of an attendance kind, the reward of one of its steps and whether a
// comeback step was already received.

#include <cstdint>
#include <optional>
#include <string>

#include "app/platform/LocalPushSources.h"

class AttendanceManager;
struct UserAttendanceSlot;

namespace LocalPushAttendance {

// The player's record of the last reference attendance of that type in
// table order; none when no row has the type or the player has no record of
// that row.
std::optional<LocalPushSources::Attendance> getUserAttendance_Type(const AttendanceManager& records, int32_t type);

// The player's first slot of that attendance and step, or null.
const UserAttendanceSlot* getAttendanceReward_Step(const AttendanceManager& records, int32_t attend_id, int32_t step);

// The slot's reward as a reminder shows it; empty for no slot.
std::string getRewardString(const UserAttendanceSlot* slot);

// True while the player holds no mark for that attendance step.
bool CheckMarkComBackAttendance(const AttendanceManager& records, int32_t attend_id, int32_t step);

// "N0": thousands separators, no decimals.
std::string GroupDigits(int64_t value);

}  // namespace LocalPushAttendance
