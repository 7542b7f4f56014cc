// The sample tables of the lobby content: every column names a field of
// its row class (a misspelt column would be dropped without a word) and
// every cell is of its field's kind.

#include <gtest/gtest.h>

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
#include "refdata/RefLeaguePackage.h"
#include "refdata/RefLeaguePackageProduct.h"
#include "refdata/RefLeagueSeasonRankReward.h"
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
#include "refdata/SampleTableChecks.h"

namespace {

TEST(SampleLobbyTablesTest, EveryColumnNamesAField) {
  reftest::ExpectSampleColumnsBind<RefLeague>();
  reftest::ExpectSampleColumnsBind<RefLeagueGroup>();
  reftest::ExpectSampleColumnsBind<RefLeagueGrowth>();
  reftest::ExpectSampleColumnsBind<RefLeagueGrowthView>();
  reftest::ExpectSampleColumnsBind<RefLeagueSeasonRankReward>();
  reftest::ExpectSampleColumnsBind<RefQuest>();
  reftest::ExpectSampleColumnsBind<RefQuestGroup>();
  reftest::ExpectSampleColumnsBind<RefQuestConfig>();
  reftest::ExpectSampleColumnsBind<RefQuestDailyBattle>();
  reftest::ExpectSampleColumnsBind<RefQuestDailyBattleSlot>();
  reftest::ExpectSampleColumnsBind<RefQuestDailyCastle>();
  reftest::ExpectSampleColumnsBind<RefQuestDailyCastleSlot>();
  reftest::ExpectSampleColumnsBind<RefTrophy>();
  reftest::ExpectSampleColumnsBind<RefMilestoneByLeague>();
  reftest::ExpectSampleColumnsBind<RefMilestoneConfig>();
  reftest::ExpectSampleColumnsBind<RefShop>();
  reftest::ExpectSampleColumnsBind<RefShopConfig>();
  reftest::ExpectSampleColumnsBind<RefPurchaseInfo>();
  reftest::ExpectSampleColumnsBind<RefLeaguePackage>();
  reftest::ExpectSampleColumnsBind<RefLeaguePackageProduct>();
  reftest::ExpectSampleColumnsBind<RefScheduledPackage>();
  reftest::ExpectSampleColumnsBind<RefScheduledPackageGroup>();
  reftest::ExpectSampleColumnsBind<RefScheduledPackageProduct>();
  reftest::ExpectSampleColumnsBind<RefVIPPackagePiece>();
  reftest::ExpectSampleColumnsBind<RefVIPPackagePieceItem>();
  reftest::ExpectSampleColumnsBind<RefRoulette>();
  reftest::ExpectSampleColumnsBind<RefRouletteBoardByWeight>();
  reftest::ExpectSampleColumnsBind<RefRouletteBonus>();
  reftest::ExpectSampleColumnsBind<RefEventCoin>();
  reftest::ExpectSampleColumnsBind<RefEventCoinShopProduct>();
  reftest::ExpectSampleColumnsBind<RefTime2Cash>();
  reftest::ExpectSampleColumnsBind<RefSchedule>();
  reftest::ExpectSampleColumnsBind<RefItem>();
  reftest::ExpectSampleColumnsBind<RefSingleModeConfig>();
  reftest::ExpectSampleColumnsBind<RefSingleModeLeagueInfo>();
  reftest::ExpectSampleColumnsBind<RefSingleModeStageInfo>();
  reftest::ExpectSampleColumnsBind<RefSingleModeRewards>();
  reftest::ExpectSampleColumnsBind<RefSingleModeWave>();
  reftest::ExpectSampleColumnsBind<RefSingleModeScript>();
  reftest::ExpectSampleColumnsBind<RefGuildCardSupportLeague>();
  reftest::ExpectSampleColumnsBind<RefGuildCardSupportRarity>();
  reftest::ExpectSampleColumnsBind<RefGuildConfig>();
  reftest::ExpectSampleColumnsBind<RefGuildImage>();
  reftest::ExpectSampleColumnsBind<RefGuildMemberAuthority>();
  reftest::ExpectSampleColumnsBind<RefHonorHeroEdge>();
  reftest::ExpectSampleColumnsBind<RefHonorPlayerIcon>();
  reftest::ExpectSampleColumnsBind<RefHonorPlayerIconMission>();
  reftest::ExpectSampleColumnsBind<RefHonorPlayerIconMissionBonus>();
  reftest::ExpectSampleColumnsBind<RefHonorStoryMission>();
  reftest::ExpectSampleColumnsBind<RefSkin>();
  reftest::ExpectSampleColumnsBind<RefSkinPromotion>();
  reftest::ExpectSampleColumnsBind<RefEmoticon>();
  reftest::ExpectSampleColumnsBind<RefEmoticonPromotion>();
  reftest::ExpectSampleColumnsBind<RefSkill>();
  reftest::ExpectSampleColumnsBind<RefSkillConfig>();
  reftest::ExpectSampleColumnsBind<RefSkillLevel>();
  reftest::ExpectSampleColumnsBind<RefString>();
  reftest::ExpectSampleColumnsBind<RefUIString>();
  reftest::ExpectSampleColumnsBind<RefGMAccount>();
  reftest::ExpectSampleColumnsBind<RefNaverPLUG_Config>();
  reftest::ExpectSampleColumnsBind<RefUnitTest_Card>();
  reftest::ExpectSampleColumnsBind<RefUnitTest_Config>();
  reftest::ExpectSampleColumnsBind<RefUnitTest_Match>();
}

}  // namespace
