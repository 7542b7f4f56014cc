// The graph walk on a real brain with draws the test chooses: probability
// and condition nodes, process nodes and the brain's hand-back, replays and
// drops, shared and fresh tactic instances, and a few match readings.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <limits>

#include "ai/AIFixture.h"
#include "ai/graph/AIDataLoader.h"
#include "ai/graph/AIManager.h"
#include "ai/graph/AINodeLogic.h"
#include "ai/graph/GraphBuilder.h"
#include "ai/tactics/AITactic_Delay.h"
#include "ai/tactics/spells/AITactic_UseSpell.h"
#include "match/cards/MatchCard_Spell.h"
#include "engine/log/Log.h"
#include "foundation/FrameTime.h"

namespace ai_test {
namespace {

using graph_test::GraphBuilder;
using AIConst::ProcessType;

class TestGraph : public AINodeLogic {
 public:
  float Draw() override { return draw; }
  float draw = 0.0f;
};

class InterpreterTest : public AIFixture {
 public:
  void SetUp() override {
    AIFixture::SetUp();
    StartAI();
    BattleAIConfig config;
    config.logic_list.push_back({"graph", 1, {}});
    engine::LogCapture quiet;
    ai_->SetupBot(1, 0, config);
    FrameTime::frame = 100;
  }
  // Loads the graph into the brain's manager.
  TestGraph& Load(GraphBuilder& g) {
    auto graph = std::make_unique<TestGraph>();
    graph->Bind("test", ai_);
    graph->_LoadAIData(g.data());
    TestGraph& ref = *graph;
    ai_->ai_manager().AddNodeLogic(std::move(graph));
    return ref;
  }
  // A node the graph stays on: a condition that holds (0 = 0) and leads
  // back to itself.
  static int32_t Hold(GraphBuilder& g) {
    int32_t c = g.Node(AINode::Select_By_Condition);
    g.Link(c, c, "YES");
    g.Link(c, g.End());
    return c;
  }
  static int32_t At(const AINodeLogic& g) { return g.current_node() != nullptr ? g.current_node()->node.id : -1; }
  AIManager& manager() { return ai_->ai_manager(); }
};

TEST_F(InterpreterTest, AProbabilityNodeTakesWeightsOffItsDrawInSuccessorOrder) {
  struct Case {
    std::string w1, w2;
    float draw;
    int32_t expected;  // 0 stays, 1 or 2 the successor
  };
  const Case cases[] = {{"0.5", "0.5", 0.0f, 1}, {"0.5", "0.5", 1.0f, 2}, {"0.5", "0.5", 0.5f, 1},
                        {"0.2", "0.2", 0.9f, 0}, {"0", "1", 0.0f, 1},     {"x", "1", 0.5f, 2}};
  for (const Case& c : cases) {
    GraphBuilder g;
    int32_t s = g.Start(), p = g.Node(AINode::Select_By_Prob), a = Hold(g), b = Hold(g);
    g.Link(s, p);
    g.Link(p, a, c.w1);
    g.Link(p, b, c.w2);
    engine::LogCapture log;
    TestGraph& graph = Load(g);
    graph.draw = c.draw;
    graph.ProcessCurNode();  // onto the probability node
    graph.ProcessCurNode();
    graph.ProcessCurNode();  // a node that stays draws again: one error line
    int32_t expected = c.expected == 0 ? p : c.expected == 1 ? a : b;
    EXPECT_EQ(At(graph), expected) << c.w1 << " " << c.draw;
    EXPECT_EQ(graph.FindNode(p)->node.result_node(), c.expected == 0 ? 0 : expected);
    EXPECT_EQ(log.texts(engine::LogLevel::kError).size() - (c.w1 == "x" ? 1u : 0u), c.expected == 0 ? 1u : 0u);
    manager().RemoveAllAIdata();
  }
}

TEST_F(InterpreterTest, ConditionsCompareAsStoredAndANodeChoosingItselfWaits) {
  // L = 1, R = 2: symbols 2 to 5 read from R to L.
  const std::pair<int32_t, bool> symbols[] = {{0, false}, {1, true},  {2, false}, {3, false},
                                              {4, true},  {5, true},  {6, false}};
  for (auto [symbol, holds] : symbols) {
    GraphBuilder g;
    int32_t s = g.Start();
    int32_t c = g.Condition(2, "1", symbol, 2, "2");
    int32_t yes = Hold(g);
    g.Link(s, c);
    g.Link(c, c);  // NO: back to itself
    g.Link(c, yes, "YES");
    TestGraph& graph = Load(g);
    graph.ProcessCurNode();
    graph.ProcessCurNode();
    EXPECT_EQ(At(graph), holds ? yes : c) << symbol;
    manager().RemoveAllAIdata();
  }
  // An AIState condition compares with the number in its right type field,
  // whatever the right inputs say; a missing NodeResult node reads 0.
  GraphBuilder g;
  int32_t s = g.Start();
  int32_t c = g.Condition(4, "9", 0, 6, "3");
  g.node(c)._selected_con_state_value_right = 5;
  int32_t c2 = g.Condition(1, "4242", 0, 2, "0");
  int32_t e = Hold(g);
  g.Link(s, c);
  g.Link(c, c2, "YES");
  g.Link(c, c);
  g.Link(c2, e, "YES");
  g.Link(c2, c2);
  TestGraph& graph = Load(g);
  graph.ProcessCurNode();
  graph.ProcessCurNode();
  EXPECT_EQ(At(graph), c);  // state Normal (0) is not Offense (6)
  ai_->set_ai_state(AIConst::AIState::Offense);
  graph.ProcessCurNode();
  graph.ProcessCurNode();
  EXPECT_EQ(At(graph), e);
}

TEST_F(InterpreterTest, ProcessesThatCompleteAtOnceStillLeaveOnlyInALaterFrame) {
  GraphBuilder g;
  int32_t s = g.Start();
  int32_t state = g.Process(ProcessType::ChangeAIState);
  g.node(state)._selected_ai_state = static_cast<int32_t>(AIConst::AIState::Defense);
  int32_t stop = g.Process(ProcessType::Select_Process);
  g.Link(s, state);
  g.Link(state, stop);
  g.Link(stop, g.End());
  TestGraph& graph = Load(g);
  graph.ProcessCurNode();
  graph.ProcessCurNode();
  EXPECT_EQ(ai_->ai_state(), AIConst::AIState::Defense);
  EXPECT_FALSE(graph.process_ing());
  graph.ProcessCurNode();
  EXPECT_EQ(At(graph), state);
  ++FrameTime::frame;
  graph.ProcessCurNode();
  EXPECT_EQ(At(graph), stop);
  ++FrameTime::frame;
  for (int i = 0; i < 3; ++i) graph.ProcessCurNode();  // Select_Process stays busy for good
  EXPECT_EQ(At(graph), stop);
  EXPECT_TRUE(graph.process_ing());
}

TEST_F(InterpreterTest, AZeroDelayLastsUntilTheNextFrame) {
  GraphBuilder g;
  int32_t s = g.Start();
  int32_t delay = g.Process(ProcessType::DelayFrame, "0");
  g.Link(s, delay);
  g.Link(delay, Hold(g));
  TestGraph graph;  // stepped by the test alone
  graph.Bind("delay", ai_);
  graph._LoadAIData(g.data());
  m().setMatchReady();
  while (m().frame() < 100) Tick();
  graph.ProcessCurNode();
  graph.ProcessCurNode();
  ASSERT_EQ(ai_->ai_delay_tactics().size(), 1u);
  EXPECT_EQ(graph.delay_frame(), 100);
  ai_->ProcessDecide_AIData();
  EXPECT_TRUE(graph.process_ing());
  Tick();  // frame 101: the brain's step ends the pause
  EXPECT_FALSE(graph.process_ing());
  EXPECT_TRUE(ai_->ai_delay_tactics().empty());
  graph.ProcessCurNode();
  EXPECT_NE(At(graph), delay);
}

TEST_F(InterpreterTest, AGraphWithAReplayTimeStartsAgainAndOneWithoutIsDropped) {
  for (const char* replay : {"1", "0", ""}) {
    GraphBuilder g;
    int32_t s = g.Start(replay);
    if (std::string(replay).empty()) g.node(s)._process_input = "0";
    int32_t c = g.Node(AINode::Select_By_Condition);  // 0 = 0: YES
    int32_t e = g.End();
    g.Link(s, c);
    g.Link(c, e, "YES");
    g.Link(c, s);
    TestGraph& graph = Load(g);
    for (int i = 0; i < 3; ++i) graph.ProcessCurNode();
    if (std::string(replay) != "1") {
      EXPECT_TRUE(manager().logic_list().empty()) << replay;
      continue;
    }
    EXPECT_EQ(At(graph), s);
    EXPECT_TRUE(graph.process_ing());
    FrameTime::frame += 10;  // 1 s: 10 frames; waiting until past them
    graph.ProcessCurNode();
    EXPECT_TRUE(graph.process_ing());
    ++FrameTime::frame;
    graph.ProcessCurNode();
    EXPECT_FALSE(graph.process_ing());
    EXPECT_EQ(At(graph), s);  // moves on only in the next step
    graph.ProcessCurNode();
    EXPECT_EQ(At(graph), c);
    manager().RemoveAllAIdata();
  }
}

TEST_F(InterpreterTest, AnEndlessReplayOrDelayWaitsForeverWithoutOverflowing) {
  GraphBuilder g;
  int32_t s = g.Start("1e30");
  int32_t delay = g.Process(ProcessType::DelayFrame, "3e9");
  g.Link(s, delay);
  g.Link(delay, g.End());
  TestGraph& graph = Load(g);
  graph.ProcessCurNode();
  graph.ProcessCurNode();
  EXPECT_EQ(graph.delay_frame(), std::numeric_limits<int32_t>::max());
  graph.CompleteCurProcess();
  ++FrameTime::frame;
  graph.ProcessCurNode();  // End: back to Start, waiting to the last frame
  graph.ProcessCurNode();
  EXPECT_EQ(At(graph), s);
  EXPECT_TRUE(graph.process_ing());
}

TEST_F(InterpreterTest, TwoGraphsWantingOneKindQueueTheSharedAndAFreshInstance) {
  GraphBuilder g;
  int32_t s = g.Start();
  int32_t seer = g.Process(ProcessType::UserSepllSeer);
  g.Link(s, seer);
  g.Link(seer, g.End());
  TestGraph& a = Load(g);
  TestGraph& b = Load(g);
  for (TestGraph* graph : {&a, &b}) {
    graph->ProcessCurNode();
    graph->ProcessCurNode();
  }
  ASSERT_EQ(ai_->ai_queue().size(), 2u);
  AITactic* shared = ai_->tactic(MatchBrain_AI::AITacticUseSpell);
  EXPECT_EQ(ai_->ai_queue()[0], shared);
  EXPECT_NE(ai_->ai_queue()[1], shared);
  EXPECT_EQ(ai_->ai_queue()[0]->logic_owner(), &a);
  EXPECT_EQ(ai_->ai_queue()[1]->logic_owner(), &b);
  // Both reserve the Seer spell, the fresh one too (the deck holds it).
  for (AITactic* t : ai_->ai_queue()) {
    auto* spell = static_cast<AITactic_UseSpell*>(t);
    ASSERT_NE(spell->reserved_spell(), nullptr);
    EXPECT_EQ(spell->reserved_spell()->ref_id(), Const::ActorID_Spell_Seer);
  }
}

TEST_F(InterpreterTest, SurrenderDropsEveryGraphAndSurrenders) {
  GraphBuilder g;
  int32_t s = g.Start();
  int32_t give_up = g.Process(ProcessType::Surrender);
  g.Link(s, give_up);
  g.Link(give_up, g.End());
  GraphBuilder idle;
  int32_t idle_stop = idle.Process(ProcessType::Select_Process);
  idle.Link(idle.Start(), idle_stop);
  idle.Link(idle_stop, idle.End());
  TestGraph& graph = Load(g);
  Load(idle);
  manager().ProcessAINode();
  manager().ProcessAINode();
  EXPECT_TRUE(manager().logic_list().empty());
  EXPECT_EQ(graph.current_node(), nullptr);
  EXPECT_TRUE(ai_->send_surrender());
}

TEST_F(InterpreterTest, AGraphThatDropsItselfLetsTheNextOneWaitAPass) {
  GraphBuilder once;
  once.Link(once.Start(), once.End());
  GraphBuilder next;
  int32_t s = next.Start();
  int32_t held = Hold(next);
  next.Link(s, held);
  Load(once);
  TestGraph& second = Load(next);
  manager().ProcessAINode();  // the first reaches its End and drops itself
  EXPECT_EQ(manager().logic_list().size(), 1u);
  EXPECT_EQ(At(second), s);  // moved up into the dropped one's place: no step in that pass
  manager().ProcessAINode();
  EXPECT_EQ(At(second), held);
}

TEST_F(InterpreterTest, ReadingsWithoutTheirCardsAndTheUsersReturnCoolDown) {
  TestGraph graph;
  graph.Bind("readings", ai_);
  EXPECT_EQ(graph.GetGameStateValue(static_cast<int32_t>(AIConst::GameStateValue::User_CoolTime_Return)), 0.0f);
  // The deck holds the Seer, ready, and no other spell.
  EXPECT_EQ(graph.GetGameStateValue(static_cast<int32_t>(AIConst::GameStateValue::AI_CoolTime_Spell_Seer)), 0.0f);
  EXPECT_EQ(graph.GetGameStateValue(static_cast<int32_t>(AIConst::GameStateValue::AI_CoolTime_Spell)), 10.0f);
  EXPECT_EQ(graph.GetGameStateValue(static_cast<int32_t>(AIConst::GameStateValue::AI_RemainCardSlot)), 6.0f);
  TestGraph alone;  // no brain: no deck, no cards
  EXPECT_EQ(alone.GetGameStateValue(static_cast<int32_t>(AIConst::GameStateValue::AI_CoolTime_Spell_Seer)), 10.0f);
  EXPECT_EQ(graph.GetGameStateValue(56), 0.0f);  // the configuration names goal 0
  EXPECT_EQ(graph.GetGameStateValue(62), 0.0f);
  EXPECT_EQ(graph.GetGameStateValue(-1), 0.0f);
}

TEST_F(InterpreterTest, ChangeConfigLoadsTheNamedConfigurationAndCompletes) {
  std::filesystem::path root = std::filesystem::temp_directory_path() / ("graph-config-" + std::to_string(::getpid()));
  std::filesystem::create_directories(root / "AI_Tool" / "Data" / "ConfigValue");
  for (auto [name, value] : {std::pair{"c0", "1"}, std::pair{"c1", "2"}, std::pair{"c2", "3"}}) {
    StorageConfigData d;
    d.AddData("ai.mana_capacity_ratio", value, "");
    ASSERT_TRUE(JSONSerializer::SaveConfigData(root / "AI_Tool" / "Data" / "ConfigValue" / (std::string(name) + ".json"), d));
  }
  GraphBuilder g;
  int32_t s = g.Start();
  int32_t change = g.Process(ProcessType::ChangeConfig, "2");
  int32_t missing = g.Process(ProcessType::ChangeConfig, "3");
  g.Link(s, change);
  g.Link(change, missing);
  g.Link(missing, g.End());
  ASSERT_TRUE(JSONSerializer::SaveStorageData(root / "AI_Tool" / "Data" / "g.json", g.data()));
  AIDataLoader loader;
  loader.data_path = root;
  loader.ai_data = {"g"};
  loader.ai_config = {"c0", "c1", "c2"};
  AIDataLoader::Install(&loader);
  ASSERT_TRUE(manager().LoadAILogicData(*ai_));
  EXPECT_EQ(manager().ai_mana_capacity_ratio, 2.0f);  // the loader starts with its second
  AINodeLogic& graph = *manager().logic_list()[0];
  graph.ProcessCurNode();
  graph.ProcessCurNode();
  EXPECT_EQ(manager().ai_mana_capacity_ratio, 3.0f);
  EXPECT_FALSE(graph.process_ing());
  ++FrameTime::frame;
  graph.ProcessCurNode();  // number 3 is past the loader's list: stays busy for good
  EXPECT_EQ(At(graph), missing);
  EXPECT_TRUE(graph.process_ing());
  EXPECT_EQ(manager().ai_mana_capacity_ratio, 3.0f);
  AIDataLoader::Install(nullptr);
  std::filesystem::remove_all(root);
}

}  // namespace
}  // namespace ai_test
