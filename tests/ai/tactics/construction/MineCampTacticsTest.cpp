// Where and when the computer builds mines and camps, in both brain modes.
#include <set>
#include <tuple>

#include "ai/TacticFixture.h"
#include "ai/commands/AICommand.h"
#include "ai/tactics/construction/AITactic_BuildCamp.h"
#include "ai/tactics/construction/AITactic_BuildMine.h"
#include "ai/tactics/construction/AITactic_BuildMine_ForLogic.h"
#include "ai/tactics/construction/AITacticSearch.h"
#include "match/territory/DominationData.h"
#include "refdata/bots/RefBotBuildOrder.h"
#include "refdata/match/RefMatchMap.h"
#include "refdata/match/RefMatchMine.h"

namespace ai_test {
namespace {

// The map's mine positions for one test: (x, y, enhanced).
class MapMines {
 public:
  // Takes over the mine list of the running match's map. The rows are reference data, handed out
  // as const and shared with the code under test, so the cast edits in place exactly what the
  // tactics read.
  explicit MapMines(std::initializer_list<std::tuple<int32_t, int32_t, bool>> mines)
      : map_(const_cast<RefMatchMap*>(MatchManager::instance()->ref_map())), saved_(map_->mines) {
    map_->mines.clear();
    for (auto [x, y, enhanced] : mines) {
      auto mine = std::make_shared<RefMatchMine>();
      mine->x = x;
      mine->y = y;
      mine->type = enhanced ? 2 : 1;
      map_->mines.push_back(mine);
    }
  }
  ~MapMines() { map_->mines = saved_; }

 private:
  // Must stay declared before saved_: members are initialised in declaration order, and saved_
  // copies its list through this pointer.
  RefMatchMap* map_;
  std::vector<std::shared_ptr<const RefMatchMine>> saved_;
};

class Mine : public AITactic_BuildMine {
 public:
  using AITactic_BuildMine::checkNearByEnemy;
};

// Analyze follows the build order, so a test first calls DueStep or NoBuildOrder; AnalyzeCustom is
// the way in for a graph. Mines ends by taking new pictures, so buildings that the pictures must
// show are put on the field before it.
class MineCampTacticsTest : public TacticFixture {
 public:
  void SetUp() override {
    TacticFixture::SetUp();
    SetMana(50);
  }
  // The map's mines as the picture lists them; `buildable` cells take a mine.
  void Mines(std::initializer_list<std::tuple<int32_t, int32_t, bool>> mines, std::set<std::pair<int, int>> buildable) {
    // Needed because make_unique builds the new object before the assignment destroys the old one.
    // Without the reset the new object would save the previous test list as the original, and the
    // old destructor would then overwrite the new mines.
    map_.reset();  // the map's own list back first
    map_ = std::make_unique<MapMines>(mines);
    // The set is captured by copy, since the function outlives this call. It answers for every
    // cell, camps included, so an empty set means that nothing can be built anywhere.
    input_->is_free = [buildable](int32_t x, int32_t y) { return buildable.count({x, y}) != 0; };
    status_->ResetMinePositionList();
    NewPictures();
  }
  // The build order's step of that kind, due now, with that `param1`.
  void DueStep(int32_t kind, int32_t param1) {
    ai_->SetupBot(3, 1, BattleAIConfig{});
    engine::LogCapture quiet;
    while (ai_->current_build_order() != nullptr && ai_->current_build_order()->command != kind) {
      ai_->MoveToNextBuildOrder();
    }
    ASSERT_NE(ai_->current_build_order(), nullptr);
    step_ = ai_->current_build_order();
    // The step is edited in place, so its value is kept here for restoring. There is room for one
    // step only: a test that calls this again must restore first, or the edited value would be
    // saved as the original.
    saved_param1_ = step_->param1;
    step_->param1 = param1;
    FrameTime::frame = step_->frame_time;
  }
  void TearDown() override {
    // step_ is null when no step was edited or when the test has already restored it.
    if (step_ != nullptr) step_->param1 = saved_param1_;
    map_.reset();
    TacticFixture::TearDown();
  }
  // A unit of the neutral team, as Put makes the others.
  TestUnit* Neutral(Vector2 pos) {
    engine::GameObject* object = engine_->templates().Create("neutral" + std::to_string(ids_));
    auto* data = object->AddComponent<field_test::TestActorData>();
    data->_actor_class = "Character";
    data->ref = Row(5960 + ids_, 2, 20);
    object->AddComponent<TestUnit>();
    return static_cast<TestUnit*>(field_->SpawnActor(data, nullptr, pos, IntVector2(), 2, ++ids_));
  }
  void NoBuildOrder() {
    // Walks past the last step until the index is -1. With no step left to serve, Analyze has to
    // rate the situation itself.
    engine::LogCapture quiet;
    while (ai_->current_build_order_index() != -1) ai_->MoveToNextBuildOrder();
  }

  std::unique_ptr<MapMines> map_;
  RefBotBuildOrder* step_ = nullptr;
  int32_t saved_param1_ = 0;
};

TEST_F(MineCampTacticsTest, TheMineGoesFurthestTowardsTheComputerButNeverOnTheFirstRow) {
  NoBuildOrder();
  Mine mine;
  mine.Init(ai_);
  struct Case {
    std::set<std::pair<int, int>> buildable;
    bool valid, camp;
    IntVector2 target;
  };
  // The third case shows that a buildable position beats a further one: y 30 is nearer the
  // computer, but only y 25 takes a mine, so the mine goes there and no camp is needed.
  for (const Case& c : {Case{{{5, 0}}, false, true, IntVector2(7, 30)},  // y = 0: not a choice; a camp for y 30
                        Case{{{5, 0}, {7, 30}}, true, false, IntVector2(7, 30)},
                        Case{{{5, 0}, {6, 25}}, true, false, IntVector2(6, 25)}}) {
    Mines({{5, 0, false}, {6, 25, false}, {7, 30, false}}, c.buildable);
    mine.Analyze();
    // The wish stays above zero even without a valid position, because a camp can still open up
    // the target.
    EXPECT_NE(mine.desirity(), 0);
    EXPECT_EQ(mine.has_valid_mine_position(), c.valid);
    EXPECT_EQ(mine.need_camp(), c.camp);
    EXPECT_EQ(mine.target_mine_position(), c.target);
  }
}

TEST_F(MineCampTacticsTest, TheMineStepsParamChoosesEnhancedOrAllPositions) {
  // Both positions are buildable, so the parameter alone decides. With 1 only the enhanced (9, 25)
  // is eligible; with 0 all are, and (7, 30) wins by its higher y.
  for (auto [param1, target] : {std::pair{1, IntVector2(9, 25)}, std::pair{0, IntVector2(7, 30)}}) {
    DueStep(AIConst::BotBuildOrderType_BuildMine, param1);
    Mines({{7, 30, false}, {9, 25, true}}, {{7, 30}, {9, 25}});
    Mine mine;
    mine.Init(ai_);
    mine.Analyze();
    EXPECT_TRUE(mine.is_high()) << param1;
    EXPECT_EQ(mine.target_mine_position(), target) << param1;
    AICommand* command = mine.MakeCommand();
    ASSERT_NE(command, nullptr);
    EXPECT_EQ(command->build_order(), step_);
    EXPECT_NE(ai_->current_build_order(), step_);  // the order moved on
    // Restored inside the loop, because the next DueStep may stop at this same step and would
    // otherwise save the edited value.
    step_->param1 = saved_param1_;
    step_ = nullptr;
  }
}

TEST_F(MineCampTacticsTest, ABuildableEnhancedPositionCountsTwiceForAnImmediateBuild) {
  Mines({{7, 30, false}, {9, 25, true}, {11, 20, false}}, {{7, 30}, {9, 25}});
  Mine mine;
  mine.Init(ai_);
  // The result is a weighted sum, not a number of positions: (7, 30) gives 1, the enhanced (9, 25)
  // gives 2, and the unbuildable (11, 20) gives 0.
  EXPECT_EQ(mine.GetImmediatelyBuildMineCount(), 3);
  // Counted once more as an enhanced position; the unbuildable one is out
  // of the reach of a camp of the computer's (it has no hall here).
  EXPECT_EQ(mine.GetOptimumBuildMineCount(), 3);
}

TEST_F(MineCampTacticsTest, AnArmedEnemyNearTheTargetHoldsTheMineBack) {
  NoBuildOrder();
  Mines({{7, 30, false}}, {{7, 30}});
  Vector2 at = ai_->domination()->MakeCellPos(IntVector2(7, 30));
  TestUnit* enemy = Put(Row(5950, 2, 20), at + Vector2(IntFloat(14), IntFloat::zero), PlayerCard(0, 100));
  enemy->set_attack_power(IntFloat::zero);
  Mine mine;
  mine.Init(ai_);
  mine.Analyze();  // unarmed: no threat
  EXPECT_NE(mine.desirity(), 0);
  enemy->set_attack_power(IntFloat(3));
  NewPictures();
  mine.Analyze();
  EXPECT_EQ(mine.desirity(), 0);
  // Counted from frame 100: a mine held back by an enemy is not looked at again for 40 frames.
  EXPECT_EQ(mine.cool_down_frame(), 100 + 40);
}

// The look counts armed opponents and neutrals whose centre lies within 15
// cells of the actors' grid from the cell, never the computer's own units or
// the dead.
TEST_F(MineCampTacticsTest, TheArmedEnemyLookTakesOpponentsAndNeutralsWithinFifteen) {
  const IntVector2 cell(7, 30);
  const Vector2 at = ai_->domination()->MakeCellPos(cell);
  enum class Side { Player, Computer, Neutral };
  struct Case {
    const char* name;
    Side side;
    int offset;
    bool dead, armed;
  };
  for (const Case& c : {Case{"player at 14", Side::Player, 14, false, true},
                        Case{"player at 16", Side::Player, 16, false, false},
                        Case{"computer's own at 14", Side::Computer, 14, false, false},
                        Case{"neutral at 14", Side::Neutral, 14, false, true},
                        Case{"dead player at 14", Side::Player, 14, true, false}}) {
    // The offset is scaled by the grid size because the reach is measured in grid cells. 14 and 16
    // lie on either side of the limit of 15.
    const Vector2 pos = at + Vector2(IntFloat::zero, IntFloat(c.offset) * BaseActor::_grid_size.y);
    TestUnit* unit = c.side == Side::Neutral ? Neutral(pos)
                                             : Put(Row(5960 + ids_, 2, 20), pos,
                                                   c.side == Side::Computer ? AICard(0, 100) : nullptr);
    unit->set_attack_power(IntFloat(3));
    if (c.dead) unit->kill();
    // No new pictures are taken before this call, so the look has to work from the actors as they
    // stand on the field.
    EXPECT_EQ(AITacticSearch::ArmedEnemyNear(*ai_, cell), c.armed) << c.name;
    // Without the removal, the player's unit from the first case would still stand at 14 and turn
    // the later false cases true.
    field_->RemoveActorNow(unit);
  }
}

TEST_F(MineCampTacticsTest, TheCampStepsParamAndTheFirstCampsFixedCell) {
  // A graph's camp without any building of the computer's: the fixed cell.
  AITactic_BuildCamp graph_camp;
  graph_camp.Init(ai_);
  Mines({{7, 30, false}}, {});
  ASSERT_TRUE(graph_camp.AnalyzeCustom());
  EXPECT_EQ(graph_camp.target_position(), IntVector2(3, 38));
  struct Case {
    int32_t param1;
    bool own_mine;
    IntVector2 target;
  };
  // The order matters: the mine added in the second case is never removed, so own_mine false means
  // "add none" and only the first case runs without one. Parameter 3 yields no target, yet the due
  // step still rates high.
  for (Case c : {Case{1, false, IntVector2(3, 38)}, Case{1, true, IntVector2(7, 30)}, Case{2, false, IntVector2(9, 25)},
                 Case{3, false, IntVector2()}}) {
    DueStep(AIConst::BotBuildOrderType_BuildCamp, c.param1);
    // Placed before Mines, whose new pictures then include it.
    if (c.own_mine) MineAt(Centre(0, 3));
    Mines({{7, 30, false}, {9, 25, true}}, {});
    AITactic_BuildCamp camp;
    camp.Init(ai_);
    camp.Analyze();
    EXPECT_TRUE(camp.is_high()) << c.param1;
    EXPECT_EQ(camp.target_position(), c.target) << c.param1;
    step_->param1 = saved_param1_;
    step_ = nullptr;
  }
}

TEST_F(MineCampTacticsTest, PopulationRoomOfOneCampIsLowBelowItHigh) {
  NoBuildOrder();
  Mines({{7, 30, false}}, {});
  AITactic_BuildCamp camp;
  camp.Init(ai_);
  IntFloat cap = ai_->card_deck()->population_max();
  // Room is the cap minus the population. 5 still rates low and 4 rates high, while at 10 there is
  // no wish for a camp.
  for (auto [room, desirity] : {std::pair{10, 0}, std::pair{6, 1}, std::pair{5, 1}, std::pair{4, 2}}) {
    ai_->card_deck()->set_population(cap - IntFloat(room));
    NewPictures();
    camp.Analyze();
    EXPECT_EQ(camp.desirity(), desirity) << room;
  }
}

class ByPriority : public MineCampTacticsTest {
 public:
  void SetUp() override {
    MineCampTacticsTest::SetUp();
    // The sample camp spawns nothing around it: give it a reach of 4 cells.
    camp_row_ = std::make_unique<RowEdit>(5);
    (*camp_row_)->unit_spawn_range = IntFloat(4);
    // The hall's grid cell (20, 44) is the point from which the tests below measure camp steps. It
    // is registered before Init, as is the edited camp row.
    hall_ = Put<TestBuilding>(Row(5960, 1), Centre(2, 3), AICardForBuilding(), IntVector2(20, 44));
    ai_->set_town_hall_actor(hall_);
    tactic_.Init(ai_);
  }
  std::unique_ptr<RowEdit> camp_row_;
  TestBuilding* hall_ = nullptr;
  AITactic_BuildMine_ForLogic tactic_;
};

TEST_F(ByPriority, OnlyTheComputersHalfFromRow22Counts) {
  // The position in row 21 is both enhanced and buildable, so neither can be the reason it is left
  // out; its row is.
  Mines({{5, 21, true}, {7, 22, false}}, {{5, 21}, {7, 22}});
  ASSERT_TRUE(tactic_.AnalyzeCustom());
  ASSERT_EQ(tactic_.list_cur_empty_mine().size(), 1u);
  EXPECT_EQ(tactic_.target_mine_position(), IntVector2(7, 22));
  EXPECT_TRUE(tactic_.is_high());
}

TEST_F(ByPriority, AnEnhancedPositionNeedsOneCampStepLess) {
  float s = tactic_.unit_spawn_range();
  ASSERT_EQ(s, 8.0f);
  // From the hall at (20, 44): one step for the normal position, two for
  // the enhanced one; both priority 1, so either may be chosen.
  int32_t one = static_cast<int32_t>(s) - 1, two = static_cast<int32_t>(s) + 2;
  // With s = 8, one is 7 and two is 10, giving (20, 37) and (10, 44). A distance of 7 fits in one
  // reach of 8, while 10 takes a second; the enhanced position's discount brings its 2 down to 1.
  IntVector2 normal(20, 44 - one), enhanced(20 - two, 44);
  Mines({{normal.x, normal.y, false}, {enhanced.x, enhanced.y, true}}, {});
  std::set<std::pair<int, int>> chosen;
  // Fixed seeds make the random choice between equal priorities repeatable, and over thirty of
  // them both positions have to turn up.
  for (uint32_t seed = 1; seed <= 30; ++seed) {
    SharedRandom::Seed(seed);
    ASSERT_TRUE(tactic_.AnalyzeCustom());
    for (const auto& info : tactic_.list_cur_empty_mine()) EXPECT_EQ(info.priority, 1);
    chosen.insert({tactic_.target_mine_position().x, tactic_.target_mine_position().y});
  }
  EXPECT_EQ(chosen.size(), 2u);
}

TEST_F(ByPriority, ACampForAnUnsafeTargetGoesHalfwayFromTheNearestCamp) {
  Put<TestBuilding>(Row(5, 1), Centre(0, 2), AICardForBuilding(), IntVector2(10, 30));
  Mines({{13, 37, false}}, {});  // nothing is buildable: not even a safe camp cell
  ASSERT_TRUE(tactic_.AnalyzeCustom());
  ASSERT_EQ(tactic_.list_cur_empty_mine().size(), 1u);
  // The camp is nearer to (13, 37) than the hall: squared distances are 9 + 49 = 58 against 49 +
  // 49 = 98.
  EXPECT_EQ(tactic_.list_cur_empty_mine()[0].pos_near_camp, IntVector2(10, 30));
  AICommand* command = tactic_.MakeCommand();
  ASSERT_NE(command, nullptr);
  EXPECT_EQ(command->command_type(), AIConst::CommandType_Build_Camp);
  // Halfway between (10, 30) and (13, 37) is (11.5, 33.5), and the fractions are dropped.
  EXPECT_EQ(command->param()->p_value, IntVector2(11, 33));
  // The mine follows once the camp stands.
  ASSERT_EQ(ai_->ai_reserve_tactics().size(), 1u);
  // The extra frame puts the mine's turn just past the camp's build time, counted from frame 100.
  EXPECT_EQ(ai_->ai_reserve_tactics()[0].process_frame, 100 + tactic_.camp_build_frame() + 1);
  ASSERT_TRUE(tactic_.reserved_target_mine().has_value());
  // The reservation keeps the mine's own position, not the camp cell that the command was sent to.
  EXPECT_EQ(tactic_.reserved_target_mine()->pos, IntVector2(13, 37));
}

}  // namespace
}  // namespace ai_test
