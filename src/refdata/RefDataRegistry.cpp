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
void ReadRows(std::string_view text, const RefRowSink& sink) {
  UpdateInfo::ReadRows(T::Type(), text, [&sink](std::shared_ptr<void> record, const nlohmann::json& columns) {
    sink(std::static_pointer_cast<T>(std::move(record)), columns);
  });
}

template <class T>
RefTableClass Row(std::initializer_list<std::string_view> key_columns) {
  return RefTableClass{T::Type().name, &ReadRows<T>, key_columns};
}

}  // namespace

// Every reference table in registration order.
const std::vector<RefTableClass>& RefDataRegistry::Tables() {
  static const std::vector<RefTableClass> tables = {
      Row<RefActor>({"id"}),  // 1
      Row<RefActorBasePower>({"id", "tier", "level"}),  // 2
      Row<RefActorLevelConfig>({"id"}),  // 3
      Row<RefActorUpgrade>({"rarity", "level"}),  // 4
      Row<RefActorCounter>({"actor_ref_id"}),  // 5
      Row<RefCastleLevel>({"level"}),  // 6
      Row<RefCommonConfig>({"id"}),  // 7
      Row<RefMatchConfig>({"id"}),  // 8
      Row<RefHero>({"id", "tier"}),  // 9
      Row<RefHeroSkill>({"id", "type", "tier"}),  // 10
      Row<RefString>({"type", "id"}),  // 11
      Row<RefUIString>({"id"}),  // 12
      Row<RefRangeHit>({"sub_index", "type"}),  // 13
      Row<RefUnitTest_Card>({"actor_id"}),  // 14
      Row<RefUnitTest_Match>({"id"}),  // 15
      Row<RefUnitTest_Config>({"id"}),  // 16
      Row<RefTime2Cash>({"key"}),  // 17
      Row<RefItem>({"id"}),  // 18
      Row<RefShop>({"id"}),  // 19
      Row<RefMatchMine>({"map_id", "y", "x"}),  // 20
      Row<RefMatchObstacle>({"id", "map_id"}),  // 21
      Row<RefLeague>({"id"}),  // 22
      Row<RefLeagueGroup>({"id"}),  // 23
      Row<RefSchedule>({"id"}),  // 24
      Row<RefQuest>({"id"}),  // 25
      Row<RefQuestConfig>({"id"}),  // 26
      Row<RefQuestDailyBattle>({"id"}),  // 27
      Row<RefQuestDailyBattleSlot>({"slot_id"}),  // 28
      Row<RefQuestDailyCastle>({"id"}),  // 29
      Row<RefQuestDailyCastleSlot>({"slot_id"}),  // 30
      Row<RefQuestGroup>({"id"}),  // 31
      Row<RefCardPack>({"id"}),  // 32
      Row<RefCardPackVirtual>({"card_pack_ref_id"}),  // 33
      Row<RefCardPackResult>({"league_ref_id", "card_pack_ref_id"}),  // 34
      Row<RefCardPackResult2>({"card_pack_ref_id"}),  // 35
      Row<RefCardPackGacha>({"id"}),  // 36
      Row<RefCardPackGachaConfig>({"id"}),  // 37
      Row<RefCardPackGachaPaymentLeague>({"league_ref_id", "gacha_ref_id"}),  // 38
      Row<RefPurchaseInfo>({"id"}),  // 39
      Row<RefBot>({"id"}),  // 40
      Row<RefBotBuildOrder>({"id", "time"}),  // 41
      Row<RefClientConfig>({"id"}),  // 42
      Row<RefBlacklist>({"id"}),  // 43
      Row<RefCountryName>({"code"}),  // 44
      Row<RefTrophy>({"id"}),  // 45
      Row<RefMatchMap>({"id"}),  // 46
      Row<RefLeagueMap>({"map_id", "league_id"}),  // 47
      Row<RefLeaguePackage>({"league_ref_id"}),  // 48
      Row<RefLeaguePackageProduct>({"id"}),  // 49
      Row<RefActorRarity>({"rarity"}),  // 50
      Row<RefScheduledPackage>({"product_ref_id"}),  // 51
      Row<RefScheduledPackageGroup>({"id"}),  // 52
      Row<RefScheduledPackageProduct>({"id"}),  // 53
      Row<RefEventCoin>({"id"}),  // 54
      Row<RefEventCoinShopProduct>({"id"}),  // 55
      Row<RefLeagueSeasonRankReward>({"id"}),  // 56
      Row<RefShopConfig>({"id"}),  // 57
      Row<RefNaverPLUG_Config>({"id"}),  // 58
      Row<RefAttendance>({"id"}),  // 59
      Row<RefAttendanceRewards>({"step", "id"}),  // 60
      Row<RefComeback>({"id"}),  // 61
      Row<RefChallengeModeWave>({"wave_id"}),  // 62
      Row<RefChallengeModeSeasonRewards>({"rate_id"}),  // 63
      Row<RefChallengeModeConfig>({"id"}),  // 64
      Row<RefChallengeModeAccTimeReward>({"key"}),  // 65
      Row<RefSingleModeLeagueInfo>({"league_id"}),  // 66
      Row<RefSingleModeStageInfo>({"stage_id", "league_id"}),  // 67
      Row<RefSingleModeRewards>({"stage_id", "league_id", "level_id"}),  // 68
      Row<RefSingleModeWave>({"league_id", "stage_id", "level_id", "wave", "sub_wave"}),  // 69
      Row<RefSingleModeConfig>({"id"}),  // 70
      Row<RefSingleModeScript>({"id"}),  // 71
      Row<RefHonorHeroEdge>({"level"}),  // 72
      Row<RefHonorPlayerIcon>({"id"}),  // 73
      Row<RefHonorPlayerIconMission>({"ref_id"}),  // 74
      Row<RefHonorStoryMission>({"hero_ref_id", "no"}),  // 75
      Row<RefGuildImage>({"image_id", "image_type"}),  // 76
      Row<RefGuildMemberAuthority>({"authority_id", "grade"}),  // 77
      Row<RefGuildCardSupportRarity>({"card_rarity"}),  // 78
      Row<RefGuildCardSupportLeague>({"league_id"}),  // 79
      Row<RefGuildConfig>({"id"}),  // 80
      Row<RefLeagueGrowth>({"league_ref_id", "growth_reward_type"}),  // 81
      Row<RefLeagueGrowthView>({"league_ref_id", "view_type"}),  // 82
      Row<RefSkin>({"skin_id"}),  // 83
      Row<RefSkinPromotion>({"skin_id"}),  // 84
      Row<RefEmoticon>({"emoticon_id"}),  // 85
      Row<RefEmoticonPromotion>({"emoticon_id"}),  // 86
      Row<RefHonorPlayerIconMissionBonus>({"key"}),  // 87
      Row<RefChallengeActor>({"id"}),  // 88
      Row<RefChallengeActorBasePower>({"id", "tier", "level"}),  // 89
      Row<RefChallengeHero>({"id", "tier"}),  // 90
      Row<RefChallengeHeroSkill>({"id", "type", "tier"}),  // 91
      Row<RefChallengeRangeHit>({"sub_index", "type"}),  // 92
      Row<RefMatchCastlePos>({"map_id", "team_type", "castle_id"}),  // 93
      Row<RefBuff>({"id"}),  // 94
      Row<RefBuff_MatchRewardBonus>({"id"}),  // 95
      Row<RefBuff_PreventLeagueDegrade>({"id"}),  // 96
      Row<RefMilestoneByLeague>({"league_point"}),  // 97
      Row<RefMilestoneConfig>({"id"}),  // 98
      Row<RefRoulette>({"roulette_id"}),  // 99
      Row<RefRouletteBonus>({"key"}),  // 100
      Row<RefRouletteBoardByWeight>({"key"}),  // 101
      Row<RefGMAccount>({"account_grade"}),  // 102
      Row<RefSkill>({"id"}),  // 103
      Row<RefSkillLevel>({"level", "id"}),  // 104
      Row<RefSkillConfig>({"id"}),  // 105
      Row<RefAiCardPick>({"id"}),  // 106
      Row<RefVIPPackagePiece>({"id"}),  // 107
      Row<RefVIPPackagePieceItem>({"key"}),  // 108
  };
  return tables;
}

const RefTableClass* RefDataRegistry::Find(std::string_view name) {
  const auto& tables = Tables();
  auto it = std::find_if(tables.begin(), tables.end(), [name](const RefTableClass& t) { return t.name == name; });
  return it == tables.end() || it->read == nullptr ? nullptr : &*it;
}

void RefDataRegistry::RequireKeyColumns(const RefTableClass& table_class, const nlohmann::json& columns) {
  for (std::string_view key : table_class.key_columns) {
    bool present = std::any_of(columns.begin(), columns.end(), [key](const nlohmann::json& column) {
      return column.is_string() && column.get_ref<const std::string&>() == key;
    });
    if (!present) {
      throw TableFormatError(std::string("ref table ") + std::string(table_class.name) + " has no column " +
                             std::string(key) + ", which its key is made of");
    }
  }
}
