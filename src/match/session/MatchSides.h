#pragma once
// The facts of the running match that code outside the session asks for
// most without needing anything else of it: the side that opposes a team,
// whether the match is a challenge-mode one, its map style and its match
// type. MatchManager answers the same through its members; a unit that needs
// no more includes this instead of the session's class.

#include <cstdint>

namespace match_sides {

// The other team of a two-team match: team 0's is 1, any other team's 0.
constexpr int32_t OpponentTeamType(int32_t team) { return team == 0 ? 1 : 0; }

// A challenge-mode match is running (false without a session).
bool IsChallengeMode();

// The running match is played on a three-against-three map (false without a
// session).
bool Is3v3MapStyle();

// The running match is of that match type (false without a session).
bool MatchTypeIs(int32_t match_type);

}  // namespace match_sides
