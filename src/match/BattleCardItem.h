#pragma once
// One card of a member's battle deck as received with the match start.

#include "userdata/BattleCardItem.h"
