/*
 * Maps the table names found in a bundle to code that reads their rows, and states which columns
 * each table's key depends on. A load looks up a name with Find, calls the entry's reader on the
 * JSON text, and on the first row passes the column list to RequireKeyColumns before asking that
 * row for its key. The entries sit in one constant list built on first use, and the pointers Find
 * hands out point into it. The list's order also matters to the packer, which sorts tables by
 * their position here.
 */
#include "refdata/RefDataRegistry.h"

#include <algorithm>

#include "refdata/actors/RefActor.h"
#include "refdata/actors/RefActorBasePower.h"
#include "refdata/actors/RefActorCounter.h"
#include "refdata/actors/RefActorLevelConfig.h"
#include "refdata/actors/RefActorRarity.h"
#include "refdata/actors/RefActorUpgrade.h"
#include "refdata/bots/RefAiCardPick.h"
#include "refdata/events/RefAttendance.h"
#include "refdata/strings/RefBlacklist.h"
#include "refdata/bots/RefBot.h"
#include "refdata/bots/RefBotBuildOrder.h"
#include "refdata/account/RefBuff.h"
#include "refdata/shop/RefCardPack.h"
#include "refdata/shop/RefCardPackResult.h"
#include "refdata/account/RefCastleLevel.h"
#include "refdata/challenge/RefChallengeActor.h"
#include "refdata/challenge/RefChallengeActorBasePower.h"
#include "refdata/challenge/RefChallengeHero.h"
#include "refdata/challenge/RefChallengeHeroSkill.h"
#include "refdata/challenge/RefChallengeMode.h"
#include "refdata/challenge/RefChallengeRangeHit.h"
#include "refdata/config/RefClientConfig.h"
#include "refdata/config/RefCommonConfig.h"
#include "refdata/strings/RefCountryName.h"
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
#include "refdata/actors/RefHero.h"
#include "refdata/actors/RefHeroSkill.h"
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
#include "refdata/league/RefLeagueMap.h"
#include "refdata/shop/RefLeaguePackage.h"
#include "refdata/shop/RefLeaguePackageProduct.h"
#include "refdata/league/RefLeagueSeasonRankReward.h"
#include "refdata/match/RefMatchCastlePos.h"
#include "refdata/match/RefMatchConfig.h"
#include "refdata/match/RefMatchMap.h"
#include "refdata/match/RefMatchMine.h"
#include "refdata/match/RefMatchObstacle.h"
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
#include "refdata/actors/RefRangeHit.h"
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
#include "net/tables/UpdateInfo.h"

namespace {

// Reads the rows of one table as T and hands them one at a time to the sink. Each row class gets
// its own instance with the same signature, which is what lets tables of different types share one
// list. Nothing is caught here, so an exception thrown by the sink, such as the one for too many
// repeated keys, leaves through this function.
template <class T>
void ReadRows(std::string_view text, const RefRowSink& sink) {
  // The callback holds the sink by reference, so it must not be kept or called after this function
  // returns.
  UpdateInfo::ReadRows(T::Type(), text, [&sink](std::shared_ptr<void> record, const nlohmann::json& columns) {
    // The record arrives without its type, so it has to be cast back to exactly T, the class whose
    // Type() was passed in. The conversion to the base row pointer comes after that. Casting from
    // void straight to the base would skip the compiler's pointer adjustment and could give a
    // wrong address. Moving the record hands over its reference instead of adding one.
    sink(std::static_pointer_cast<T>(std::move(record)), columns);
  });
}

// Builds the list entry for T. The key columns are written by hand and must match the column names
// in the JSON text as well as the fields that T's GetKey uses, because the compiler checks
// neither. They serve as a presence check and do not compute the key, so their order has no effect
// on key values. When GetKey starts to use another field, its column belongs in this list too.
template <class T>
RefTableClass Row(std::initializer_list<std::string_view> key_columns) {
  // The name comes from T::Type(), the same source GetRefData and its siblings use, so a table
  // stored under the bundle's name is found again by its class.
  return RefTableClass{T::Type().name, &ReadRows<T>, key_columns};
}

}  // namespace

// Every reference table in registration order.
const std::vector<RefTableClass>& RefDataRegistry::Tables() {
  // Built on the first call and constant afterwards. C++ makes this initialization safe between
  // threads, which matters because a load parses on a worker. A row class without an entry here is
  // skipped by the loader with a warning, and lookups of it then find no table. The trailing
  // numbers count from 1 while the packer's index counts from 0, so RefActor is number 1 at index
  // 0. Moving an entry changes the table order of newly packed bundles and, through it, the order
  // in which their tables are post-linked on a first load.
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

// Returns the entry for a table name, or null when there is none, which the loader takes as a
// reason to skip that table rather than fail. The match is exact, including case. The scan is
// linear, but the loader does it once per table in a bundle, not once per row. The returned
// pointer stays valid for the rest of the run until static objects are destroyed, since the list
// is not changed after it is built.
const RefTableClass* RefDataRegistry::Find(std::string_view name) {
  const auto& tables = Tables();
  auto it = std::find_if(tables.begin(), tables.end(), [name](const RefTableClass& t) { return t.name == name; });
  // The end test has to come first, because the reader of a past-the-end entry must not be
  // touched. An entry with a null reader counts as unknown, so a caller can use the reader of a
  // non-null result without checking it.
  return it == tables.end() || it->read == nullptr ? nullptr : &*it;
}

// Throws TableFormatError when a column the key is made of is absent from the table. The loader
// calls it on the first row before GetKey, so a table lacking part of its key is refused before
// any row is stored. A table without rows does not reach this check. With key columns "rarity" and
// "level" and columns ["level", 3, "cost"], "rarity" matches none of the three and the function
// throws before it looks at "level".
void RefDataRegistry::RequireKeyColumns(const RefTableClass& table_class, const nlohmann::json& columns) {
  for (std::string_view key : table_class.key_columns) {
    // Columns are compared by name, so their position and any extra columns do not matter. A null
    // or empty column list has nothing to iterate, which makes the first key column count as
    // missing.
    bool present = std::any_of(columns.begin(), columns.end(), [key](const nlohmann::json& column) {
      // The type test guards get_ref, which throws a JSON type error on a value that is not a
      // string. An entry of another type is passed over as no match.
      return column.is_string() && column.get_ref<const std::string&>() == key;
    });
    if (!present) {
      // The message names the first missing column, even if several are absent. The loader logs
      // the error with the table name and rethrows it, which ends the whole bundle load and leaves
      // the previous tables in place.
      throw TableFormatError(std::string("ref table ") + std::string(table_class.name) + " has no column " +
                             std::string(key) + ", which its key is made of");
    }
  }
}
