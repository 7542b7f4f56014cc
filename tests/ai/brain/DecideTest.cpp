// How the brain picks commands: the build-order priority with its defense
// and spare-mana rules, the slot rules of the command step, and the graph
// mode's queue, reserve and delay lists.
#include "ai/AIFixture.h"
#include "ai/commands/AICommand_Return.h"
#include "ai/commands/AICommand_Unlock_Unit.h"
#include "ai/graph/AINodeLogic.h"
#include "ai/tactics/construction/AITactic_BuildCamp.h"
#include "ai/tactics/construction/AITactic_BuildMine.h"
#include "ai/tactics/fight/AITactic_Defense.h"
#include "ai/tactics/AITactic_Delay.h"
#include "engine/log/Log.h"
#include "match/cards/MatchCard_Hero.h"

namespace ai_test {
namespace {

// A command that runs until told to finish.
class TestCommand : public AICommand {
 public:
  explicit TestCommand(int32_t type) : type_(type) {}
  int32_t command_type() const override { return type_; }
  bool doStep() override {
    ++steps;
    return done;
  }
  int32_t type_;
  bool done = false;
  int steps = 0;
};

// A mine tactic whose position answers the test sets.
class TestMineTactic : public AITactic_BuildMine {
 public:
  void Set(bool valid, bool camp, IntVector2 pos) {
    _has_valid_mine_position = valid;
    _need_camp = camp;
    _target_mine_position = pos;
  }
  // The flags stand as the test set them, whatever the analysis.
  void Reset() override { AITactic::Reset(); }
};

class DecideTest : public AIFixture {
 public:
  void SetUp() override {
    AIFixture::SetUp();
    StartAI();
    // Every tactic of the priority list is scripted (and none by default).
    for (int t = 0; t < MatchBrain_AI::Count; ++t) {
      auto type = static_cast<MatchBrain_AI::AITacticType>(t);
      if (type == MatchBrain_AI::AITacticBuildMine) {
        Script<TestMineTactic>(type);
      } else if (type == MatchBrain_AI::AITacticBuildCamp) {
        Script<AITactic_BuildCamp>(type);
      } else {
        Script<AITactic>(type);
      }
    }
    SetMana(50);
  }
  template <class T = AITactic>
  ScriptedTactic<T>* T_(MatchBrain_AI::AITacticType type) {
    return static_cast<ScriptedTactic<T>*>(ai_->tactic(type));
  }
  // Fills slot 0 through the offense.
  void Occupy(AICommand* c) {
    T_(MatchBrain_AI::AITacticOffense)->next = AIConst::Desirity_High;
    T_(MatchBrain_AI::AITacticOffense)->command = c;
    ai_->DecideCommand();
    ASSERT_EQ(ai_->cur_arr_ai_command()[0], c);
    T_(MatchBrain_AI::AITacticOffense)->next = 0;
  }
  TestCommand multi{AIConst::CommandType_Spawn_Unit_Multi};
  TestCommand spawn{AIConst::CommandType_Spawn_Unit};
  TestCommand other{AIConst::CommandType_Build_Camp};
};

TEST_F(DecideTest, DefenseReplacesAnyCommandButARunningMultiSpawn) {
  auto* defense = T_(MatchBrain_AI::AITacticDefense);
  defense->command = &other;
  struct Case {
    AICommand* running;
    AICommand* expected;
    int made;
  };
  for (Case c : {Case{&multi, &multi, 0}, Case{&spawn, &other, 1}}) {
    Occupy(c.running);
    defense->made = 0;
    defense->next = AIConst::Desirity_High;
    ai_->DecideCommand();
    EXPECT_EQ(ai_->cur_arr_ai_command()[0], c.expected);
    EXPECT_EQ(defense->made, c.made);
    defense->next = 0;
    ai_->DecideCommand();  // nothing high: the running command keeps the slot
    EXPECT_EQ(ai_->cur_arr_ai_command()[0], c.expected);
    T_(MatchBrain_AI::AITacticOffense)->command = nullptr;
    other.done = multi.done = spawn.done = true;
    ai_->ProcessAICommand();
    other.done = multi.done = spawn.done = false;
  }
}

TEST_F(DecideTest, SpareManaOpensOnlyAboveOneHundred) {
  auto* defense = T_(MatchBrain_AI::AITacticDefense);
  defense->next = AIConst::Desirity_Low;
  defense->command = &other;
  for (double mana : {100.0, 100.0001}) {
    SetMana(mana);
    ai_->DecideCommand();
    EXPECT_EQ(ai_->cur_arr_ai_command()[0], mana > 100.0 ? &other : nullptr) << mana;
  }
}

TEST_F(DecideTest, AHighTacticWithoutCommandLetsTheNextOneTry) {
  auto* scout = T_(MatchBrain_AI::AITacticScout);
  auto* skill = T_(MatchBrain_AI::AITacticHeroActiveSkill);
  auto* offense = T_(MatchBrain_AI::AITacticOffense);
  scout->next = skill->next = offense->next = AIConst::Desirity_High;
  skill->command = &spawn;
  offense->command = &other;
  ai_->DecideCommand();
  EXPECT_EQ(ai_->cur_arr_ai_command()[0], &spawn);
  EXPECT_EQ(scout->made, 1);
  EXPECT_EQ(offense->made, 0);
}

TEST_F(DecideTest, AMinePositionThatNeedsACampAsksTheCampTactic) {
  auto* mine = T_<TestMineTactic>(MatchBrain_AI::AITacticBuildMine);
  auto* camp = T_<AITactic_BuildCamp>(MatchBrain_AI::AITacticBuildCamp);
  mine->next = AIConst::Desirity_High;
  mine->Set(false, true, IntVector2(3, 35));
  camp->command = &other;
  FrameTime::frame = 40;
  ai_->DecideCommand();
  EXPECT_EQ(ai_->cur_arr_ai_command()[0], &other);
  EXPECT_EQ(camp->target_position(), IntVector2(3, 35));
  EXPECT_EQ(mine->cool_down_frame(), 50);
}

TEST_F(DecideTest, ReturnAndUnlockLeaveTheirSlotsWhenTheyCannotAct) {
  // A return the mana cannot pay for is tried once.
  auto* ret = ai_->command<AICommand_Return>(AIConst::CommandType_Return);
  input_->return_cost = 1000;
  Occupy(ret);
  ai_->ProcessAICommand();
  EXPECT_EQ(ai_->cur_arr_ai_command()[0], nullptr);
  // An unlock of a card the deck holds (the hero) waits, and the brain
  // frees it at once.
  auto* unlock = ai_->command<AICommand_Unlock_Unit>(AIConst::CommandType_Unlock_Unit);
  unlock->SetParam(AICommand_Param::Create(ai_->card_deck()->hero()->ref_id()));
  Occupy(unlock);
  {
    engine::LogCapture quiet;
    ai_->ProcessAICommand();
  }
  EXPECT_EQ(ai_->cur_arr_ai_command()[0], nullptr);
  EXPECT_TRUE(input_->requests.empty());
  // Any other waiting command stays.
  Occupy(&spawn);
  ai_->ProcessAICommand();
  EXPECT_EQ(ai_->cur_arr_ai_command()[0], &spawn);
}

class GraphSlotsTest : public DecideTest {
 public:
  void SetUp() override {
    DecideTest::SetUp();
    BattleAIConfig config;
    config.logic_list.push_back({"graph", 1, {}});
    engine::LogCapture quiet;
    ai_->SetupBot(1, 0, config);
  }
  ScriptedTactic<AITactic>* Tactic() {
    tactics.push_back(std::make_unique<ScriptedTactic<AITactic>>());
    tactics.back()->Init(ai_);
    return tactics.back().get();
  }
  std::vector<std::unique_ptr<ScriptedTactic<AITactic>>> tactics;
  AINodeLogic graph;
};

TEST_F(GraphSlotsTest, ReserveEntriesDueTogetherEnterInTwoSteps) {
  auto* a = Tactic();
  auto* b = Tactic();
  FrameTime::frame = 10;
  ai_->ai_reserve_tactics().push_back({9, a, &graph});
  ai_->ai_reserve_tactics().push_back({9, b, &graph});
  ai_->ai_reserve_tactics().push_back({10, Tactic(), &graph});  // due only after frame 10
  ai_->ProcessDecide_AIData();
  EXPECT_EQ(ai_->cur_arr_ai_tactic()[0], a);
  EXPECT_EQ(a->logic_owner(), &graph);
  EXPECT_EQ(ai_->ai_reserve_tactics().size(), 2u);
  ai_->ProcessDecide_AIData();
  EXPECT_EQ(ai_->cur_arr_ai_tactic()[1], b);
  ai_->ProcessDecide_AIData();
  EXPECT_EQ(ai_->ai_reserve_tactics().size(), 1u);
}

TEST_F(GraphSlotsTest, DelaysThatEndTogetherEndInTwoSteps) {
  // Both pauses are over: the list gives up one per step.
  auto d1 = std::make_unique<AITactic_Delay>();
  auto d2 = std::make_unique<AITactic_Delay>();
  AINodeLogic g1, g2;
  for (auto [d, g] : {std::pair{d1.get(), &g1}, std::pair{d2.get(), &g2}}) {
    d->Init(ai_);
    d->set_logic_owner(g);
    g->set_delay_frame(ai_->frame() - 1);
  }
  ai_->ai_delay_tactics().push_back(d1.get());
  ai_->ai_delay_tactics().push_back(d2.get());
  ai_->ProcessDecide_AIData();
  ASSERT_EQ(ai_->ai_delay_tactics().size(), 1u);
  EXPECT_EQ(ai_->ai_delay_tactics()[0], d2.get());
  ai_->ProcessDecide_AIData();
  EXPECT_TRUE(ai_->ai_delay_tactics().empty());
}

TEST_F(GraphSlotsTest, ATacticThatGivesUpInSlotZeroEndsTheStep) {
  auto* quitter = Tactic();
  auto* second = Tactic();
  quitter->keep = false;
  quitter->set_logic_owner(&graph);
  ai_->ai_queue() = {quitter, second};
  ai_->ProcessDecide_AIData();
  EXPECT_EQ(graph.completed_processes(), 1);
  EXPECT_EQ(ai_->cur_arr_ai_tactic()[0], nullptr);
  EXPECT_EQ(second->custom_calls, 0);
  ASSERT_EQ(ai_->ai_queue().size(), 1u);
  // Next step the second moves into slot 0, stays until ready, then makes
  // its command into command slot 0 and completes its graph's process.
  second->set_logic_owner(&graph);
  ai_->ProcessDecide_AIData();
  EXPECT_EQ(ai_->cur_arr_ai_tactic()[0], second);
  EXPECT_EQ(ai_->cur_arr_ai_command()[0], nullptr);
  second->next = AIConst::Desirity_High;
  second->command = &spawn;
  ai_->ProcessDecide_AIData();
  EXPECT_EQ(ai_->cur_arr_ai_tactic()[0], nullptr);
  EXPECT_EQ(ai_->cur_arr_ai_command()[0], &spawn);
  EXPECT_EQ(graph.completed_processes(), 2);
}

TEST_F(GraphSlotsTest, GraphWorkGivesUpTheBuildOrderAndTheHeroSkillIsQueuedOnce) {
  auto* skill = T_(MatchBrain_AI::AITacticHeroActiveSkill);
  skill->next = AIConst::Desirity_High;
  ai_->ProcessAI();
  ASSERT_EQ(ai_->ai_queue().size(), 1u);
  EXPECT_EQ(ai_->apply_mask(), 1u);
  EXPECT_EQ(ai_->current_build_order_index(), 0);  // no graph work yet
  ai_->ProcessAI();                                // the queued skill goes to slot 0, is high, makes none
  EXPECT_EQ(ai_->current_build_order_index(), -1);
  EXPECT_EQ(skill->made, 1);
  // Its bit was given back, so the same step analysed and queued it again.
  EXPECT_EQ(ai_->apply_mask(), 1u);
  EXPECT_EQ(ai_->ai_queue().size(), 1u);
}

}  // namespace
}  // namespace ai_test
