// The sample reference data of data/refdata is the program's embedded
// default and the data a match runs on: it must load whole and clean, and
// hold a small but complete game.

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/log/Log.h"
#include "foundation/util/Util.h"
#include "refdata/constants/Const.h"
#include "refdata/constants/ConstCodes.h"
#include "refdata/constants/ConstKeys.h"
#include "refdata/actors/RefActor.h"
#include "refdata/actors/RefActorBasePower.h"
#include "refdata/actors/RefActorLevelConfig.h"
#include "refdata/bots/RefBot.h"
#include "refdata/RefDataManager.h"
#include "refdata/RefDataPacker.h"
#include "refdata/RefDataRegistry.h"
#include "refdata/actors/RefHero.h"
#include "refdata/actors/RefHeroSkill.h"
#include "refdata/match/RefMatchConfig.h"
#include "refdata/match/RefMatchMap.h"
#include "refdata/RefRows.h"

namespace {

// PROJECT_DATA_DIR is fixed when the tests are built, so the folder is found whatever directory
// they are started from.
std::string SampleFolder() { return std::string(PROJECT_DATA_DIR) + "/refdata"; }

// Takes the JSON files through the same packing and unpacking as any other bundle. Tests call it
// at their start because the tables are static and another test may have replaced them; clearing
// first matters because unpacking alone would keep tables that the new bundle lacks. A broken
// table makes it throw.
void LoadSample() {
  RefDataManager::Clear();
  RefDataManager::UnpackRefData(PackRefDataBundle(ReadRefDataFolder(SampleFolder())));
}

TEST(SampleBundleTest, EveryTableLoadsWithoutAWarning) {
  // The capture has to exist before the load, or the lines written while unpacking would be
  // missed.
  engine::LogCapture log;
  // An assertion and not an expectation, since after a failed load the tables examined below would
  // not be there.
  ASSERT_NO_THROW(LoadSample());
  for (const auto& line : log.lines()) {
    // Anything above or below plain information fails, so a dropped duplicate row or an unknown
    // table name in the sample folder shows up here even though the load itself goes through.
    EXPECT_EQ(line.level, engine::LogLevel::kInfo) << line.text;
  }
  // The word table is dropped once the filter is built; every other table
  // is there with rows.
  for (const RefTableClass& table : RefDataRegistry::Tables()) {
    // The loop runs over the registered table classes, not over the files, so a class registered
    // without sample data fails here as well.
    if (table.name == "RefBlacklist") continue;
    auto it = RefDataManager::ref_datas().find(std::string(table.name));
    ASSERT_NE(it, RefDataManager::ref_datas().end()) << table.name;
    EXPECT_FALSE(it->second.empty()) << table.name;
  }
}

// The settings tables carry the key text beside its hash for people; the
// hash must be the text's.
TEST(SampleBundleTest, SettingKeysAreTheHashesOfTheirNames) {
  // Reads the JSON files directly instead of the loaded tables, because the point is to compare
  // two columns of the raw rows with each other.
  for (const char* table : {"RefMatchConfig", "RefCommonConfig", "RefClientConfig", "RefChallengeModeConfig",
                            "RefCardPackGachaConfig", "RefActorLevelConfig"}) {
    std::ifstream in(SampleFolder() + "/" + table + ".json");
    std::stringstream text;
    text << in.rdbuf();
    auto json = nlohmann::json::parse(text.str());
    const auto& columns = json["c"];
    size_t name_at = 0, id_at = 0;
    for (size_t i = 0; i < columns.size(); ++i) {
      if (columns[i] == "name") name_at = i;
      if (columns[i] == "id") id_at = i;
    }
    // Both indexes start at 0, so a table with id as its first column and no name column ends up
    // with equal indexes and stops here, before any row is read through the wrong column.
    ASSERT_NE(name_at, id_at) << table;
    for (const auto& row : json["r"]) {
      // Rows are loaded under the number in id, while the code looks settings up by constants. A
      // name edited without its hash would leave the row stored under the old key, so the two are
      // compared row by row.
      EXPECT_EQ(row[id_at].get<int32_t>(), Util::MakeHashCode(row[name_at].get<std::string>()))
          << table << " " << row[name_at];
    }
  }
}

// The keys of the single-valued match settings, listed by hand and checked one by one in
// EveryMatchRuleHasAValue. A constant added elsewhere is not covered until it is entered here.
// Several nested groups repeat the same short names, such as refill_time in both 1v1_3v3_Rule and
// Team3v3, and each is entered under its own group.
const int32_t kMatchKeys[] = {
    Const::MatchConfig_ManaStartup,
    Const::MatchConfig_ManaMax,
    Const::MatchConfig_ManaRefillTime,
    Const::MatchConfig_ManaRefillAmount,
    Const::MatchConfig_ManaRefillMine,
    Const::MatchConfig_ManaRefillMine_Enchanced,
    Const::MatchConfig_ManaRefill_TownHall_Boost1,
    Const::MatchConfig_ManaRefill_TownHall_Boost2,
    Const::MatchConfig_ManaRefill_Mine_Boost1,
    Const::MatchConfig_ManaRefill_Mine_Boost2,
    Const::MatchConfig_ManaRefill_Mine_Enchanced_Boost1,
    Const::MatchConfig_ManaRefill_Mine_Enchanced_Boost2,
    Const::MatchConfig_Mine_Dead_DelayTime,
    Const::MatchConfig_MatchTime,
    Const::MatchConfig_MatchTime_Boost,
    Const::MatchConfig_MatchTime_Boost2,
    Const::MatchConfig_MatchTime_SuddenDeath,
    Const::MatchConfig_DeckCount,
    Const::MatchConfig_BuilderMax,
    Const::MatchConfig_ReturnUnitToMana,
    Const::MatchConfig_ReturnUnitToMana_CostRatio,
    Const::MatchConfig_Upgrade_Tier2_Unlock_Condition,
    Const::MatchConfig_Upgrade_Tier2_Cost,
    Const::MatchConfig_Upgrade_Tier2_Time,
    Const::MatchConfig_Upgrade_Tier2_Mana,
    Const::MatchConfig_Upgrade_Tier2_HpBonus,
    Const::MatchConfig_Upgrade_Tier2_AttackPowerBonus,
    Const::MatchConfig_Upgrade_Tire2_PopulationBonus,
    Const::MatchConfig_Upgrade_Tier3_Unlock_Condition,
    Const::MatchConfig_Upgrade_Tier3_Cost,
    Const::MatchConfig_Upgrade_Tier3_Time,
    Const::MatchConfig_Upgrade_Tier3_Mana,
    Const::MatchConfig_Upgrade_Tier3_HpBonus,
    Const::MatchConfig_Upgrade_Tier3_AttackPowerBonus,
    Const::MatchConfig_Upgrade_Tire3_PopulationBonus,
    Const::MatchConfig_PremierLeague_Start,
    Const::MatchConfig_PremierLeague_End,
    Const::MatchConfig_Upgrade_Tier3_Cost_Premier,
    Const::MatchConfig_Upgrade_Tier3_Time_Premier,
    Const::MatchConfig_Population_Startup,
    Const::MatchConfig_Population_Camp,
    Const::MatchConfig_Population_Max,
    Const::MatchConfig_Unit_CounterAttackType,
    Const::MatchConfig_Building_StartupHpRatio,
    Const::MatchConfig_Building_RevealFogAtActivating,
    Const::MatchConfig_Hero_NonCombat_RefillHp_Level1_Time,
    Const::MatchConfig_Hero_NonCombat_RefillHp_Level2_Time,
    Const::MatchConfig_Hero_NonCombat_RefillHp_Level1_HpRatio,
    Const::MatchConfig_Hero_NonCombat_RefillHp_Level2_HpRatio,
    Const::MatchConfig_Hero_Combat_RefillHp,
    Const::MatchConfig_Barracks_BoostTrainingRatio,
    Const::MatchConfig_UnitBuild,
    Const::MatchConfig_NeutralMine,
    Const::MatchConfig_TutorialBattle1_Map,
    Const::MatchConfig_TutorialBattle1_NpcName,
    Const::MatchConfig_TutorialBattle1_NpcHero,
    Const::MatchConfig_TutorialBattle1_PlayerHero,
    Const::MatchConfig_TutorialBattle1_PlayerHeroHp,
    Const::MatchConfig_TutorialBattle1_PlayerInitSupply,
    Const::MatchConfig_TutorialBattle1_PlayerInitMana,
    Const::MatchConfig_TutorialBattle1_OpponentFirstAttack,
    Const::MatchConfig_TutorialBattle1_OpponentAttackCycle,
    Const::MatchConfig_TutorialBattle2_Map,
    Const::MatchConfig_TutorialBattle2_NpcName,
    Const::MatchConfig_TutorialBattle2_NpcHero,
    Const::MatchConfig_TutorialBattle2_PlayerHero,
    Const::MatchConfig_TutorialBattle2_PlayerHeroHp,
    Const::MatchConfig_TutorialBattle2_PlayerInitSupply,
    Const::MatchConfig_TutorialBattle2_PlayerInitMana,
    Const::MatchConfig_TutorialBattle2_OpponentFirstAttack,
    Const::MatchConfig_TutorialBattle2_OpponentAttackCycle,
    Const::MatchConfig_TutorialQuest1_OpponentName,
    Const::MatchConfig_TutorialQuest1_OpponentHero,
    Const::MatchConfig_TutorialQuest1_Map,
    Const::MatchConfig_TutorialQuest1_OpponentFirstAttack,
    Const::MatchConfig_TutorialQuest1_OpponentAttackCycle,
    Const::MatchConfig_TutorialQuest2_OpponentName,
    Const::MatchConfig_TutorialQuest2_OpponentHero,
    Const::MatchConfig_TutorialQuest2_Map,
    Const::MatchConfig_TutorialQuest2_OpponentFirstAttack,
    Const::MatchConfig_TutorialQuest2_OpponentAttackCycle,
    Const::MatchConfig_TutorialQuest3_OpponentName,
    Const::MatchConfig_TutorialQuest3_OpponentHero,
    Const::MatchConfig_TutorialQuest3_Map,
    Const::MatchConfig_TutorialQuest3_OpponentFirstAttack,
    Const::MatchConfig_TutorialQuest3_OpponentAttackCycle,
    Const::MatchConfig_Chellenge_Map,
    Const::MatchConfig_Chellenge_Castle_SightRange,
    Const::MatchConfig_Chellenge_Castle_Deploy_x,
    Const::MatchConfig_Chellenge_Castle_Deploy_y,
    Const::MatchConfig_Chellenge_Castle_Refill_Mana,
    Const::MatchConfig_ReplayRevision,
    Const::MatchConfig_ReplayRevision_Varuvezi,
    Const::MatchConfig_CampDominationMode,
    Const::MatchConfig_DragSpawnInterval,
    Const::MatchConfig_Friendship_CardLevel,
    Const::MatchConfig_Friendship_CastleLevel,
    Const::MatchConfig_Net_Timeout,
    Const::MatchConfig_Net_PingMax,
    Const::MatchConfig_Net_NoResponesThreadshold,
    Const::MatchConfig_Net_Timeout2,
    Const::MatchConfig_Net_NoResponesThreadshold2,
    Const::MatchConfig_Net_Reconnect_MaxTry,
    Const::MatchConfig_Net_Reconnect_WaitTime,
    Const::MatchConfig_Casual_CardLevel,
    Const::MatchConfig_Casual_CastleLevel,
    Const::MatchConfig_Singlemode_CardLevel,
    Const::MatchConfig_Singlemode_CastleLevel,
    Const::MatchConfig_Challenge_CardLevel,
    Const::MatchConfig_Challenge_CastleLevel,
    Const::MatchConfig_Early_Access_Card_Min_League_ID,
    Const::MatchConfig_3v3_Match_Cutline,
    Const::MatchConfig_1v1_3v3_Rule::refill_time,
    Const::MatchConfig_1v1_3v3_Rule::mana_startup,
    Const::MatchConfig_1v1_3v3_Rule::upgrade_tier2_time,
    Const::MatchConfig_1v1_3v3_Rule::upgrade_tier2_duration,
    Const::MatchConfig_1v1_3v3_Rule::upgrade_tier3_time,
    Const::MatchConfig_1v1_3v3_Rule::upgrade_tier3_duration,
    Const::MatchConfig_1v1_3v3_Rule::refill_amount,
    Const::MatchConfig_1v1_3v3_Rule::refill_amount_boost1,
    Const::MatchConfig_1v1_3v3_Rule::refill_amount_boost2,
    Const::MatchConfig_1v1_3v3_Rule::boost1_time,
    Const::MatchConfig_1v1_3v3_Rule::boost2_time,
    Const::MatchConfig_1v1_3v3_Rule::occupy_cool_time,
    Const::MatchConfig_1v1_3v3_Rule::occupy_hp_ratio,
    Const::MatchConfig_1v1_3v3_Rule::population_startup,
    Const::MatchConfig_1v1_3v3_Rule::population_3v3_tier_2,
    Const::MatchConfig_1v1_3v3_Rule::population_3v3_tier_3,
    Const::MatchConfig_1v1_3v3_Rule::spawn_minion_first_time,
    Const::MatchConfig_1v1_3v3_Rule::spawn_minion_next_add_time,
    Const::MatchConfig_1v1_3v3_Rule::spawn_minion_tier_1_actor,
    Const::MatchConfig_1v1_3v3_Rule::spawn_minion_tier_1_count,
    Const::MatchConfig_1v1_3v3_Rule::spawn_minion_tier_2_actor,
    Const::MatchConfig_1v1_3v3_Rule::spawn_minion_tier_2_count,
    Const::MatchConfig_1v1_3v3_Rule::spawn_minion_tier_3_actor,
    Const::MatchConfig_1v1_3v3_Rule::spawn_minion_tier_3_count,
    Const::MatchConfig_1v1_3v3_Rule::occupy_mana_decrease_count,
    Const::MatchConfig_1v1_3v3_Rule::occupy_mana_boost0_dec_amount,
    Const::MatchConfig_1v1_3v3_Rule::occupy_mana_boost1_dec_amount,
    Const::MatchConfig_1v1_3v3_Rule::occupy_mana_boost2_dec_amount,
    Const::MatchConfig_1v1_3v3_Rule::castle_domination_range,
    Const::MatchConfig_1v1_3v3_Rule::castle_unit_spawn_range,
    Const::MatchConfig_Team3v3::refill_time,
    Const::MatchConfig_Team3v3::mana_startup,
    Const::MatchConfig_Team3v3::match_time,
    Const::MatchConfig_Team3v3::match_time_sudden_death,
    Const::MatchConfig_Team3v3::upgrade_tier2_time,
    Const::MatchConfig_Team3v3::upgrade_tier2_duration,
    Const::MatchConfig_Team3v3::upgrade_tier3_time,
    Const::MatchConfig_Team3v3::upgrade_tier3_duration,
    Const::MatchConfig_Team3v3::upgrade_add_time_occupy,
    Const::MatchConfig_Team3v3::refill_amount,
    Const::MatchConfig_Team3v3::refill_amount_boost1,
    Const::MatchConfig_Team3v3::refill_amount_boost2,
    Const::MatchConfig_Team3v3::boost1_time,
    Const::MatchConfig_Team3v3::boost2_time,
    Const::MatchConfig_Team3v3::occupy_cool_time,
    Const::MatchConfig_Team3v3::occupy_hp_ratio,
    Const::MatchConfig_Team3v3::population_startup,
    Const::MatchConfig_Team3v3::population_3v3_tier_2,
    Const::MatchConfig_Team3v3::population_3v3_tier_3,
    Const::MatchConfig_Team3v3::spawn_minion_first_time,
    Const::MatchConfig_Team3v3::spawn_minion_next_add_time,
    Const::MatchConfig_Team3v3::spawn_minion_tier_1_actor,
    Const::MatchConfig_Team3v3::spawn_minion_tier_1_count,
    Const::MatchConfig_Team3v3::spawn_minion_tier_2_actor,
    Const::MatchConfig_Team3v3::spawn_minion_tier_2_count,
    Const::MatchConfig_Team3v3::spawn_minion_tier_3_actor,
    Const::MatchConfig_Team3v3::spawn_minion_tier_3_count,
    Const::MatchConfig_Team3v3::occupy_mana_decrease_count,
    Const::MatchConfig_Team3v3::occupy_mana_boost0_dec_amount,
    Const::MatchConfig_Team3v3::occupy_mana_boost1_dec_amount,
    Const::MatchConfig_Team3v3::occupy_mana_boost2_dec_amount,
    Const::MatchConfig_Team3v3::runaway_mana_fix_tier1,
    Const::MatchConfig_Team3v3::runaway_mana_fix_tier2,
    Const::MatchConfig_Team3v3::runaway_mana_fix_tier3,
    Const::MatchConfig_Team3v3::runaway_mana_distribute_boost0,
    Const::MatchConfig_Team3v3::runaway_mana_distribute_boost1,
    Const::MatchConfig_Team3v3::runaway_mana_distribute_boost2,
    Const::MatchConfig_Team3v3::runaway_time_tier1,
    Const::MatchConfig_Team3v3::runaway_time_tier2,
    Const::MatchConfig_Team3v3::runaway_time_tier3,
    Const::MatchConfig_Team3v3::runaway_warning_time,
    Const::MatchConfig_AI::ai_hero_population_value_tier_1,
    Const::MatchConfig_AI::ai_hero_population_value_tier_2,
    Const::MatchConfig_AI::ai_hero_population_value_tier_3,
    Const::MatchConfig_AI::ai_return_weak_troops_tier_1,
    Const::MatchConfig_AI::ai_return_weak_troops_tier_2,
    Const::MatchConfig_AI::ai_return_weak_troops_tier_3,
    Const::MatchConfig_AI::ai_return_weak_troops_hero_tier_1,
    Const::MatchConfig_AI::ai_return_weak_troops_hero_tier_2,
    Const::MatchConfig_AI::ai_return_weak_troops_hero_tier_3,
    Const::MatchConfig_AI::ai_can_deploy_hero_hp_ratio,
    Const::MatchConfig_AI::ai_mana_capacity_ratio,
    Const::MatchConfig_AI::Mana_Spend_For_Attack_Tier1,
    Const::MatchConfig_AI::Mana_Spend_For_Attack_Tier2,
    Const::MatchConfig_AI::Mana_Spend_For_Attack_Tier3,
    Const::MatchConfig_AI::Mana_Spend_For_Defence,
    Const::MatchConfig_AI::Mana_Spend_For_Attack_Multiplier_Tier1,
    Const::MatchConfig_AI::Mana_Spend_For_Attack_Multiplier_Tier2,
    Const::MatchConfig_AI::Mana_Spend_For_Attack_Multiplier_Tier3,
    Const::MatchConfig_AI::Mana_Spend_For_Defence_Multiplier,
    Const::MatchConfig_AI::Difficulty_0::Defense::cool_time,
    Const::MatchConfig_AI::Difficulty_0::Defense::max_unit_count,
    Const::MatchConfig_AI::Difficulty_0::Defense::max_unit_count_total,
    Const::MatchConfig_AI::Difficulty_0::Offense::cool_time,
    Const::MatchConfig_AI::Difficulty_0::Offense::max_unit_count,
    Const::MatchConfig_AI::Difficulty_0::Offense::max_unit_count_total,
    Const::MatchConfig_AI::Difficulty_1::Defense::cool_time,
    Const::MatchConfig_AI::Difficulty_1::Defense::max_unit_count,
    Const::MatchConfig_AI::Difficulty_1::Defense::max_unit_count_total,
    Const::MatchConfig_AI::Difficulty_1::Offense::cool_time,
    Const::MatchConfig_AI::Difficulty_1::Offense::max_unit_count,
    Const::MatchConfig_AI::Difficulty_1::Offense::max_unit_count_total,
    Const::MatchConfig_AI::Difficulty_2::Defense::cool_time,
    Const::MatchConfig_AI::Difficulty_2::Defense::max_unit_count,
    Const::MatchConfig_AI::Difficulty_2::Defense::max_unit_count_total,
    Const::MatchConfig_AI::Difficulty_2::Offense::cool_time,
    Const::MatchConfig_AI::Difficulty_2::Offense::max_unit_count,
    Const::MatchConfig_AI::Difficulty_2::Offense::max_unit_count_total,
};

TEST(SampleBundleTest, EveryMatchRuleHasAValue) {
  LoadSample();
  // ContainsRefData answers for an absent key without logging, and the expectation does not stop
  // the loop, so one run names every missing key.
  for (int32_t key : kMatchKeys) EXPECT_TRUE(RefDataManager::ContainsRefData<RefMatchConfig>(key)) << key;
  // These constants are collections of keys, not single keys, so they cannot be entries of
  // kMatchKeys and are walked through pointers in a nested loop.
  for (const auto* keys : {&Const::MatchConfig_RandomCard, &Const::MatchConfig_RandomCard_Casual}) {
    for (int32_t key : *keys) EXPECT_TRUE(RefDataManager::ContainsRefData<RefMatchConfig>(key)) << key;
  }
  // Two steps are checked here: the key leads to a setting, and the number stored in that setting
  // is itself the id of a card, which must exist as an actor. The cast turns the setting's number
  // into that id.
  for (int32_t key : Const::MatchConfig_Casual_EarlyAccessCards) {
    auto card = static_cast<int32_t>(RefMatchConfig::GetValue(key));
    EXPECT_TRUE(RefDataManager::ContainsRefData<RefActor>(card)) << card;
  }
}

// Scans all actors once, gathering which kinds occur and checking the power rows of each on the
// way. The kinds are judged only after the scan, because no single actor has to be all of them.
TEST(SampleBundleTest, ActorsOfEveryKindWithPowersAtEveryLevel) {
  LoadSample();
  bool ground = false, air = false, ranged = false, transport = false;
  RefRows::ForEach<RefActor>([&](const RefActor& actor) {
    // Only actors of type 2 with an unlock league below 99 count towards the ground, air and
    // ranged kinds. One actor may set several flags, for instance air and ranged together.
    if (actor.type == 2 && actor.unlock_league_ref_id < 99) {
      ground = ground || !actor.is_air_unit;
      air = air || actor.is_air_unit;
      // The comparison is strict: a range of exactly 2 does not count as ranged.
      ranged = ranged || actor.attack_range > IntFloat(2);
    }
    // The drop ship is no card of its own league: it only carries.
    if (actor.type == 2 && actor.transport_actor_id != 0) {
      transport = true;
      // A transport_actor_id of 0 means that there is none. Any other value must name an actor in
      // the table, or the reference would lead nowhere.
      EXPECT_TRUE(RefDataManager::ContainsRefData<RefActor>(actor.transport_actor_id));
    }
    // Leaves the lambda for this actor only; the scan goes on with the next one. Actors of type
    // 100 therefore need no power rows.
    if (actor.type == 100) return;  // random cards stand for others
    // An actor with level tiers is looked up under tiers 1, 2 and 3, and one without under tier 0
    // alone. For each growth level that makes three required rows for the first kind and one for
    // the second.
    for (int32_t tier : actor.level_tiered ? std::vector<int32_t>{1, 2, 3} : std::vector<int32_t>{0}) {
      // Growth starts at 1 and includes the maximum level, so the row for the highest level is
      // required too.
      for (int32_t growth = 1; growth <= RefActorLevelConfig::Card_Max_Level; ++growth) {
        // The key is built by the row class from id, tier and growth together, so a gap in any
        // single combination is reported with its three numbers.
        EXPECT_TRUE(RefDataManager::ContainsRefData<RefActorBasePower>(RefActorBasePower::MakeKey(actor.id, tier, growth)))
            << actor.id << " tier " << tier << " level " << growth;
      }
    }
  });
  EXPECT_TRUE(ground && air && ranged && transport);
  // The scan above checks only actors that are present and cannot notice one that is absent. These
  // are referred to by constants, so each of them is asked for by id.
  for (int32_t id : {Const::ActorID_TownHall, Const::ActorID_Barracks, Const::ActorID_Mine, Const::ActorID_Camp,
                     Const::ActorID_ArcherTower, Const::ActorID_CannonTower, Const::ActorID_Blacksmith,
                     Const::ActorID_3v3_TownHall_Main, Const::ActorID_3v3_TownHall_Sub,
                     Const::ActorID_3v3_TownHall_NoTeam, Const::ActorID_3v3_TownHall_NoTeam_Camp,
                     Const::ActorID_3v3_Minion_Tier1, Const::ActorID_3v3_Minion_Tier2, Const::ActorID_3v3_Minion_Tier3,
                     Const::ActorID_Spell_Random, Const::ActorID_Spell_Seer}) {
    EXPECT_TRUE(RefDataManager::ContainsRefData<RefActor>(id)) << id;
  }
  EXPECT_GE(RefActor::getSpellList(false).size(), 3u);
}

TEST(SampleBundleTest, HeroesHaveTiersAndSkills) {
  LoadSample();
  auto heroes = RefActor::GetHeroList(false, true, 99);
  // With an empty list the loop below would check nothing and pass, so too few heroes end the test
  // here.
  ASSERT_GE(heroes.size(), 3u);
  for (const RefActor* hero : heroes) {
    for (int32_t tier = 1; tier <= 3; ++tier) {
      // The lookup is by hero and tier, so each hero must have a row of its own for tiers 1, 2 and
      // 3.
      EXPECT_NE(RefHero::GetData(hero->id, tier, false), nullptr) << hero->id;
      for (int32_t type : {Const::HeroSkillType_Return, Const::HeroSkillType_Gather, Const::HeroSkillType_Active}) {
        // Every hero needs nine skill rows, three skill types at each of three tiers. The message
        // gives hero and type; the tier has to be found in the table.
        EXPECT_NE(RefHeroSkill::GetData(hero->id, type, tier, false), nullptr) << hero->id << " " << type;
      }
    }
  }
}

TEST(SampleBundleTest, MapsForBothMatchSizesAndTheBots) {
  LoadSample();
  // The map id is taken from the match setting and not written out here, so the test follows the
  // sample when its map ids change. It also proves that the setting points to a map that exists.
  const RefMatchMap* duel = RefDataManager::GetRefData<RefMatchMap>(
      static_cast<int32_t>(RefMatchConfig::GetValue(Const::MatchConfig_TutorialBattle1_Map)));
  // The checks that follow read through this pointer, so a missing map must end the test.
  ASSERT_NE(duel, nullptr);
  // An empty castle_pos_3v3 is what marks a map for two players in these tests. The same condition
  // separates the two kinds of map in the loop below and in the placement test.
  EXPECT_TRUE(duel->castle_pos_3v3.empty());
  EXPECT_FALSE(duel->obstacles.empty());
  EXPECT_FALSE(duel->mines.empty());
  ASSERT_NE(RefDataManager::GetRefData<RefMatchMap>(
                static_cast<int32_t>(RefMatchConfig::GetValue(Const::MatchConfig_Chellenge_Map))),
            nullptr);

  int team_maps = 0;
  RefRows::ForEach<RefMatchMap>([&team_maps](const RefMatchMap& map) {
    // Maps without team castles are passed over and not counted, so the count covers only the maps
    // that went through the checks below.
    if (map.castle_pos_3v3.empty()) return;
    ++team_maps;
    EXPECT_FALSE(map.noteam_camp.empty());
    EXPECT_FALSE(map.mines.empty());
    // A set drops repeats, so several castles of one team are fine: teams 0, 0, 1, 1 and 10 give
    // {0, 1, 10}. A team that is missing, or one outside these three, makes the sets differ.
    std::set<int32_t> teams;
    for (const auto& pos : map.castle_pos_3v3) teams.insert(pos->team_type);
    EXPECT_EQ(teams, (std::set<int32_t>{0, 1, 10}));
  });
  // Without this, a sample with no team map would pass, since the checks inside the loop would
  // never run.
  EXPECT_GE(team_maps, 1);

  RefRows::ForEach<RefBot>([](const RefBot& bot) {
    // The list on the bot is filled when the tables are linked after loading, from the
    // RefBotBuildOrder rows that name the bot. An empty list means that no such row exists for it.
    EXPECT_FALSE(bot.build_order.empty()) << bot.id;
  });
}

// Everything placed on a map lies on its grid and on open ground.
TEST(SampleBundleTest, PlacementsAreOnTheGridAndOffBlockingObstacles) {
  LoadSample();
  RefRows::ForEach<RefMatchMap>([](const RefMatchMap& map) {
    // A map with team castles is measured against the larger-match grid constants, any other
    // against the ordinary ones. Width and height must come from the same pair, so both follow
    // this one flag.
    bool team_map = !map.castle_pos_3v3.empty();
    int32_t width = team_map ? Const::GridCountX_3v3 : Const::GridCountX;
    int32_t height = team_map ? Const::GridCountY_3v3 : Const::GridCountY;
    // Captures the map and its grid size by reference and is used only within this call for the
    // same map, so nothing it refers to goes away early.
    auto check = [&](int32_t x, int32_t y) {
      // Cells count from 0, so the last valid x is width - 1; on a grid 10 wide, 9 passes and 10
      // fails.
      EXPECT_TRUE(x >= 0 && x < width && y >= 0 && y < height) << map.id << ": " << x << "," << y;
      for (const auto& obstacle : map.obstacles) {
        // Obstacle bounds include both ends. One with begin_x 3 and end_x 5 covers columns 3, 4
        // and 5, and one whose begin and end are equal covers a single cell.
        bool inside = x >= obstacle->begin_x && x <= obstacle->end_x && y >= obstacle->begin_y && y <= obstacle->end_y;
        // Lying inside an obstacle is an error only if it cannot be stepped on. Every obstacle is
        // tried, since a cell may lie in a passable one and a blocking one at once.
        EXPECT_FALSE(inside && !obstacle->can_step) << map.id << ": " << x << "," << y << " in " << obstacle->id;
      }
    };
    for (const auto& mine : map.mines) check(mine->x, mine->y);
    for (const auto& pos : map.castle_pos_3v3) check(pos->pos_x, pos->pos_y);
    for (const auto& pos : map.noteam_camp) check(pos->pos_x, pos->pos_y);
    if (!team_map) {
      // The town hall positions are constants and not part of the map row, so every map without
      // team castles has to keep these cells free. Team maps bring their own castle positions,
      // which are checked above.
      for (const auto& town_hall : Const::Townhall_Position) check(town_hall.x, town_hall.y);
    }
  });
}

}  // namespace
