// The squad tactics: the defence's judgement and squad, the attacks'
// target, budget and placement.
#include <set>

#include "ai/TacticFixture.h"
#include "ai/commands/AICommand_Spawn_Unit_Multi.h"
#include "ai/graph/AIManager.h"
#include "ai/tactics/fight/AITactic_Defense.h"
#include "ai/tactics/fight/AITactic_EarlyRush.h"
#include "ai/tactics/fight/AITactic_Offense.h"
#include "foundation/pools/ListCache.h"

namespace ai_test {
namespace {

class Defense : public AITactic_Defense {
 public:
  using AITactic_Defense::BuildDefenseSquard;
  using AITactic_Defense::BuildSpawn;
  using AITactic_Defense::BuildSpawnHero;
  using AITactic_Defense::FindSpawnPosition;
  using AITactic_Defense::Pick_n_BuildSpawn;
  using AITactic_Defense::PickRangeDealer;
  void Aim(AIFieldStatus_Cell* cell, IntVector2 pos) {
    _defense_target_cell = cell;
    _target_pos = pos;
  }
};

class Offense : public AITactic_Offense {
 public:
  using AITactic_Offense::BuildOffenseSquard;
  using AITactic_Offense::BuildSpawn;
  void Aim(IntVector2 pos) { _target_pos = pos; }
};

class SquadTacticsTest : public TacticFixture {
 public:
  void SetUp() override {
    TacticFixture::SetUp();
    list_ = ListCache<AICommand_Param*>::Pop();
  }
  void TearDown() override {
    Clear();
    ListCache<AICommand_Param*>::Push(list_);
    BaseActor::_grid_size = saved_grid_;
    TacticFixture::TearDown();
  }
  void Clear() {
    for (AICommand_Param* p : *list_) AICommand_Param::Release(p);
    list_->clear();
  }
  // The slots of the entries, in order.
  std::vector<int32_t> Slots() const {
    std::vector<int32_t> s;
    for (const AICommand_Param* p : *list_) s.push_back(p->i_value);
    return s;
  }
  void Difficulty(int32_t d) { ai_->SetupBot(1, d, BattleAIConfig{}); }

  AICommand::ParamList* list_ = nullptr;
  RVO::Vector2 saved_grid_ = BaseActor::_grid_size;
};

TEST_F(SquadTacticsTest, DefenceAnswersWhenItsBuildingsAreAttackedOrItsHeroCanGo) {
  Difficulty(1);
  Defense defense;
  defense.Init(ai_);
  Attacker(Centre(1, 2), PlayerCard(0, 100));
  struct Case {
    double mana, hero_hp;
    bool high;
  };
  // Up to 30 mana only a healthy hero on the deck makes it worth answering.
  for (Case c : {Case{30, 0.4, false}, Case{30, 0.41, true}, Case{30.1, 0.4, true}}) {
    SetMana(c.mana);
    SetHeroHp(c.hero_hp);
    NewPictures();
    defense.set_cool_down_frame(0);
    defense.Analyze();
    EXPECT_EQ(defense.is_high(), c.high) << c.mana << " " << c.hero_hp;
    EXPECT_EQ(defense.cool_down_frame(), 105);
    ASSERT_NE(defense.defense_target_cell(), nullptr);
    EXPECT_EQ(defense.defense_target_cell(), status_->GetCell(1, 2));
  }
  // The same pictures again: nothing new to answer.
  defense.set_cool_down_frame(0);
  defense.Analyze();
  EXPECT_EQ(defense.defense_target_cell(), nullptr);
}

TEST_F(SquadTacticsTest, AnAttackerTheComputersUnitsOutweighIsNoDanger) {
  Defense defense;
  defense.Init(ai_);
  Attacker(Centre(1, 2), PlayerCard(0, 100));  // a score of 20 attacking a building
  Put(Row(5990, 2, 20), Centre(1, 2), AICardForBuilding());
  SetMana(50);
  NewPictures();
  ASSERT_EQ(status_->GetCell(1, 2)->danger_score(), 0);
  defense.Analyze();
  // The cell wins with its 30 for the attack, but its danger is 0.
  EXPECT_EQ(defense.defense_target_cell(), status_->GetCell(1, 2));
  EXPECT_EQ(defense.desirity(), 0);
  EXPECT_EQ(defense.cool_down_frame(), 0);
}

TEST_F(SquadTacticsTest, TheDifficultyRowsOfTheDefence) {
  struct Case {
    int32_t difficulty;
    bool graph;
    int32_t cool_frames, ratio, per_card, total;
  };
  BattleAIConfig graph;
  graph.logic_list.resize(1);
  // The sample configuration's rows; a graph always plays the middle row.
  for (Case c : {Case{0, false, 120, 50, 4, 10}, Case{1, false, 90, 80, 6, 15}, Case{2, false, 60, 100, 8, 20},
                 Case{0, true, 60, 100, 8, 20}}) {
    ai_->SetupBot(1, c.difficulty, c.graph ? graph : BattleAIConfig{});
    Defense defense;
    defense.Init(ai_);
    EXPECT_EQ(defense.defense_cool_down_frame(), c.cool_frames) << c.difficulty;
    EXPECT_EQ(defense.defense_mana_ratio(), c.ratio) << c.difficulty;
    EXPECT_EQ(defense.defense_max_unit_count(), c.per_card) << c.difficulty;
    EXPECT_EQ(defense.defense_max_unit_count_total(), c.total) << c.difficulty;
  }
}

TEST_F(SquadTacticsTest, TheEntryLevelDefendsWithHalfItsManaAndItsHeroHalfOfTheTime) {
  Difficulty(0);
  AICard(0, 100);  // 3 mana a goblin
  Defense defense;
  defense.Init(ai_);
  defense.Aim(status_->GetCell(1, 2), IntVector2(0, 100));
  SetMana(40);
  SetHeroHp(1.0);
  int with_hero = 0;
  for (uint32_t seed = 1; seed <= 40; ++seed) {
    SharedRandom::Seed(seed);
    Clear();
    defense.BuildDefenseSquard(*list_);
    // 40 x 50 / 100 = 20: four goblins in one pick (the per-card limit),
    // two more from the 8 left over.
    std::vector<int32_t> slots = Slots();
    EXPECT_EQ(static_cast<int>(slots.size()), 6) << seed;
    defense.BuildSpawnHero(*list_);
    with_hero += list_->size() == 7 ? 1 : 0;
  }
  EXPECT_GT(with_hero, 5);
  EXPECT_LT(with_hero, 35);
}

TEST_F(SquadTacticsTest, AHeroAtHalfItsHitPointsJoinsTheDefence) {
  Difficulty(1);
  Defense defense;
  defense.Init(ai_);
  defense.Aim(status_->GetCell(1, 2), IntVector2(0, 100));
  for (auto [hp, joins] : {std::pair{0.5, true}, std::pair{0.49, false}}) {
    SetHeroHp(hp);
    Clear();
    defense.BuildSpawnHero(*list_);
    EXPECT_EQ(list_->size(), joins ? 1u : 0u) << hp;
  }
}

TEST_F(SquadTacticsTest, EqualTiersGoToTheLowerSlotUntilTheBudgetRunsShort) {
  Difficulty(1);
  AICard(0, 101);  // 10 a viking
  AICard(1, 100);  // 3 a goblin, the same tier
  Defense defense;
  defense.Init(ai_);
  defense.Aim(status_->GetCell(1, 2), IntVector2(0, 100));
  EXPECT_EQ(defense.Pick_n_BuildSpawn(*list_, 1, 25, &Defense::PickRangeDealer), 23);
  EXPECT_EQ(Slots(), (std::vector<int32_t>{0, 0, 1}));
}

// At equal tier a card none of whose units stand goes ahead of one already
// on the field: the goblin behind the viking was never fielded while a
// viking stayed affordable. With both on the field the lower slot stays,
// and the human's vikings count for nothing.
TEST_F(SquadTacticsTest, AnEqualCardNotOnTheFieldGoesAheadOfOneThatIs) {
  Difficulty(1);
  MatchCard* viking = AICard(0, 101);
  MatchCard* goblin = AICard(1, 100);
  MatchCard* human_viking = PlayerCard(0, 101);
  const RefActor* viking_row = RefDataManager::GetRefData<RefActor>(101);
  const RefActor* goblin_row = RefDataManager::GetRefData<RefActor>(100);
  Defense defense;
  defense.Init(ai_);
  defense.Aim(status_->GetCell(1, 2), IntVector2(0, 100));
  struct Case {
    const char* standing;
    MatchCard* added;
    int32_t used;
    std::vector<int32_t> slots;
  };
  // Each case adds to the field: the human's viking, then the computer's
  // viking, then its goblin. Goblins go 6 a pick (the per-card limit).
  for (const Case& c : {Case{"the human's viking", human_viking, 23, {0, 0, 1}},
                        Case{"a viking", viking, 24, {1, 1, 1, 1, 1, 1, 1, 1}},
                        Case{"a viking and a goblin", goblin, 23, {0, 0, 1}}}) {
    TestUnit* unit = Put(c.added == goblin ? goblin_row : viking_row, Centre(1, 3), c.added);
    ASSERT_FALSE(unit->is_dead()) << c.standing;
    Clear();
    EXPECT_EQ(defense.Pick_n_BuildSpawn(*list_, 1, 25, &Defense::PickRangeDealer), c.used) << c.standing;
    EXPECT_EQ(Slots(), c.slots) << c.standing;
  }
}

TEST_F(SquadTacticsTest, APickThatAddsNothingEndsThePickLoop) {
  Difficulty(1);
  RowEdit goblin(100);
  goblin->training_cost = 0;
  AICard(0, 100);
  Defense defense;
  defense.Init(ai_);
  defense.Aim(status_->GetCell(1, 2), IntVector2(0, 100));
  EXPECT_EQ(defense.Pick_n_BuildSpawn(*list_, 1, 25, &Defense::PickRangeDealer), 0);
  EXPECT_TRUE(list_->empty());
}

TEST_F(SquadTacticsTest, RangedCardsStandFurtherBackByTheirRange) {
  BaseActor::_grid_size = RVO::Vector2(IntFloat(1.5), IntFloat(1.5));
  RowEdit archer(102);
  MatchCard* card = AICard(0, 102);
  Defense defense;
  defense.Init(ai_);
  Offense offense;
  offense.Init(ai_);
  offense.attack_max_unit_count = offense.attack_max_unit_count_total = 1;
  defense.Aim(status_->GetCell(1, 2), IntVector2(0, 100));
  offense.Aim(IntVector2(0, 100));
  struct Case {
    double range;
    int32_t defence_y, attack_y;
  };
  // Defence: range x 1.5 (1.5 rounds to 2); attack: half of that (0.75 to 1).
  for (Case c : {Case{4.0, 106, 103}, Case{1.0, 102, 101}}) {
    archer->attack_range = IntFloat(c.range);
    Clear();
    ASSERT_GT(defense.BuildSpawn(*list_, *card, 100), 0);
    EXPECT_EQ(list_->back()->p_value.y, c.defence_y) << c.range;
    Clear();
    ASSERT_GT(offense.BuildSpawn(*list_, *card, 100), 0);
    EXPECT_EQ(list_->back()->p_value.y, c.attack_y) << c.range;
  }
}

TEST_F(SquadTacticsTest, NoSpawnableCellInOrBehindTheLastRowMeansNoDefence) {
  Defense defense;
  defense.Init(ai_);
  defense.Aim(status_->GetCell(1, 3), IntVector2());
  input_->is_free = [](int32_t, int32_t) { return false; };
  EXPECT_FALSE(defense.FindSpawnPosition());
  EXPECT_EQ(defense.MakeCommand(), nullptr);
  // A free cell behind a middle-row target: the squad stands there.
  input_->is_free = [](int32_t, int32_t y) { return y >= 40; };
  defense.Aim(status_->GetCell(1, 1), IntVector2());
  EXPECT_TRUE(defense.FindSpawnPosition());
  EXPECT_GT(defense.target_pos().y, 0);
}

TEST_F(SquadTacticsTest, TheOffenseRatesItsArmyOnceItHasTwoMines) {
  Offense offense;
  offense.Init(ai_);
  {
    engine::LogCapture quiet;
    while (ai_->current_build_order_index() != -1) ai_->MoveToNextBuildOrder();
  }
  MatchCard* goblin = AICard(0, 100);  // 3 a unit
  MatchCard* viking = AICard(1, 101);  // 10 a unit
  SetMana(40);                         // buys 40 of vikings at once
  MineAt(Centre(0, 3));
  NewPictures();
  offense.Analyze();  // one mine: nothing, and no cool-down
  EXPECT_EQ(offense.desirity(), 0);
  EXPECT_EQ(offense.cool_down_frame(), 0);
  MineAt(Centre(2, 3));
  NewPictures();
  struct Case {
    int32_t goblins, vikings;  // waiting in the deck
    int32_t power, desirity;
  };
  // The human is at tier 1: an army worth 50 attacks.
  for (Case c : {Case{3, 0, 49, 1}, Case{0, 1, 50, 2}}) {
    goblin->set_amount_in_deck(c.goblins);
    viking->set_amount_in_deck(c.vikings);
    offense.set_cool_down_frame(0);
    offense.Analyze();
    EXPECT_EQ(offense.power_total, c.power);
    EXPECT_EQ(offense.desirity(), c.desirity) << c.power;
    EXPECT_EQ(offense.cool_down_frame(), 100 + offense.attack_cool_down_frame);
  }
}

TEST_F(SquadTacticsTest, TheAttackAimsAtTheFewestBuildingsOfTheFrontRowOutsideTheMiddle) {
  Offense offense;
  offense.Init(ai_);
  MatchCard* camp_card = m().player()->card_deck()->builtin_cards()[1].get();
  auto building = [&](int32_t x, int32_t y) { return Put<TestBuilding>(Row(5970 + ids_, 1), Centre(x, y), camp_card); };
  // Only the middle column holds buildings: a random corner of row 0.
  building(1, 0);
  NewPictures();
  std::set<int32_t> corners;
  for (uint32_t seed = 1; seed <= 20; ++seed) {
    SharedRandom::Seed(seed);
    AIFieldStatus_Cell* cell = offense.SelectTargetCell();
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->index_y(), 0);
    corners.insert(cell->index_x());
  }
  EXPECT_EQ(corners, (std::set<int32_t>{0, 2}));
  // Two in the left corner, one in the right: the right one, although the
  // left comes first; a building further back does not count.
  building(0, 0);
  building(0, 0);
  building(2, 0);
  building(2, 1);
  NewPictures();
  EXPECT_EQ(offense.SelectTargetCell(), status_->GetCell(2, 0));
  building(2, 0);
  building(2, 0);
  NewPictures();
  EXPECT_EQ(offense.SelectTargetCell(), status_->GetCell(0, 0));
}

// The rush waits, saving its mana, until the mana passes 100 or stands at
// the hall's refill cap: below 100 a capped mana rises no further without
// mines, and a rush waiting for more held its slot to the match's end.
TEST_F(SquadTacticsTest, TheEarlyRushWaitsForManaAbove100OrAtTheRefillCap) {
  AITactic_EarlyRush rush;
  rush.Init(ai_);
  EXPECT_EQ(rush.attack_cool_down_frame, 100);
  ASSERT_EQ(ai_->mana_max(), 50.0f);
  for (auto [mana, high] : {std::pair{49.0, false}, std::pair{50.0, true}, std::pair{100.1, true}}) {
    SetMana(mana);
    EXPECT_TRUE(rush.AnalyzeCustom());
    EXPECT_EQ(rush.is_high(), high) << mana;
    EXPECT_EQ(rush.saves_mana(), !high) << mana;
  }
}

TEST_F(SquadTacticsTest, AGraphsAttackSendsTankersOfItsOwnTierOnly) {
  RowEdit goblin(100), viking(101);
  goblin->attack_range = IntFloat::zero;
  viking->attack_range = IntFloat::zero;
  viking->tier = 2;
  AICard(0, 100);  // tier 1, 3 a unit
  AICard(1, 101);  // tier 2, 10 a unit
  ai_->SetCurrentTier(2);
  Offense offense;
  offense.Init(ai_);
  // Build-order mode: the best tanker the budget covers.
  ASSERT_NE(offense.PickTanker(2, 5), nullptr);
  EXPECT_EQ(offense.PickTanker(2, 5)->ref_id(), 100);
  EXPECT_EQ(offense.PickTanker(2, 50)->ref_id(), 101);
  ASSERT_TRUE(offense.AnalyzeCustom());
  EXPECT_EQ(offense.PickTanker(2, 5), nullptr);
  EXPECT_EQ(offense.PickTanker(2, 50)->ref_id(), 101);
}

TEST_F(SquadTacticsTest, WithoutACapacityRatioAGraphsBudgetIsTheConfiguredBaseBelowTheRefillCap) {
  BattleAIConfig graph;
  graph.logic_list.resize(1);
  ai_->SetupBot(1, 1, graph);
  AIManager& config = ai_->ai_manager();
  config.mana_spend_for_attack_tier = {6.0f, 10.0f, 14.0f};
  config.mana_spend_for_attack_multiplier_tier = {1.0f, 1.2f, 1.5f};
  ASSERT_EQ(config.ai_mana_capacity_ratio, 0.0f);
  AICard(0, 100);  // 3 a goblin
  // Below the hall's refill cap (50 here): at the cap the whole mana goes.
  struct Case {
    double mana;
    size_t goblins;
  };
  for (Case c : {Case{40, 2}, Case{49, 2}, Case{50, 15}}) {
    SetMana(c.mana);
    Offense offense;
    offense.Init(ai_);
    offense.Aim(IntVector2(0, 100));
    for (uint32_t seed = 1; seed <= 8; ++seed) {
      SharedRandom::Seed(seed);
      Clear();
      offense.BuildOffenseSquard(*list_);
      // 6 mana below the cap: two goblins, whatever the plan.
      EXPECT_EQ(list_->size(), c.goblins) << c.mana << " mana, seed " << seed;
    }
  }
}

}  // namespace
}  // namespace ai_test
