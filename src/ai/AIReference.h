#pragma once
// The computer's scoring rules for actors and cards: the unit score of the
// danger analysis, and the counter ratio of one card against another
// (100 even, more is better for the attacker, 0 it cannot deal with the
// defender). Holds no data.

#include <cstdint>

class BaseActor;
class MatchCard;

namespace AIReference {

// 50 for a hero, else the actor's single training cost.
int32_t GetUnitScore(const BaseActor* actor);
// Called at every match start; there is nothing to forget.
inline void Reset() {}
int32_t CalcCounterRatio(const MatchCard& defender, const MatchCard& attacker);

}  // namespace AIReference
