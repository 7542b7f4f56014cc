/*
 * Maps the coin, treasure, trophy and season records, as the second group that
 * UserRecordTypes::Register runs.
 */
#include "userdata/UserRecordTypes.h"

#include "foundation/msgpack/MsgPackUtil.h"
#include "userdata/events/EventData.h"
#include "userdata/honor/TrophyData.h"
#include "userdata/league/SeasonInfoManager.h"
#include "userdata/league/SeasonProfiles.h"

// The nested parts of a record, such as the group and matrix of a treasure, are listed as types of
// their own beside it. A new nested type needs its own line as well.
void UserRecordTypes::RegisterEventsAndSeasons() {
  MsgPackReflectionCache::Register<UserEventCoin>();
  MsgPackReflectionCache::Register<UserCoin>();
  MsgPackReflectionCache::Register<UserEventTreasure>();
  MsgPackReflectionCache::Register<UserEventTreasureGroup>();
  MsgPackReflectionCache::Register<UserEventTreasureMatrix>();
  MsgPackReflectionCache::Register<UserTrophy>();
  MsgPackReflectionCache::Register<UserTrophyRank>();
  MsgPackReflectionCache::Register<UserSeasonProfile>();
  MsgPackReflectionCache::Register<UserSeasonRecordWin>();
  MsgPackReflectionCache::Register<UserSeasonRecordCard>();
  MsgPackReflectionCache::Register<UserSeasonRecordGame>();
}
