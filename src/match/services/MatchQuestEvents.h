#pragma once
// Quest progress from the rules of the match: what the local player builds,
// trains, activates, upgrades and destroys. Only matches that allow quest
// progress report (ranked, casual, tutorial, team 3v3), and the events
// never reach the simulation.

#include <cstdint>

#include "foundation/maths/IntVector2.h"

class BaseActor;
class MatchBrain;

namespace MatchQuestEvents {

// Whether a match of this type allows quest progress.
bool CanPerformQuest(int32_t match_type);
// For the local player's brain only: a quest event of this kind.
void OfPlayer(const MatchBrain& brain, int32_t kind, int32_t value, IntVector2 cell = {},
              const BaseActor* actor = nullptr);
// For the local player's brain only: an input applied by its rules.
void OfPlayerInput(const MatchBrain& brain, int32_t input_type, int32_t input_param_i, IntVector2 cell);
// For a brain of the other team only: a building of theirs destroyed.
void OfOpponentBuildingDestroyed(const MatchBrain& brain, int32_t ref_id);

}  // namespace MatchQuestEvents
