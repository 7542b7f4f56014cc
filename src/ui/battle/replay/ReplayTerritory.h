#pragma once
// A side's territory score as the replay panels show it. The members of a
// side share one territory: it is counted once per simulation frame for all
// of a side's panels, and counted again only when the side's scoring
// buildings changed (which of them score, where they stand, how far they
// reach). The count over the grid is the costly part, and most seconds of a
// match move no building.

#include <cstdint>

namespace ReplayTerritory {

// The score of the side, in per mille, as MatchScoreCaculator::CalcScore
// gives it.
int32_t TeamScore(int32_t team_type);
// Forgets the kept scores, so that a new replay never reads the last one's.
void Reset();

}  // namespace ReplayTerritory
