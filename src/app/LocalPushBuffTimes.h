#pragma once
// The reminder times of the server-wide buff events: whole seconds from now
// to each scheduled window boundary of the events of a kind (3 the
// infinite-key event, begins only; 4 the double card-pack event, its begins
// at edge 0 or its ends at edge 1), only those still ahead, ascending.
//
// The schedules' ticks count milliseconds from the moment the login brought
// them (`converted_at`), as the buff views read them.

#include <cstdint>
#include <vector>

#include "foundation/util/Util.h"

namespace UserData {
class BuffManager;
}

namespace LocalPushBuffTimes {

inline constexpr int32_t kKeyEvent = 3;
inline constexpr int32_t kCardPackEvent = 4;

std::vector<int64_t> GetLocalPushTimeList(const UserData::BuffManager& buffs, Util::DateTime converted_at,
                                          Util::DateTime now, int32_t kind, int32_t edge);

}  // namespace LocalPushBuffTimes
