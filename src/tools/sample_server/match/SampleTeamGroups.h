#pragma once
// How the sample match server groups 3v3 teams out of the parties waiting
// (a room's members, or one player of the quick start): parties are taken
// in the order they began to search, each onto the team with fewer players
// where it fits, the other where that one is full; a party that fits
// neither waits for the next match. A match is made once both teams are
// full, or with `fill` (the first party has waited past the search's wait)
// with whatever the picked parties make, computers taking the empty seats.

#include <cstddef>
#include <optional>
#include <vector>

namespace sample_team_groups {

inline constexpr size_t kTeamSize = 3;

struct Pick {
  size_t party = 0;  // index into the sizes given
  int team = 0;      // 0 or 1
};

// `sizes`: each party's players (1 to 3), in search order. None when no
// match is made now.
std::optional<std::vector<Pick>> Group(const std::vector<size_t>& sizes, bool fill);

}  // namespace sample_team_groups
