#pragma once
// Hooks the progression managers into the player data: at each login the
// match information collector, the skin and emoticon catalogues, the event
// triggers, the milestone road, both kinds of buff, the research tree and
// the card buying limits are rebuilt, in that order; each milestone sync
// rebuilds the road's claimable and future sets.

namespace ProgressManagers {

// Once, after the player data exists.
void InstallLoginSteps();

}  // namespace ProgressManagers
