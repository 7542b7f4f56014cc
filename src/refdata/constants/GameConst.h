#pragma once
// Named codes that the screens, the player data, the server requests and the
// simulation share, grouped by feature (GameConstShop.h, GameConstMatch.h,
// GameConstQuest.h, GameConstGuild.h, GameConstConfig.h). Groups are nested
// namespaces: GameConst::Quest::Daily::Battle::Type is the group Type inside
// Battle inside Daily inside Quest.

#include <cstdint>
#include <string>

#include "refdata/constants/GameConstConfig.h"
#include "refdata/constants/GameConstGuild.h"
#include "refdata/constants/GameConstMatch.h"
#include "refdata/constants/GameConstQuest.h"
#include "refdata/constants/GameConstShop.h"

namespace GameConst {

// The localised league string of string category 12 under the id `type`.
std::string GetLeagueString(int32_t type);

}  // namespace GameConst
