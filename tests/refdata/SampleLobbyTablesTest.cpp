// The sample tables of the lobby content: every column names a field of
// its row class (a misspelt column would be dropped without a word) and
// every cell is of its field's kind.

#include <gtest/gtest.h>

#include "refdata/skins/RefEmoticon.h"
#include "refdata/skins/RefEmoticonPromotion.h"
#include "refdata/events/RefEventCoin.h"
#include "refdata/events/RefEventCoinShopProduct.h"
#include "refdata/account/RefGMAccount.h"
#include "refdata/guild/RefGuildCardSupportLeague.h"
#include "refdata/guild/RefGuildCardSupportRarity.h"
#include "refdata/guild/RefGuildConfig.h"
#include "refdata/guild/RefGuildImage.h"
#include "refdata/guild/RefGuildMemberAuthority.h"
#include "refdata/honor/RefHonorHeroEdge.h"
#include "refdata/honor/RefHonorPlayerIcon.h"
#include "refdata/honor/RefHonorPlayerIconMission.h"
#include "refdata/honor/RefHonorPlayerIconMissionBonus.h"
#include "refdata/honor/RefHonorStoryMission.h"
#include "refdata/account/RefItem.h"
#include "refdata/league/RefLeague.h"
#include "refdata/league/RefLeagueGroup.h"
#include "refdata/league/RefLeagueGrowth.h"
#include "refdata/league/RefLeagueGrowthView.h"
#include "refdata/shop/RefLeaguePackage.h"
#include "refdata/shop/RefLeaguePackageProduct.h"
#include "refdata/league/RefLeagueSeasonRankReward.h"
#include "refdata/league/RefMilestoneByLeague.h"
#include "refdata/league/RefMilestoneConfig.h"
#include "refdata/config/RefNaverPLUG_Config.h"
#include "refdata/shop/RefPurchaseInfo.h"
#include "refdata/quests/RefQuest.h"
#include "refdata/quests/RefQuestConfig.h"
#include "refdata/quests/RefQuestDailyBattle.h"
#include "refdata/quests/RefQuestDailyBattleSlot.h"
#include "refdata/quests/RefQuestDailyCastle.h"
#include "refdata/quests/RefQuestDailyCastleSlot.h"
#include "refdata/quests/RefQuestGroup.h"
#include "refdata/events/RefRoulette.h"
#include "refdata/events/RefRouletteBoardByWeight.h"
#include "refdata/events/RefRouletteBonus.h"
#include "refdata/events/RefSchedule.h"
#include "refdata/shop/RefScheduledPackage.h"
#include "refdata/shop/RefScheduledPackageGroup.h"
#include "refdata/shop/RefScheduledPackageProduct.h"
#include "refdata/shop/RefShop.h"
#include "refdata/shop/RefShopConfig.h"
#include "refdata/singlemode/RefSingleModeConfig.h"
#include "refdata/singlemode/RefSingleModeLeagueInfo.h"
#include "refdata/singlemode/RefSingleModeRewards.h"
#include "refdata/singlemode/RefSingleModeScript.h"
#include "refdata/singlemode/RefSingleModeStageInfo.h"
#include "refdata/singlemode/RefSingleModeWave.h"
#include "refdata/research/RefSkill.h"
#include "refdata/research/RefSkillConfig.h"
#include "refdata/research/RefSkillLevel.h"
#include "refdata/skins/RefSkin.h"
#include "refdata/skins/RefSkinPromotion.h"
#include "refdata/strings/RefString.h"
#include "refdata/shop/RefTime2Cash.h"
#include "refdata/account/RefTrophy.h"
#include "refdata/strings/RefUIString.h"
#include "refdata/match/RefUnitTest_Card.h"
#include "refdata/match/RefUnitTest_Config.h"
#include "refdata/match/RefUnitTest_Match.h"
#include "refdata/shop/RefVIPPackage.h"
#include "refdata/SampleTableChecks.h"

namespace {

// Checks the JSON sample tables of the lobby content against the record types of their row
// classes. Each call takes the table name and field list from the class's Type(), opens the file
// of that name in the refdata data folder and compares its columns, rows and cells with the
// fields. The calls share no state, so their order is free. An ASSERT that fails in the helper
// leaves only that table's check and the tables after it are still read, but malformed JSON throws
// out of the parser and ends the whole test.
TEST(SampleLobbyTablesTest, EveryColumnNamesAField) {
  // No set of notes is passed here or below, so a column that isn't a field fails. A table without
  // rows fails too, because it would have no cells to compare.
  reftest::ExpectSampleColumnsBind<RefLeague>();
  reftest::ExpectSampleColumnsBind<RefLeagueGroup>();
  reftest::ExpectSampleColumnsBind<RefLeagueGrowth>();
  reftest::ExpectSampleColumnsBind<RefLeagueGrowthView>();
  reftest::ExpectSampleColumnsBind<RefLeagueSeasonRankReward>();
  // An Int32 field needs a whole number in range: 2 passes, 2.0 fails because the JSON library
  // stores it as a floating-point number, and 3000000000 fails because it is above INT32_MAX
  // (2147483647).
  reftest::ExpectSampleColumnsBind<RefQuest>();
  reftest::ExpectSampleColumnsBind<RefQuestGroup>();
  // Unlike settings tables of the match content, this one and the other config tables here are
  // checked without a `name` note: key text kept beside the hash would need a real field in the
  // row class, or the column check fails.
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
  // The file opened is named by the record type, not by the header, so the two row classes of the
  // VIP packages need a table file each.
  reftest::ExpectSampleColumnsBind<RefVIPPackagePiece>();
  reftest::ExpectSampleColumnsBind<RefVIPPackagePieceItem>();
  reftest::ExpectSampleColumnsBind<RefRoulette>();
  reftest::ExpectSampleColumnsBind<RefRouletteBoardByWeight>();
  reftest::ExpectSampleColumnsBind<RefRouletteBonus>();
  reftest::ExpectSampleColumnsBind<RefEventCoin>();
  reftest::ExpectSampleColumnsBind<RefEventCoinShopProduct>();
  reftest::ExpectSampleColumnsBind<RefTime2Cash>();
  // Where a row has a date field, its cell must be a whole number but has no range limit, so a
  // value past 32 bits passes, while a date written as text fails.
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
  // A Bool field needs true or false, so 0 and 1 fail. A Float field takes 2 and 2.5 alike.
  reftest::ExpectSampleColumnsBind<RefSkin>();
  reftest::ExpectSampleColumnsBind<RefSkinPromotion>();
  reftest::ExpectSampleColumnsBind<RefEmoticon>();
  reftest::ExpectSampleColumnsBind<RefEmoticonPromotion>();
  reftest::ExpectSampleColumnsBind<RefSkill>();
  reftest::ExpectSampleColumnsBind<RefSkillConfig>();
  reftest::ExpectSampleColumnsBind<RefSkillLevel>();
  // A String field takes text only: an empty string passes, while null or a bare number fails.
  reftest::ExpectSampleColumnsBind<RefString>();
  reftest::ExpectSampleColumnsBind<RefUIString>();
  reftest::ExpectSampleColumnsBind<RefGMAccount>();
  reftest::ExpectSampleColumnsBind<RefNaverPLUG_Config>();
  reftest::ExpectSampleColumnsBind<RefUnitTest_Card>();
  reftest::ExpectSampleColumnsBind<RefUnitTest_Config>();
  // A table is read here only when its row class is listed, so a new lobby table needs its own
  // line.
  reftest::ExpectSampleColumnsBind<RefUnitTest_Match>();
}

}  // namespace
