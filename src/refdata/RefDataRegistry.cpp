#include "refdata/RefDataRegistry.h"

#include <algorithm>

#include "refdata/RefActor.h"
#include "refdata/RefBotBuildOrder.h"
#include "refdata/RefCountryName.h"
#include "refdata/RefMatchConfig.h"
#include "net/UpdateInfo.h"

namespace {

template <class T>
std::vector<std::shared_ptr<RefDataItem>> ReadRows(const nlohmann::json& table) {
  auto records = UpdateInfo::GetUpdateData(T::Type(), table);
  std::vector<std::shared_ptr<RefDataItem>> rows;
  rows.reserve(records.size());
  for (auto& r : records) rows.push_back(std::static_pointer_cast<T>(std::move(r)));
  return rows;
}

template <class T>
RefTableClass Row() {
  return RefTableClass{T::Type().name, &ReadRows<T>};
}

// A table whose row class is not built yet: its name is known, its bundle
// entry is skipped as unknown.
RefTableClass Pending(std::string_view name) { return RefTableClass{name, nullptr}; }

}  // namespace

// Every reference table in registration order. To plug in a row class,
// replace its Pending entry by Row<TheClass>().
const std::vector<RefTableClass>& RefDataRegistry::Tables() {
  static const std::vector<RefTableClass> tables = {
      Row<RefActor>(),  // 1
      Pending("RefActorBasePower"),  // 2
      Pending("RefActorLevelConfig"),  // 3
      Pending("RefActorUpgrade"),  // 4
      Pending("RefActorCounter"),  // 5
      Pending("RefCastleLevel"),  // 6
      Pending("RefCommonConfig"),  // 7
      Row<RefMatchConfig>(),  // 8
      Pending("RefHero"),  // 9
      Pending("RefHeroSkill"),  // 10
      Pending("RefString"),  // 11
      Pending("RefUIString"),  // 12
      Pending("RefRangeHit"),  // 13
      Pending("RefUnitTest_Card"),  // 14
      Pending("RefUnitTest_Match"),  // 15
      Pending("RefUnitTest_Config"),  // 16
      Pending("RefTime2Cash"),  // 17
      Pending("RefItem"),  // 18
      Pending("RefShop"),  // 19
      Pending("RefMatchMine"),  // 20
      Pending("RefMatchObstacle"),  // 21
      Pending("RefLeague"),  // 22
      Pending("RefLeagueGroup"),  // 23
      Pending("RefSchedule"),  // 24
      Pending("RefQuest"),  // 25
      Pending("RefQuestConfig"),  // 26
      Pending("RefQuestDailyBattle"),  // 27
      Pending("RefQuestDailyBattleSlot"),  // 28
      Pending("RefQuestDailyCastle"),  // 29
      Pending("RefQuestDailyCastleSlot"),  // 30
      Pending("RefQuestGroup"),  // 31
      Pending("RefCardPack"),  // 32
      Pending("RefCardPackVirtual"),  // 33
      Pending("RefCardPackResult"),  // 34
      Pending("RefCardPackResult2"),  // 35
      Pending("RefCardPackGacha"),  // 36
      Pending("RefCardPackGachaConfig"),  // 37
      Pending("RefCardPackGachaPaymentLeague"),  // 38
      Pending("RefPurchaseInfo"),  // 39
      Pending("RefBot"),  // 40
      Row<RefBotBuildOrder>(),  // 41
      Pending("RefClientConfig"),  // 42
      Pending("RefBlacklist"),  // 43
      Row<RefCountryName>(),  // 44
      Pending("RefTrophy"),  // 45
      Pending("RefMatchMap"),  // 46
      Pending("RefLeagueMap"),  // 47
      Pending("RefLeaguePackage"),  // 48
      Pending("RefLeaguePackageProduct"),  // 49
      Pending("RefActorRarity"),  // 50
      Pending("RefScheduledPackage"),  // 51
      Pending("RefScheduledPackageGroup"),  // 52
      Pending("RefScheduledPackageProduct"),  // 53
      Pending("RefEventCoin"),  // 54
      Pending("RefEventCoinShopProduct"),  // 55
      Pending("RefLeagueSeasonRankReward"),  // 56
      Pending("RefShopConfig"),  // 57
      Pending("RefNaverPLUG_Config"),  // 58
      Pending("RefAttendance"),  // 59
      Pending("RefAttendanceRewards"),  // 60
      Pending("RefComeback"),  // 61
      Pending("RefChallengeModeWave"),  // 62
      Pending("RefChallengeModeSeasonRewards"),  // 63
      Pending("RefChallengeModeConfig"),  // 64
      Pending("RefChallengeModeAccTimeReward"),  // 65
      Pending("RefSingleModeLeagueInfo"),  // 66
      Pending("RefSingleModeStageInfo"),  // 67
      Pending("RefSingleModeRewards"),  // 68
      Pending("RefSingleModeWave"),  // 69
      Pending("RefSingleModeConfig"),  // 70
      Pending("RefSingleModeScript"),  // 71
      Pending("RefHonorHeroEdge"),  // 72
      Pending("RefHonorPlayerIcon"),  // 73
      Pending("RefHonorPlayerIconMission"),  // 74
      Pending("RefHonorStoryMission"),  // 75
      Pending("RefGuildImage"),  // 76
      Pending("RefGuildMemberAuthority"),  // 77
      Pending("RefGuildCardSupportRarity"),  // 78
      Pending("RefGuildCardSupportLeague"),  // 79
      Pending("RefGuildConfig"),  // 80
      Pending("RefLeagueGrowth"),  // 81
      Pending("RefLeagueGrowthView"),  // 82
      Pending("RefSkin"),  // 83
      Pending("RefSkinPromotion"),  // 84
      Pending("RefEmoticon"),  // 85
      Pending("RefEmoticonPromotion"),  // 86
      Pending("RefHonorPlayerIconMissionBonus"),  // 87
      Pending("RefChallengeActor"),  // 88
      Pending("RefChallengeActorBasePower"),  // 89
      Pending("RefChallengeHero"),  // 90
      Pending("RefChallengeHeroSkill"),  // 91
      Pending("RefChallengeRangeHit"),  // 92
      Pending("RefMatchCastlePos"),  // 93
      Pending("RefBuff"),  // 94
      Pending("RefBuff_MatchRewardBonus"),  // 95
      Pending("RefBuff_PreventLeagueDegrade"),  // 96
      Pending("RefMilestoneByLeague"),  // 97
      Pending("RefMilestoneConfig"),  // 98
      Pending("RefRoulette"),  // 99
      Pending("RefRouletteBonus"),  // 100
      Pending("RefRouletteBoardByWeight"),  // 101
      Pending("RefGMAccount"),  // 102
      Pending("RefSkill"),  // 103
      Pending("RefSkillLevel"),  // 104
      Pending("RefSkillConfig"),  // 105
      Pending("RefAiCardPick"),  // 106
      Pending("RefVIPPackagePiece"),  // 107
      Pending("RefVIPPackagePieceItem"),  // 108
  };
  return tables;
}

const RefTableClass* RefDataRegistry::Find(std::string_view name) {
  const auto& tables = Tables();
  auto it = std::find_if(tables.begin(), tables.end(), [name](const RefTableClass& t) { return t.name == name; });
  return it == tables.end() || it->read == nullptr ? nullptr : &*it;
}
