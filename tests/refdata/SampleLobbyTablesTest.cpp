// The sample tables of the lobby content: every column names a field of
// its row class (a misspelt column would be dropped without a word) and
// every cell is of its field's kind.

#include <cstdint>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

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

namespace {

bool CellFitsKind(const nlohmann::json& cell, FieldKind kind) {
  switch (kind) {
    case FieldKind::Int32:
      return cell.is_number_integer() && cell.get<int64_t>() >= INT32_MIN && cell.get<int64_t>() <= INT32_MAX;
    case FieldKind::DateTime: return cell.is_number_integer();
    case FieldKind::Float:
    case FieldKind::IntFloat: return cell.is_number();
    case FieldKind::Bool: return cell.is_boolean();
    case FieldKind::String: return cell.is_string();
    default: return true;
  }
}

template <class T>
void ExpectColumnsBind() {
  const RecordType& type = T::Type();
  std::ifstream in(std::string(PROJECT_DATA_DIR) + "/refdata/" + std::string(type.name) + ".json");
  ASSERT_TRUE(in) << type.name;
  std::stringstream text;
  text << in.rdbuf();
  const auto table = nlohmann::json::parse(text.str());
  std::map<std::string, FieldKind> fields;
  for (const FieldInfo& field : type.fields) fields.emplace(field.name, field.kind);
  const auto& columns = table.at("c");
  for (const auto& column : columns) {
    EXPECT_TRUE(fields.count(column.get<std::string>())) << type.name << " column " << column;
  }
  EXPECT_FALSE(table.at("r").empty()) << type.name;
  // The reader turns a cell of another kind into the field's default without
  // a word (text in an int column reads 0), so every cell must already be of
  // its field's kind.
  for (const auto& row : table.at("r")) {
    ASSERT_EQ(row.size(), columns.size()) << type.name;
    for (size_t i = 0; i < columns.size(); ++i) {
      auto field = fields.find(columns[i].get<std::string>());
      if (field == fields.end()) continue;
      EXPECT_TRUE(CellFitsKind(row[i], field->second)) << type.name << " " << columns[i] << " " << row[i];
    }
  }
}

TEST(SampleLobbyTablesTest, EveryColumnNamesAField) {
  ExpectColumnsBind<RefLeague>();
  ExpectColumnsBind<RefLeagueGroup>();
  ExpectColumnsBind<RefLeagueGrowth>();
  ExpectColumnsBind<RefLeagueGrowthView>();
  ExpectColumnsBind<RefLeagueSeasonRankReward>();
  ExpectColumnsBind<RefQuest>();
  ExpectColumnsBind<RefQuestGroup>();
  ExpectColumnsBind<RefQuestConfig>();
  ExpectColumnsBind<RefQuestDailyBattle>();
  ExpectColumnsBind<RefQuestDailyBattleSlot>();
  ExpectColumnsBind<RefQuestDailyCastle>();
  ExpectColumnsBind<RefQuestDailyCastleSlot>();
  ExpectColumnsBind<RefTrophy>();
  ExpectColumnsBind<RefMilestoneByLeague>();
  ExpectColumnsBind<RefMilestoneConfig>();
  ExpectColumnsBind<RefShop>();
  ExpectColumnsBind<RefShopConfig>();
  ExpectColumnsBind<RefPurchaseInfo>();
  ExpectColumnsBind<RefLeaguePackage>();
  ExpectColumnsBind<RefLeaguePackageProduct>();
  ExpectColumnsBind<RefScheduledPackage>();
  ExpectColumnsBind<RefScheduledPackageGroup>();
  ExpectColumnsBind<RefScheduledPackageProduct>();
  ExpectColumnsBind<RefVIPPackagePiece>();
  ExpectColumnsBind<RefVIPPackagePieceItem>();
  ExpectColumnsBind<RefRoulette>();
  ExpectColumnsBind<RefRouletteBoardByWeight>();
  ExpectColumnsBind<RefRouletteBonus>();
  ExpectColumnsBind<RefEventCoin>();
  ExpectColumnsBind<RefEventCoinShopProduct>();
  ExpectColumnsBind<RefTime2Cash>();
  ExpectColumnsBind<RefSchedule>();
  ExpectColumnsBind<RefItem>();
  ExpectColumnsBind<RefSingleModeConfig>();
  ExpectColumnsBind<RefSingleModeLeagueInfo>();
  ExpectColumnsBind<RefSingleModeStageInfo>();
  ExpectColumnsBind<RefSingleModeRewards>();
  ExpectColumnsBind<RefSingleModeWave>();
  ExpectColumnsBind<RefSingleModeScript>();
  ExpectColumnsBind<RefGuildCardSupportLeague>();
  ExpectColumnsBind<RefGuildCardSupportRarity>();
  ExpectColumnsBind<RefGuildConfig>();
  ExpectColumnsBind<RefGuildImage>();
  ExpectColumnsBind<RefGuildMemberAuthority>();
  ExpectColumnsBind<RefHonorHeroEdge>();
  ExpectColumnsBind<RefHonorPlayerIcon>();
  ExpectColumnsBind<RefHonorPlayerIconMission>();
  ExpectColumnsBind<RefHonorPlayerIconMissionBonus>();
  ExpectColumnsBind<RefHonorStoryMission>();
  ExpectColumnsBind<RefSkin>();
  ExpectColumnsBind<RefSkinPromotion>();
  ExpectColumnsBind<RefEmoticon>();
  ExpectColumnsBind<RefEmoticonPromotion>();
  ExpectColumnsBind<RefSkill>();
  ExpectColumnsBind<RefSkillConfig>();
  ExpectColumnsBind<RefSkillLevel>();
  ExpectColumnsBind<RefString>();
  ExpectColumnsBind<RefUIString>();
  ExpectColumnsBind<RefGMAccount>();
  ExpectColumnsBind<RefNaverPLUG_Config>();
  ExpectColumnsBind<RefUnitTest_Card>();
  ExpectColumnsBind<RefUnitTest_Config>();
  ExpectColumnsBind<RefUnitTest_Match>();
}

}  // namespace
