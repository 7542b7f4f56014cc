#pragma once
// The computer's mana income when a challenge match is replayed. Its units
// come from its logged events; the waves only give it the mana it had, at
// the frames it had it: the live match's own schedule.

#include "match/modes/challenge/ChallengeWaves.h"

using ChallengeReplayWaves = ChallengeWaves;
