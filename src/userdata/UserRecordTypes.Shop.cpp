/*
 * Maps the package, milestone and shop records, and is the last group that
 * UserRecordTypes::Register runs.
 */
#include "userdata/UserRecordTypes.h"

#include "foundation/msgpack/MsgPackUtil.h"
#include "userdata/league/LeagueData.h"
#include "userdata/shop/PackageDataManager.h"
#include "userdata/shop/PremiumShopData.h"

// LeagueData.h is included both here and by the quests and league group, but no type is listed in
// both. Keep a record in one group so its mapping is instantiated in one source.
void UserRecordTypes::RegisterShop() {
  MsgPackReflectionCache::Register<UserLeaguePackage>();
  MsgPackReflectionCache::Register<UserScheduledPackage>();
  MsgPackReflectionCache::Register<UserScheduledPackageGroup>();
  MsgPackReflectionCache::Register<UserMilestoneByLeague>();
  MsgPackReflectionCache::Register<UserShopGacha>();
  MsgPackReflectionCache::Register<UserShopGachaSlot>();
  MsgPackReflectionCache::Register<UserShopDailyCard>();
  MsgPackReflectionCache::Register<UserShopDailyCardSlot>();
  MsgPackReflectionCache::Register<UserShopSeason>();
  MsgPackReflectionCache::Register<UserShopSeasonPackageGroup>();
  MsgPackReflectionCache::Register<UserShopSeasonPackageProduct>();
  MsgPackReflectionCache::Register<UserCrownPackage>();
}
