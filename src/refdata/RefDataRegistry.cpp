#include "refdata/RefDataRegistry.h"

#include <algorithm>

#include "refdata/RefActor.h"
#include "refdata/RefActorBasePower.h"
#include "refdata/RefActorCounter.h"
#include "refdata/RefActorLevelConfig.h"
#include "refdata/RefActorRarity.h"
#include "refdata/RefActorUpgrade.h"
#include "refdata/RefAiCardPick.h"
#include "refdata/RefAttendance.h"
#include "refdata/RefBlacklist.h"
#include "refdata/RefBot.h"
#include "refdata/RefBotBuildOrder.h"
#include "refdata/RefBuff.h"
#include "refdata/RefCardPack.h"
#include "refdata/RefCardPackResult.h"
#include "refdata/RefCastleLevel.h"
#include "refdata/RefChallengeActor.h"
#include "refdata/RefChallengeActorBasePower.h"
#include "refdata/RefChallengeHero.h"
#include "refdata/RefChallengeHeroSkill.h"
#include "refdata/RefChallengeMode.h"
#include "refdata/RefChallengeRangeHit.h"
#include "refdata/RefClientConfig.h"
#include "refdata/RefCommonConfig.h"
#include "refdata/RefCountryName.h"
#include "refdata/RefEmoticon.h"
#include "refdata/RefEmoticonPromotion.h"
#include "refdata/RefEventCoin.h"
#include "refdata/RefEventCoinShopProduct.h"
#include "refdata/RefGMAccount.h"
#include "refdata/RefGuildCardSupportLeague.h"
#include "refdata/RefGuildCardSupportRarity.h"
#include "refdata/RefGuildConfig.h"
#include "refdata/RefGuildImage.h"
#include "refdata/RefGuildMemberAuthority.h"
#include "refdata/RefHero.h"
#include "refdata/RefHeroSkill.h"
#include "refdata/RefHonorHeroEdge.h"
#include "refdata/RefHonorPlayerIcon.h"
#include "refdata/RefHonorPlayerIconMission.h"
#include "refdata/RefHonorPlayerIconMissionBonus.h"
#include "refdata/RefHonorStoryMission.h"
#include "refdata/RefItem.h"
#include "refdata/RefLeague.h"
#include "refdata/RefLeagueGroup.h"
#include "refdata/RefLeagueGrowth.h"
#include "refdata/RefLeagueGrowthView.h"
#include "refdata/RefLeagueMap.h"
#include "refdata/RefLeaguePackage.h"
#include "refdata/RefLeaguePackageProduct.h"
#include "refdata/RefLeagueSeasonRankReward.h"
#include "refdata/RefMatchCastlePos.h"
#include "refdata/RefMatchConfig.h"
#include "refdata/RefMatchMap.h"
#include "refdata/RefMatchMine.h"
#include "refdata/RefMatchObstacle.h"
#include "refdata/RefMilestoneByLeague.h"
#include "refdata/RefMilestoneConfig.h"
#include "refdata/RefNaverPLUG_Config.h"
#include "refdata/RefPurchaseInfo.h"
#include "refdata/RefQuest.h"
#include "refdata/RefQuestConfig.h"
#include "refdata/RefQuestDailyBattle.h"
#include "refdata/RefQuestDailyBattleSlot.h"
#include "refdata/RefQuestDailyCastle.h"
#include "refdata/RefQuestDailyCastleSlot.h"
#include "refdata/RefQuestGroup.h"
#include "refdata/RefRangeHit.h"
#include "refdata/RefRoulette.h"
#include "refdata/RefRouletteBoardByWeight.h"
#include "refdata/RefRouletteBonus.h"
#include "refdata/RefSchedule.h"
#include "refdata/RefScheduledPackage.h"
#include "refdata/RefScheduledPackageGroup.h"
#include "refdata/RefScheduledPackageProduct.h"
#include "refdata/RefShop.h"
#include "refdata/RefShopConfig.h"
#include "refdata/RefSingleModeConfig.h"
#include "refdata/RefSingleModeLeagueInfo.h"
#include "refdata/RefSingleModeRewards.h"
#include "refdata/RefSingleModeScript.h"
#include "refdata/RefSingleModeStageInfo.h"
#include "refdata/RefSingleModeWave.h"
#include "refdata/RefSkill.h"
#include "refdata/RefSkillConfig.h"
#include "refdata/RefSkillLevel.h"
#include "refdata/RefSkin.h"
#include "refdata/RefSkinPromotion.h"
#include "refdata/RefString.h"
#include "refdata/RefTime2Cash.h"
#include "refdata/RefTrophy.h"
#include "refdata/RefUIString.h"
#include "refdata/RefUnitTest_Card.h"
#include "refdata/RefUnitTest_Config.h"
#include "refdata/RefUnitTest_Match.h"
#include "refdata/RefVIPPackagePiece.h"
#include "refdata/RefVIPPackagePieceItem.h"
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

}  // namespace

// Every reference table in registration order.
const std::vector<RefTableClass>& RefDataRegistry::Tables() {
  static const std::vector<RefTableClass> tables = {
      Row<RefActor>(),  // 1
      Row<RefActorBasePower>(),  // 2
      Row<RefActorLevelConfig>(),  // 3
      Row<RefActorUpgrade>(),  // 4
      Row<RefActorCounter>(),  // 5
      Row<RefCastleLevel>(),  // 6
      Row<RefCommonConfig>(),  // 7
      Row<RefMatchConfig>(),  // 8
      Row<RefHero>(),  // 9
      Row<RefHeroSkill>(),  // 10
      Row<RefString>(),  // 11
      Row<RefUIString>(),  // 12
      Row<RefRangeHit>(),  // 13
      Row<RefUnitTest_Card>(),  // 14
      Row<RefUnitTest_Match>(),  // 15
      Row<RefUnitTest_Config>(),  // 16
      Row<RefTime2Cash>(),  // 17
      Row<RefItem>(),  // 18
      Row<RefShop>(),  // 19
      Row<RefMatchMine>(),  // 20
      Row<RefMatchObstacle>(),  // 21
      Row<RefLeague>(),  // 22
      Row<RefLeagueGroup>(),  // 23
      Row<RefSchedule>(),  // 24
      Row<RefQuest>(),  // 25
      Row<RefQuestConfig>(),  // 26
      Row<RefQuestDailyBattle>(),  // 27
      Row<RefQuestDailyBattleSlot>(),  // 28
      Row<RefQuestDailyCastle>(),  // 29
      Row<RefQuestDailyCastleSlot>(),  // 30
      Row<RefQuestGroup>(),  // 31
      Row<RefCardPack>(),  // 32
      Row<RefCardPackVirtual>(),  // 33
      Row<RefCardPackResult>(),  // 34
      Row<RefCardPackResult2>(),  // 35
      Row<RefCardPackGacha>(),  // 36
      Row<RefCardPackGachaConfig>(),  // 37
      Row<RefCardPackGachaPaymentLeague>(),  // 38
      Row<RefPurchaseInfo>(),  // 39
      Row<RefBot>(),  // 40
      Row<RefBotBuildOrder>(),  // 41
      Row<RefClientConfig>(),  // 42
      Row<RefBlacklist>(),  // 43
      Row<RefCountryName>(),  // 44
      Row<RefTrophy>(),  // 45
      Row<RefMatchMap>(),  // 46
      Row<RefLeagueMap>(),  // 47
      Row<RefLeaguePackage>(),  // 48
      Row<RefLeaguePackageProduct>(),  // 49
      Row<RefActorRarity>(),  // 50
      Row<RefScheduledPackage>(),  // 51
      Row<RefScheduledPackageGroup>(),  // 52
      Row<RefScheduledPackageProduct>(),  // 53
      Row<RefEventCoin>(),  // 54
      Row<RefEventCoinShopProduct>(),  // 55
      Row<RefLeagueSeasonRankReward>(),  // 56
      Row<RefShopConfig>(),  // 57
      Row<RefNaverPLUG_Config>(),  // 58
      Row<RefAttendance>(),  // 59
      Row<RefAttendanceRewards>(),  // 60
      Row<RefComeback>(),  // 61
      Row<RefChallengeModeWave>(),  // 62
      Row<RefChallengeModeSeasonRewards>(),  // 63
      Row<RefChallengeModeConfig>(),  // 64
      Row<RefChallengeModeAccTimeReward>(),  // 65
      Row<RefSingleModeLeagueInfo>(),  // 66
      Row<RefSingleModeStageInfo>(),  // 67
      Row<RefSingleModeRewards>(),  // 68
      Row<RefSingleModeWave>(),  // 69
      Row<RefSingleModeConfig>(),  // 70
      Row<RefSingleModeScript>(),  // 71
      Row<RefHonorHeroEdge>(),  // 72
      Row<RefHonorPlayerIcon>(),  // 73
      Row<RefHonorPlayerIconMission>(),  // 74
      Row<RefHonorStoryMission>(),  // 75
      Row<RefGuildImage>(),  // 76
      Row<RefGuildMemberAuthority>(),  // 77
      Row<RefGuildCardSupportRarity>(),  // 78
      Row<RefGuildCardSupportLeague>(),  // 79
      Row<RefGuildConfig>(),  // 80
      Row<RefLeagueGrowth>(),  // 81
      Row<RefLeagueGrowthView>(),  // 82
      Row<RefSkin>(),  // 83
      Row<RefSkinPromotion>(),  // 84
      Row<RefEmoticon>(),  // 85
      Row<RefEmoticonPromotion>(),  // 86
      Row<RefHonorPlayerIconMissionBonus>(),  // 87
      Row<RefChallengeActor>(),  // 88
      Row<RefChallengeActorBasePower>(),  // 89
      Row<RefChallengeHero>(),  // 90
      Row<RefChallengeHeroSkill>(),  // 91
      Row<RefChallengeRangeHit>(),  // 92
      Row<RefMatchCastlePos>(),  // 93
      Row<RefBuff>(),  // 94
      Row<RefBuff_MatchRewardBonus>(),  // 95
      Row<RefBuff_PreventLeagueDegrade>(),  // 96
      Row<RefMilestoneByLeague>(),  // 97
      Row<RefMilestoneConfig>(),  // 98
      Row<RefRoulette>(),  // 99
      Row<RefRouletteBonus>(),  // 100
      Row<RefRouletteBoardByWeight>(),  // 101
      Row<RefGMAccount>(),  // 102
      Row<RefSkill>(),  // 103
      Row<RefSkillLevel>(),  // 104
      Row<RefSkillConfig>(),  // 105
      Row<RefAiCardPick>(),  // 106
      Row<RefVIPPackagePiece>(),  // 107
      Row<RefVIPPackagePieceItem>(),  // 108
  };
  return tables;
}

const RefTableClass* RefDataRegistry::Find(std::string_view name) {
  const auto& tables = Tables();
  auto it = std::find_if(tables.begin(), tables.end(), [name](const RefTableClass& t) { return t.name == name; });
  return it == tables.end() || it->read == nullptr ? nullptr : &*it;
}
