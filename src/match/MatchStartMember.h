#pragma once
// One member of a match as the match start names it.

#include "match/BattleCardItem.h"
#include "userdata/MatchStartMember.h"
