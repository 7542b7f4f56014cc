#pragma once
// The values of a match-end member's result map that the match-over screen
// shows: the MVP of each team and the rematch offer. The player data reads
// them while it applies the member; the match hands them to its screens.

#include <array>
#include <cstdint>
#include <optional>
#include <string>

struct MatchEndResults {
  std::array<std::optional<int32_t>, 2> mvp_type;
  std::array<std::optional<int32_t>, 2> mvp_member_id;
  std::optional<std::string> rematch_code;
  // Milliseconds; -1 for a value of another type.
  std::optional<int64_t> rematch_end_time_tick;
  std::optional<int64_t> rematch_remain_time_tick;
};
