// The sample data must play a whole match as later rules will: every actor
// placeable, buildings paid for, mana on the computer's scale, refill rows
// for each computer difficulty, and the team layout on a large map within
// its grid. A change that breaks one of these fails here.

#include <gtest/gtest.h>

#include <string>

#include "MatchFixture.h"
#include "refdata/constants/Const.h"
#include "refdata/constants/ConstCodes.h"
#include "refdata/constants/ConstKeys.h"
#include "refdata/actors/RefActor.h"
#include "refdata/actors/RefHero.h"
#include "refdata/actors/RefHeroSkill.h"
#include "refdata/match/RefMatchConfig.h"
#include "refdata/match/RefMatchMap.h"
#include "refdata/RefRows.h"

namespace match_test {
namespace {

// Each test starts from freshly loaded sample data and reads it through static lookups by key or
// id, or by walking all rows of a table, so no engine, session or brain is set up. Most checks are
// bounds or relations between rows, not exact figures, so values can be retuned as long as the
// relations hold.
class SampleMatchDataTest : public ::testing::Test {
 protected:
  void SetUp() override { LoadSampleData(); }
  static float Value(std::string_view key) { return RefMatchConfig::GetValue(key); }
};

TEST_F(SampleMatchDataTest, EveryBuildingAndSpellHasItsDominationTypeAndBuildingsCostMana) {
  // Types are 1 building, 2 unit, 3 hero, 4 spell. Units and heroes must carry 0. The building
  // check is a range test, so it relies on the building constants lying together between TownHall
  // and SmallTower.
  RefRows::ForEach<RefActor>([](const RefActor& a) {
    if (a.type == 1) {
      EXPECT_GE(a.domination_type, Const::DominationType_TownHall) << a.id;
      EXPECT_LE(a.domination_type, Const::DominationType_SmallTower) << a.id;
    } else if (a.type == 4) {
      EXPECT_EQ(a.domination_type, Const::DominationType_Spell) << a.id;
    } else {
      EXPECT_EQ(a.domination_type, 0) << a.id;
    }
  });
  for (int32_t id : {Const::ActorID_Barracks, Const::ActorID_Mine, Const::ActorID_Wall, Const::ActorID_Camp,
                     Const::ActorID_ArcherTower, Const::ActorID_CannonTower}) {
    const RefActor* a = RefActor::GetActor(id, false);
    // The row is dereferenced next, so a missing one ends the test here with its id.
    ASSERT_NE(a, nullptr) << id;
    EXPECT_GT(a->total_training_cost(), 0) << id;
  }
  EXPECT_EQ(RefActor::GetActor(Const::ActorID_TownHall, false)->domination_type, Const::DominationType_TownHall);
}

// The computer spends at fixed thresholds of 30, 40, 50 and 100 mana.
TEST_F(SampleMatchDataTest, ManaReachesTheComputersThresholds) {
  const float tier1 = Value("mana.max");
  const float tier2 = Value("match.upgrade.tier2.mana_max");
  const float tier3 = Value("match.upgrade.tier3.mana_max");
  // The thresholds up to 50 must be reachable before any upgrade, while 100 may need the tier 3
  // cap.
  EXPECT_GE(tier1, 50.0f);
  EXPECT_LE(tier1, tier2);
  EXPECT_LE(tier2, tier3);
  EXPECT_GE(tier3, 100.0f);
  EXPECT_GT(Value("mana.startup"), 0.0f);
  // Strictly below the cap, so a match starts with room for refill to add mana.
  EXPECT_LT(Value("mana.startup"), tier1);
  for (const char* key : {"mana.refill.amount", "mana.refill_townhall_boost1", "mana.refill_townhall_boost2",
                          "mana.refill.mine", "mana.refill.mine_enchanced", "mana.refill.time"}) {
    EXPECT_GT(Value(key), 0.0f) << key;
  }
  // A tier-1 unit and the first upgrade are affordable below the cap.
  EXPECT_LE(Value("match.upgrade.tier2.cost"), tier1);
  // This upgrade is bought while the tier 2 cap still applies, so its cost is held against that
  // cap and not tier 3's.
  EXPECT_LE(Value("match.upgrade.tier3.cost"), tier2);
  EXPECT_LE(RefActor::GetActor(Const::ActorID_Goblin, false)->total_training_cost(), tier1);
}

TEST_F(SampleMatchDataTest, EveryComputerDifficultyHasItsRefillRows) {
  for (const char* word : {"entrylevel", "beginner", "middle"}) {
    for (const char* suffix : {"refill.amount", "refill_townhall_boost1", "refill_townhall_boost2", "refill.mine",
                               "refill_mine_boost1", "refill_mine_boost2", "refill.mine_enchanced",
                               "refill_mine_enchanced_boost1", "refill_mine_enchanced_boost2"}) {
      // For example "mana.ai.difficulty.middle.refill.mine". Some suffixes join their words with a
      // dot and others with an underscore, so they are listed whole.
      std::string key = std::string("mana.ai.difficulty.") + word + "." + suffix;
      // Tells a missing row apart from a row whose value is not positive.
      ASSERT_NE(RefMatchConfig::GetConfig(key), nullptr) << key;
      EXPECT_GT(Value(key), 0.0f) << key;
    }
  }
}

TEST_F(SampleMatchDataTest, TeamLayoutsLieOnLargeMapsWithinTheirGrid) {
  int32_t team_maps = 0;
  RefRows::ForEach<RefMatchMap>([&team_maps](const RefMatchMap& map) {
    // Leaves only the lambda: a map without a team layout is skipped and the walk goes on.
    if (map.castle_pos_3v3.empty()) return;
    ++team_maps;
    EXPECT_GT(map.id, 299) << "the large-map grid applies from id 300";
    // Cells count from 0, so the grid count itself is already outside. The check does not stop the
    // test, so every bad position is reported with its map.
    auto inside = [&](int32_t x, int32_t y) {
      EXPECT_TRUE(x >= 0 && x < Const::GridCountX_3v3 && y >= 0 && y < Const::GridCountY_3v3)
          << map.id << ": " << x << "," << y;
    };
    for (const auto& pos : map.castle_pos_3v3) inside(pos->pos_x, pos->pos_y);
    for (const auto& pos : map.noteam_camp) inside(pos->pos_x, pos->pos_y);
    for (const auto& mine : map.mines) inside(mine->x, mine->y);
  });
  // Without this count the test would pass with nothing checked if no map had a team layout.
  EXPECT_GE(team_maps, 1);
}

TEST_F(SampleMatchDataTest, HeroesWithChargesAndAttackCountsHaveTheirRows) {
  for (int32_t hero : {Const::ActorID_Hero_Ruziv, Const::ActorID_Hero_Verodi, Const::ActorID_Hero_Rora}) {
    ASSERT_NE(RefActor::GetActor(hero, false), nullptr) << hero;
    for (int32_t tier = 1; tier <= 3; ++tier) {
      EXPECT_NE(RefHero::GetData(hero, tier, false), nullptr) << hero;
      EXPECT_NE(RefHeroSkill::GetData(hero, Const::HeroSkillType_Active, tier, false), nullptr) << hero;
    }
  }
  // The three heroes keep the checked value in different columns, so these lines cannot join the
  // loop above. Only tier 1 is checked.
  EXPECT_GT(RefHeroSkill::GetData(Const::ActorID_Hero_Ruziv, 2, 1, false)->param2, IntFloat::zero);
  EXPECT_GT(RefHeroSkill::GetData(Const::ActorID_Hero_Rora, 2, 1, false)->param4, IntFloat::zero);
  EXPECT_GT(RefHeroSkill::GetData(Const::ActorID_Hero_Verodi, 2, 1, false)->param1, IntFloat::zero);
  // Naming std::pair once fixes the element type of the list and lets the other entries be plain
  // braces. These rows are looked up at tier 0, outside the 1 to 3 used above.
  for (auto [id, type] : {std::pair{0, 0}, {0, 1}, {0, 4}, {0, 6}, {1, 0}}) {
    EXPECT_NE(RefHeroSkill::GetData(id, type, 0, false), nullptr) << id << "," << type;
  }
}

}  // namespace
}  // namespace match_test
