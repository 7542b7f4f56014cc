#pragma once
// The town halls of the single and challenge modes: the player's at the
// mode's cell ("chellenge.castle.deploy_x", "chellenge.castle.deploy_y"),
// the opponent's at its usual cell of the side it plays; both at tier 3
// from the start (they never upgrade) and seeing "chellenge.castle.sight_range"
// for this match (the shared row stays as read); the player's hero card at
// full health. A replay of such a match places them alike.

#include "foundation/maths/IntVector2.h"

class MatchBrain;

namespace ModeTownHalls {

IntVector2 PlayerCell();
// Mirrored (the player on team 1): the opponent's hall first at (12, 2),
// then the player's; otherwise the player's first, then the opponent's at
// (12, 42).
void SpawnBoth(MatchBrain* player, MatchBrain* opponent, bool mirror);

}  // namespace ModeTownHalls
