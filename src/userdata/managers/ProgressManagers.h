#pragma once
// Hooks the progression managers into the player data: at each login the
// match information collector, the event triggers, the milestone road and
// both kinds of buff are rebuilt, in that order; each milestone sync
// rebuilds the road's claimable and future sets.

namespace ProgressManagers {

// Once, after the player data exists.
void InstallLoginSteps();
// The lobby's start-up has finished: the player-icon missions at their
// target are completed, then the story missions at theirs (its last step).
void OnLobbyStartupFinished();

}  // namespace ProgressManagers
