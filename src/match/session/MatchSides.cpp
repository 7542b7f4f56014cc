#include "match/session/MatchSides.h"

#include "match/session/MatchManager.h"

bool match_sides::IsChallengeMode() { return MatchManager::isChallengeMode(); }
