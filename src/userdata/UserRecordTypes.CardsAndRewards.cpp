/*
 * Maps the deck, card, game data, ranking, item and reward records, plus the dated id rows, as one
 * group of the start-up registration.
 */
#include "userdata/UserRecordTypes.h"

#include "foundation/msgpack/MsgPackUtil.h"
#include "userdata/RewardRecords.h"
#include "userdata/SharedCatalogueRows.h"
#include "userdata/account/UserGameData.h"
#include "userdata/cards/CardItem.h"
#include "userdata/cards/ItemRecords.h"
#include "userdata/league/RankingRecords.h"

// UserRecordTypes::Register runs this group first. Each line names one concrete record type;
// registering a type does nothing for other types declared beside it, so each needs a line of its
// own.
void UserRecordTypes::RegisterCardsAndRewards() {
  MsgPackReflectionCache::Register<CardDeck>();
  MsgPackReflectionCache::Register<CardItem>();
  MsgPackReflectionCache::Register<UserGameData>();
  MsgPackReflectionCache::Register<Ranker>();
  MsgPackReflectionCache::Register<Item>();
  MsgPackReflectionCache::Register<RewardItemInfo>();
  MsgPackReflectionCache::Register<RewardMysticEssenceInfo>();
  MsgPackReflectionCache::Register<RewardCardItemInfo>();
  MsgPackReflectionCache::Register<RewardGoldItemInfo>();
  MsgPackReflectionCache::Register<RewardBonusByBuff>();
  MsgPackReflectionCache::Register<CommonProtocolDateInfo>();
}
