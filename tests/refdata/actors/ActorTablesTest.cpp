// Actor, hero, skill, damage-ring and castle-level tables and their
// challenge copies, loaded through the bundle road as the game loads them.

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "foundation/util/Util.h"
#include "refdata/actors/RefActor.h"
#include "refdata/actors/RefActorBasePower.h"
#include "refdata/actors/RefActorLevelConfig.h"
#include "refdata/actors/RefActorUpgrade.h"
#include "refdata/bots/RefAiCardPick.h"
#include "refdata/account/RefCastleLevel.h"
#include "refdata/challenge/RefChallengeActor.h"
#include "refdata/challenge/RefChallengeActorBasePower.h"
#include "refdata/challenge/RefChallengeHero.h"
#include "refdata/challenge/RefChallengeHeroSkill.h"
#include "refdata/challenge/RefChallengeMode.h"
#include "refdata/challenge/RefChallengeRangeHit.h"
#include "refdata/RefDataManager.h"
#include "refdata/RefDataPacker.h"
#include "refdata/actors/RefHero.h"
#include "refdata/actors/RefHeroSkill.h"
#include "refdata/RefLinkError.h"
#include "refdata/actors/RefRangeHit.h"

namespace {

// Loads small hand-written tables into the static stores of the reference data and checks what the
// row classes make of them: derived figures, sorted lists, keyed lookups and the copies served in
// challenge mode. Load() empties those stores, packs the tables into a bundle and unpacks it,
// which also links the rows; the tests then read through static getters and lists. Because the
// stores are shared, tests that read tables call Load() first, and the two that bring in a later
// bundle call UnpackRefData directly so that earlier state stays.
void Load(const std::vector<RefDataTableText>& tables) {
  RefDataManager::Clear();
  // Challenge copies are held apart from the tables and outlive an unpack, so without these calls
  // a copy made in one test could answer for the rows of the next.
  RefChallengeActor::ClearMakeData();
  RefChallengeActorBasePower::ClearMakeData();
  RefChallengeHero::ClearMakeData();
  RefChallengeHeroSkill::ClearMakeData();
  RefChallengeRangeHit::ClearMakeData();
  RefDataManager::UnpackRefData(PackRefDataBundle(tables));
}

// Rarity 1..5 start at card levels 1, 3, 5, 8, 9; growth level 13 is the top.
std::string LevelConfig() {
  auto row = [](const char* name, int value) {
    return "[" + std::to_string(Util::MakeHashCode(name)) + "," + std::to_string(value) + ",0]";
  };
  // The suffixes count from 0 and the rarities from 1, so `card_start_level_3` sets the start of
  // rarity 4, which is 8.
  return R"({"c":["id","value1","value2"],"r":[)" + row("card_start_level_0", 1) + "," +
         row("card_start_level_1", 3) + "," + row("card_start_level_2", 5) + "," + row("card_start_level_3", 8) +
         "," + row("card_start_level_4", 9) + "," + row("card_max_level", 13) + "]}";
}

// Tests of other things pass 0, which keeps the offset out of their figures and the warning about
// an absent setting out of the log.
std::string ShopConfig(int offset) {
  return R"({"c":["id","value"],"r":[[)" + std::to_string(Util::MakeHashCode("daily_pack_avaiable_castle_level_offset")) +
         "," + std::to_string(offset) + "]]}";
}

// The rows stand out of id and league order, so a sorted list differs from table order. Type 3
// rows are the heroes and type 4 the spells. Of the two rows in league 99, hero 1009 sorts last
// and spell 408 is left out of the spell list.
const RefDataTableText kActors = {"RefActor", R"({"c":["id","type","unlock_league_ref_id","rarity","level_tiered",
  "training_cost","training_count","population","actor_data"],"r":[
  [1005,3,1,5,true,0,1,2.0,"Actor/Hero/Actor/Dodo"],
  [1000,3,1,5,true,0,1,2.0,""],
  [1002,3,1,5,true,0,1,2.0,""],
  [1003,3,1,5,true,0,1,2.0,""],
  [1009,3,99,5,true,0,1,2.0,""],
  [1004,3,5,5,true,0,1,2.0,""],
  [102,2,1,2,false,10,3,0.5,"Actor/Archer"],
  [103,2,1,1,false,10,0,1.0,""],
  [401,4,1,3,false,0,1,0,""],
  [408,4,99,1,false,0,1,0,""],
  [400,4,2,2,false,0,1,0,""]]})"};

TEST(ActorTablesTest, TrainingFiguresFollowTheBatch) {
  Load({kActors});
  const RefActor* archer = RefActor::GetActor(102, false);
  ASSERT_NE(archer, nullptr);
  // A cost of 10 for a batch of 3 gives 3 each, with the remainder dropped. The batch takes 3 *
  // 0.5 = 1.5 population, held as 15000 because these fixed-point values count ten-thousandths.
  EXPECT_EQ(archer->single_training_cost(), 3);
  EXPECT_EQ(archer->total_training_cost(), 10);
  EXPECT_EQ(archer->total_population().value, 15000);
  EXPECT_EQ(RefActor::GetActor(103, false)->single_training_cost(), 0);  // no batch: no division

  struct Case {
    int32_t cost, count, single;
  };
  // Division truncates towards zero, so -7 / 2 is -3 and not -4. INT32_MIN / -1 has no 32-bit
  // result and a plain division would be undefined in C++; the answer expected here is the wrapped
  // INT32_MIN.
  for (Case c : {Case{-7, 2, -3}, Case{7, -2, -3}, Case{INT32_MIN, -1, INT32_MIN}, Case{INT32_MIN, 1, INT32_MIN}}) {
    RefActor row;
    row.training_cost = c.cost;
    row.training_count = c.count;
    EXPECT_EQ(row.single_training_cost(), c.single) << c.cost << " / " << c.count;
  }
}

TEST(ActorTablesTest, LinkingStripsTheDataPrefixEverywhere) {
  Load({kActors});
  // Both `Actor/` parts go, not just the leading one, so `Actor/Hero/Actor/Dodo` becomes
  // `Hero/Dodo`.
  EXPECT_EQ(RefActor::GetActor(1005, false)->actor_data, "Hero/Dodo");
  EXPECT_EQ(RefActor::GetActor(102, false)->actor_data, "Archer");
}

TEST(ActorTablesTest, HeroesAreOrderedByLeagueThenTheStartingThree) {
  Load({kActors});
  struct Case {
    int32_t id;
    int32_t sort_index;
  };
  // 1003, 1000 and 1002 take the first places in that fixed order, although 1005 shares their
  // league and stands first in the table. 1005 (league 1) and 1004 (league 5) follow as 3 and 4.
  for (Case c : {Case{1003, 0}, Case{1000, 1}, Case{1002, 2}, Case{1005, 3}, Case{1004, 4}, Case{1009, 99}}) {
    EXPECT_EQ(RefActor::GetActor(c.id, false)->sort_index(), c.sort_index) << c.id;
  }
  EXPECT_EQ(RefActor::GetActor(102, false)->sort_index(), 99);  // not a hero

  auto list = RefActor::GetHeroList(true, true, 5);
  std::vector<int32_t> ids;
  for (const RefActor* hero : list) ids.push_back(hero->id);
  // The random entry leads; leagues 5 and 99 are not below 5.
  EXPECT_EQ(ids, (std::vector<int32_t>{-1, 1003, 1000, 1002, 1005}));
  EXPECT_EQ(list.front()->sort_index(), -100);

  ids.clear();
  // With both flags off there is neither sorting nor a random entry, and a limit of 100 lets
  // league 99 through.
  for (const RefActor* hero : RefActor::GetHeroList(false, false, 100)) ids.push_back(hero->id);
  EXPECT_EQ(ids, (std::vector<int32_t>{1005, 1000, 1002, 1003, 1009, 1004}));  // table order
}

TEST(ActorTablesTest, SpellListKeepsTableOrderAndLeavesOutHiddenSpells) {
  Load({kActors});
  std::vector<int32_t> ids;
  for (const RefActor* spell : RefActor::getSpellList(false)) ids.push_back(spell->id);
  EXPECT_EQ(ids, (std::vector<int32_t>{401, 400}));
}

TEST(ActorTablesTest, CardPickRowsLinkWithoutWarnings) {
  // The capture starts before the load because linking is what would write the warnings.
  engine::LogCapture log;
  Load({kActors, {"RefAiCardPick", R"({"c":["id","tier1_weight"],"r":[[102,2.5]]})"}});
  ASSERT_NE(RefActor::GetActor(102, false)->ref_ai_card_pick(), nullptr);
  EXPECT_EQ(RefActor::GetActor(102, false)->ref_ai_card_pick()->tier1_weight, 2.5f);
  EXPECT_EQ(RefActor::GetActor(103, false)->ref_ai_card_pick(), nullptr);
  EXPECT_TRUE(log.texts(engine::LogLevel::kWarning).empty());
}

TEST(ActorTablesTest, CardLevelsConvertBetweenRarityAndGrowthScales) {
  Load({{"RefActorLevelConfig", LevelConfig()}, {"RefShopConfig", ShopConfig(2)}});
  EXPECT_EQ(RefActorLevelConfig::Card_Start_Level, (std::array<int32_t, 6>{1, 1, 3, 5, 8, 9}));
  struct Case {
    int32_t rarity, level, growth;
  };
  // The growth level is the start level plus the card level minus 1: rarity 2 starts at 3, so card
  // level 2 is growth 4; rarity 5 starts at 9, so card level 5 is growth 13, the top. The second
  // call undoes the first.
  for (Case c : {Case{1, 1, 1}, Case{2, 2, 4}, Case{4, 1, 8}, Case{5, 5, 13}}) {
    EXPECT_EQ(RefActorLevelConfig::GetCardGrowthLevel(c.rarity, c.level), c.growth);
    EXPECT_EQ(RefActorLevelConfig::GetCardLevelFromGrowthLevel(c.rarity, c.growth), c.level);
  }
  // Growth 4 is card level 2 for rarity 2, and the shop offset of 2 raises it to 4.
  EXPECT_EQ(RefActorLevelConfig::GetCardLevelFromGrowthLevel_CardBuy(2, 4), 4);
  EXPECT_TRUE(RefActorLevelConfig::IsMaxLevel(5, 5));
  EXPECT_FALSE(RefActorLevelConfig::IsMaxLevel(5, 4));
  // A rarity outside the scale reads rarity 0's start, not memory past it.
  EXPECT_EQ(RefActorLevelConfig::GetCardGrowthLevel(7, 3), 3);
}

TEST(ActorTablesTest, LevelSettingsBeyondTheIntRangeSaturate) {
  std::string config = LevelConfig();
  // The search text holds both the hash and the old value, so just this row is changed. 3e9 is
  // above INT32_MAX and is clamped to it; growth 13 is then far below the top, so card level 5 no
  // longer counts as the last.
  const std::string max_row = std::to_string(Util::MakeHashCode("card_max_level")) + ",13,";
  config.replace(config.find(max_row), max_row.size(), std::to_string(Util::MakeHashCode("card_max_level")) + ",3e9,");
  Load({{"RefActorLevelConfig", config}, {"RefShopConfig", ShopConfig(0)}});
  EXPECT_EQ(RefActorLevelConfig::Card_Max_Level, INT32_MAX);
  EXPECT_FALSE(RefActorLevelConfig::IsMaxLevel(5, 5));

  // A start level at the top of the range: the level sums wrap.
  const std::string start_row = std::to_string(Util::MakeHashCode("card_start_level_4")) + ",9,";
  config.replace(config.find(start_row), start_row.size(),
                 std::to_string(Util::MakeHashCode("card_start_level_4")) + ",3e9,");
  Load({{"RefActorLevelConfig", config}, {"RefShopConfig", ShopConfig(0)}});
  // The start is clamped to 2147483647, and adding 2 - 1 wraps to -2147483648. On the way back, -2
  // - 2147483647 + 1 gives the same value.
  EXPECT_EQ(RefActorLevelConfig::GetCardGrowthLevel(5, 2), INT32_MIN);
  EXPECT_EQ(RefActorLevelConfig::GetCardLevelFromGrowthLevel(5, -2), INT32_MIN);
}

TEST(ActorTablesTest, MissingLevelSettingsFailTheLoadAndAMissingShopSettingWarns) {
  // One start level is given but no top level, so linking throws RefLinkError out of the load. The
  // next Load() begins by clearing the stores again.
  std::string without_max = R"({"c":["id","value1"],"r":[[)" +
                            std::to_string(Util::MakeHashCode("card_start_level_0")) + ",1]]}";
  EXPECT_THROW(Load({{"RefActorLevelConfig", without_max}}), RefLinkError);

  engine::LogCapture log;
  Load({{"RefActorLevelConfig", LevelConfig()}});
  EXPECT_EQ(RefActorLevelConfig::daily_pack_avaiable_castle_level_offset, 0);
  EXPECT_TRUE(log.Contains(engine::LogLevel::kWarning,
                           "can't find shop config : " +
                               std::to_string(Util::MakeHashCode("daily_pack_avaiable_castle_level_offset"))));
}

// The levels here are growth levels. The archer isn't tiered and uses tier 0; the hero has tiers 1
// to 3 at growth 9, but at growth 10 only tier 2.
const RefDataTableText kPowers = {"RefActorBasePower", R"({"c":["id","tier","level","hp"],"r":[
  [102,0,3,30],[102,0,4,40],
  [1000,1,9,100],[1000,2,9,200],[1000,3,9,300],[1000,2,10,210]]})"};

TEST(ActorTablesTest, BasePowerIsFoundByGrowthLevelAndTierWhenTiered) {
  Load({kActors, kPowers, {"RefActorLevelConfig", LevelConfig()}, {"RefShopConfig", ShopConfig(0)}});
  const RefActor& archer = *RefActor::GetActor(102, false);  // rare: card level 1 is growth level 3
  const RefActor& hero = *RefActor::GetActor(1000, false);   // hero: card level 1 is growth level 9
  EXPECT_EQ(RefActorBasePower::Get(archer, 0, 0, false)->hp.value, 300000);  // level 0 counts as 1
  EXPECT_EQ(RefActorBasePower::Get(archer, 3, 2, false)->hp.value, 400000);  // tier ignored
  EXPECT_EQ(RefActorBasePower::Get(hero, 2, 2, false)->hp.value, 2100000);
  EXPECT_EQ(RefActorBasePower::GetCustom(archer, 0, 3, 0, false), nullptr);  // rarity 3: growth 5
  std::array<const RefActorBasePower*, 3> tiers{};
  RefActorBasePower::GetTiered(hero, 1, tiers);
  EXPECT_EQ(tiers[0]->hp.value, 1000000);
  EXPECT_EQ(tiers[2]->hp.value, 3000000);
}

TEST(ActorTablesTest, KeysFollowTheirFormulas) {
  // The parts are packed into decimal places: 102 * 1000 + 2 * 100 + 7 = 102207. The upgrade key
  // is 12 * 10 + 3, the hero key 2 * 10000 + 1003, and the skill key adds 3 * 100000 to such a
  // sum.
  EXPECT_EQ(RefActorBasePower::MakeKey(102, 2, 7), 102207);
  EXPECT_EQ(RefActorUpgrade::MakeKey(3, 12), 123);
  EXPECT_EQ(RefHero::MakeKey(1003, 2), 21003);
  EXPECT_EQ(RefHeroSkill::MakeKey(1003, 2, 3), 321003);
  // Wrapping 32-bit arithmetic, as the server computes it.
  EXPECT_EQ(RefActorBasePower::MakeKey(3000000, 0, 0), static_cast<int32_t>(3000000000u));
}

TEST(ActorTablesTest, UpgradesAndSkillsMissQuietly) {
  Load({{"RefActorUpgrade", R"({"c":["rarity","level","gold_cost"],"r":[[2,3,90]]})"},
        {"RefHeroSkill", R"({"c":["id","type","tier","mana"],"r":[[1000,2,1,4]]})"}});
  // The capture opens after the load, so it holds just what the lookups write: a miss gives null
  // and no log line, unlike the ring lookup below.
  engine::LogCapture log;
  EXPECT_EQ(RefActorUpgrade::Get(2, 3)->gold_cost, 90);
  EXPECT_EQ(RefActorUpgrade::Get(2, 4), nullptr);
  EXPECT_EQ(RefHeroSkill::GetData(1000, 2, 1, false)->mana, 4);
  EXPECT_EQ(RefHeroSkill::GetData(1000, 3, 1, false), nullptr);
  EXPECT_TRUE(log.lines().empty());
}

// Set 1 comes out of order with set 2 in its midst, so a right list needs both grouping by type
// and sorting by sub_index.
const RefDataTableText kRings = {"RefRangeHit", R"({"c":["type","sub_index","range_ratio"],"r":[
  [1,3,1.0],[1,1,0.3],[2,1,0.5],[1,2,0.6]]})"};

TEST(ActorTablesTest, RingsAreSortedPerSetAndTypeZeroMeansOne) {
  Load({kRings});
  const auto* rings = RefRangeHit::GetRangeHit(0, false);
  ASSERT_NE(rings, nullptr);
  ASSERT_EQ(rings->size(), 3u);
  EXPECT_EQ((*rings)[0]->sub_index, 1);
  EXPECT_EQ((*rings)[1]->range_ratio.value, 6000);
  EXPECT_EQ((*rings)[2]->sub_index, 3);
  EXPECT_EQ(RefRangeHit::GetRangeHit(1, false), rings);  // the shared list itself

  engine::LogCapture log;
  EXPECT_EQ(RefRangeHit::GetRangeHit(7, false), nullptr);
  EXPECT_TRUE(log.Contains(engine::LogLevel::kError, "can't find range hit : 7"));
}

TEST(ActorTablesTest, CastleLevelsKeepTableOrder) {
  Load({{"RefCastleLevel", R"({"c":["level","exp"],"r":[[2,80],[1,0],[3,240]]})"}});
  ASSERT_EQ(RefCastleLevel::level_list.size(), 3u);
  EXPECT_EQ(RefCastleLevel::level_list[0]->level, 2);
  EXPECT_EQ(RefCastleLevel::level_list[2]->exp, 240);
}

// A later bundle may bring one of these tables empty: it gets no linking,
// so the shared lists keep the previous load's rows, which must still be
// there to read.
TEST(ActorTablesTest, SharedListsKeepTheirRowsWhenALaterLoadEmptiesTheTable) {
  Load({kActors, kRings, {"RefCastleLevel", R"({"c":["level","exp"],"r":[[1,0],[2,80]]})"},
        {"RefChallengeModeWave", R"({"c":["wave_id","ai_mana"],"r":[[2,20],[1,10]]})"},
        {"RefAiCardPick", R"({"c":["id","pick_rate"],"r":[[401,0.5]]})"}});
  const std::string empty = R"({"c":[],"r":[]})";
  // Load() isn't used here because its Clear() would drop the rows whose survival is being
  // checked.
  RefDataManager::UnpackRefData(PackRefDataBundle({{"RefActor", empty},
                                                   {"RefRangeHit", empty},
                                                   {"RefCastleLevel", empty},
                                                   {"RefChallengeModeWave", empty},
                                                   {"RefAiCardPick", R"({"c":["id"],"r":[[102]]})"}}));
  ASSERT_EQ(RefDataManager::GetRefDataDic<RefActor>()->size(), 0u);

  std::vector<int32_t> spells;
  for (const RefActor* spell : RefActor::getSpellList(false)) spells.push_back(spell->id);
  EXPECT_EQ(spells, (std::vector<int32_t>{401, 400}));
  // Row 401 still points at its old card pick row, although the second bundle replaced that table
  // with one that has only 102.
  ASSERT_NE(RefActor::getSpellList(false)[0]->ref_ai_card_pick(), nullptr);
  EXPECT_EQ(RefActor::getSpellList(false)[0]->ref_ai_card_pick()->pick_rate, 0.5f);
  const auto* rings = RefRangeHit::GetRangeHit(1, false);
  ASSERT_NE(rings, nullptr);
  EXPECT_EQ(rings->front()->sub_index, 1);
  ASSERT_EQ(RefCastleLevel::level_list.size(), 2u);
  EXPECT_EQ(RefCastleLevel::level_list[1]->exp, 80);
  ASSERT_EQ(RefChallengeModeWave::list_wave.size(), 2u);
  // The waves are listed by wave_id, not in table order: wave 1, with ai_mana 10, comes first.
  EXPECT_EQ(RefChallengeModeWave::list_wave[0]->ai_mana, 10);
}

// The order matters to the last test, which reaches the challenge actors by index 7. Challenge
// values differ from the normal ones (hp 33 against 30, refill mana 9 against 5), so a figure
// shows which table it came from.
const std::vector<RefDataTableText> kChallengeSet = {
    kActors,
    kPowers,
    kRings,
    {"RefActorLevelConfig", LevelConfig()},
    {"RefShopConfig", ShopConfig(0)},
    {"RefHero", R"({"c":["id","tier","full_refill_mana"],"r":[[1000,1,5],[1002,1,6]]})"},
    {"RefHeroSkill", R"({"c":["id","type","tier","mana"],"r":[[1000,2,1,4],[1002,2,1,5]]})"},
    {"RefChallengeActor", R"({"c":["id","type","unlock_league_ref_id","rarity","actor_data","move_speed"],"r":[
      [102,2,1,2,"Actor/Fast/Archer",2.5],[401,4,1,3,"",0],[500,2,99,4,"Boss",1]]})"},
    {"RefChallengeActorBasePower", R"({"c":["id","tier","level","hp"],"r":[[102,0,3,33]]})"},
    {"RefChallengeHero", R"({"c":["id","tier","full_refill_mana"],"r":[[1000,1,9]]})"},
    {"RefChallengeHeroSkill", R"({"c":["id","type","tier","mana"],"r":[[1000,2,1,2]]})"},
    {"RefChallengeRangeHit", R"({"c":["type","sub_index","range_ratio"],"r":[[1,2,1.0],[1,1,0.4]]})"},
};

TEST(ActorTablesTest, ChallengeModeServesCopiesOfChallengeRows) {
  Load(kChallengeSet);
  const RefActor* archer = RefActor::GetActor(102, true);
  ASSERT_NE(archer, nullptr);
  EXPECT_NE(archer, RefActor::GetActor(102, false));
  EXPECT_EQ(archer->move_speed.value, 25000);
  EXPECT_EQ(archer->actor_data, "Fast/Archer");  // the copy is linked like a row
  EXPECT_EQ(archer->sort_index(), 99);
  EXPECT_EQ(RefActor::GetActor(102, true), archer);  // made once

  EXPECT_EQ(RefActorBasePower::Get(*archer, 0, 1, true)->hp.value, 330000);
  EXPECT_EQ(RefHero::GetData(1000, 1, true)->full_refill_mana, 9);
  EXPECT_EQ(RefHeroSkill::GetData(1000, 2, 1, true)->mana, 2);
  const auto* rings = RefRangeHit::GetRangeHit(0, true);
  ASSERT_NE(rings, nullptr);
  ASSERT_EQ(rings->size(), 2u);
  EXPECT_EQ((*rings)[0]->range_ratio.value, 4000);

  std::vector<int32_t> spells;
  for (const RefActor* spell : RefActor::getSpellList(true)) spells.push_back(spell->id);
  // Normal spell 400 doesn't appear: the challenge list holds challenge rows without falling back
  // to the normal ones.
  EXPECT_EQ(spells, (std::vector<int32_t>{401}));
}

TEST(ActorTablesTest, ChallengeModeFallsBackToNormalRowsWithItsLogLines) {
  Load(kChallengeSet);
  engine::LogCapture log;
  // Without a challenge row the normal row itself is returned, not a copy, and the lookup logs an
  // error.
  const RefActor* cat = RefActor::GetActor(103, true);
  EXPECT_EQ(cat, RefActor::GetActor(103, false));
  EXPECT_TRUE(log.Contains(engine::LogLevel::kError, "Challenge Data : Actor null!null!null!null!null! id : 103"));

  const RefActor& hero = *RefActor::GetActor(1000, false);
  EXPECT_EQ(RefActorBasePower::Get(hero, 2, 2, true)->hp.value, 2100000);
  EXPECT_TRUE(log.Contains(engine::LogLevel::kError,
                           "Use Challenge Data : BasePower null!null!null!null!null! id : 1000, tier : 2, level : 2"));
  EXPECT_EQ(RefHero::GetData(1002, 1, true)->full_refill_mana, 6);
  EXPECT_TRUE(log.Contains(engine::LogLevel::kWarning,
                           "Use Challenge Data : Hero null!null!null!null!null!null! id : 1002, tier : 1"));
  EXPECT_EQ(RefHeroSkill::GetData(1002, 2, 1, true)->mana, 5);
  EXPECT_EQ(RefRangeHit::GetRangeHit(2, true)->size(), 1u);
  EXPECT_TRUE(log.Contains(engine::LogLevel::kWarning, "Use Challenge Data : RangeHit null!null!null!null!null! type : 2"));
}

TEST(ActorTablesTest, AChallengeCopyKeepsItsValuesUntilCleared) {
  Load(kChallengeSet);
  EXPECT_EQ(RefActor::GetActor(102, true)->move_speed.value, 25000);
  auto changed = kChallengeSet;
  changed[7].second = R"({"c":["id","type","move_speed"],"r":[[102,2,3.0]]})";
  // Unpacking directly leaves the copy made above in place, so it goes on giving 2.5 after the row
  // has become 3.0. Once the copies are cleared, the next read builds a new one from the new row.
  RefDataManager::UnpackRefData(PackRefDataBundle({changed[7]}));
  EXPECT_EQ(RefActor::GetActor(102, true)->move_speed.value, 25000);
  RefChallengeActor::ClearMakeData();
  EXPECT_EQ(RefActor::GetActor(102, true)->move_speed.value, 30000);
}

}  // namespace
