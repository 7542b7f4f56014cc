/*
 * Maps the quest, card pack, tutorial, friendly match, agreement, league and match reward records.
 */
#include "userdata/UserRecordTypes.h"

#include "foundation/msgpack/MsgPackUtil.h"
#include "userdata/account/AccountRecords.h"
#include "userdata/cards/CardItem.h"
#include "userdata/league/LeagueData.h"
#include "userdata/quests/UserQuest.h"

// The tutorial, friendly match and agreement types come from AccountRecords.h, where each lists
// its keys in MsgPackFields. A field added to one of those lists needs no change here, because the
// registration names the type and not its fields.
void UserRecordTypes::RegisterQuestsAndLeague() {
  MsgPackReflectionCache::Register<UserQuest>();
  MsgPackReflectionCache::Register<UserCardPack>();
  MsgPackReflectionCache::Register<UserCardPackGacha>();
  MsgPackReflectionCache::Register<UserTutorial>();
  MsgPackReflectionCache::Register<UserFriendshipMatch>();
  MsgPackReflectionCache::Register<UserQuestRenew>();
  MsgPackReflectionCache::Register<UserAgreement>();
  MsgPackReflectionCache::Register<UserLeague>();
  MsgPackReflectionCache::Register<UserLeagueRecord>();
  MsgPackReflectionCache::Register<UserLeagueRank>();
  MsgPackReflectionCache::Register<UserMatchReward>();
  MsgPackReflectionCache::Register<UserMatchRewardSlot>();
  MsgPackReflectionCache::Register<UserMatchRewardKey>();
  MsgPackReflectionCache::Register<UserMatchLogHero>();
}
