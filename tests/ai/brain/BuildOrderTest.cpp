// The bot's timed build order: set-up, the pending step as tactics see it,
// and a pooled brain that plays a second match.
#include <algorithm>

#include "ai/AIConst.h"
#include "ai/AIFixture.h"
#include "ai/tactics/fight/AITactic_Offense.h"
#include "engine/log/Log.h"
#include "refdata/constants/ConstKeys.h"
#include "refdata/bots/RefBotBuildOrder.h"
#include "refdata/match/RefMatchConfig.h"

namespace ai_test {
namespace {

class BuildOrderTest : public AIFixture {};

std::vector<float> Times(const MatchBrain_AI& ai) {
  std::vector<float> t;
  for (const auto& e : ai.ref_bot_build_order()) t.push_back(e->time);
  return t;
}

TEST_F(BuildOrderTest, StepsAreSortedByTimeAndDueAtTheirFrame) {
  // Bot 3 lists its spawn step first although it is due last but two, and
  // has a step of every kind.
  MatchBrain_AI& ai = StartAI(1, 3);
  ASSERT_EQ(ai.ref_bot_build_order().size(), 7u);
  std::vector<float> t = Times(ai);
  EXPECT_EQ(t, (std::vector<float>{0.0f, 0.25f, 1.0f, 2.0f, 5.0f, 8.0f, 12.0f}));
  std::vector<int32_t> kinds, frames;
  for (const auto& e : ai.ref_bot_build_order()) {
    kinds.push_back(e->command);
    frames.push_back(e->frame_time);
  }
  EXPECT_EQ(kinds, (std::vector<int32_t>{1, 1, 2, 3, 4, 5, 6}));
  // Frames from frame 0 of the match, rounded half to even: 0.25 s is 2.
  EXPECT_EQ(frames, (std::vector<int32_t>{0, 2, 10, 20, 50, 80, 120}));
  EXPECT_EQ(ai.current_build_order_index(), 0);
  EXPECT_FALSE(ai.battle_ai_config().has_value());
}

TEST_F(BuildOrderTest, CheckBotBuildOrderAtAndBeforeTheFrameAndAfterTheLastStep) {
  MatchBrain_AI& ai = StartAI();
  AITactic t;
  t.Init(&ai);
  RefBotBuildOrder* second = ai.ref_bot_build_order()[1].get();
  ai.MoveToNextBuildOrder();
  ASSERT_EQ(ai.current_build_order(), second);
  struct Case {
    int32_t frame;
    int32_t command;
    AITactic::CheckBuildOrderResult result;
  };
  for (Case c : {Case{second->frame_time - 1, second->command, AITactic::CheckBuildOrderResult::Exist_But_Wait},
                 Case{second->frame_time, second->command, AITactic::CheckBuildOrderResult::Exist_DoNow},
                 Case{second->frame_time, AIConst::BotBuildOrderType_Return,
                      AITactic::CheckBuildOrderResult::Exist_But_NotMine}}) {
    FrameTime::frame = c.frame;
    t.CheckBotBuildOrder(c.command);
    EXPECT_EQ(t.check_build_order_result(), c.result) << c.frame;
    EXPECT_EQ(t.current_build_order() != nullptr, c.result != AITactic::CheckBuildOrderResult::Exist_But_NotMine);
  }
  // Serving the step moves the order on once.
  t.OnCompleteBuildOrder();
  EXPECT_EQ(ai.current_build_order_index(), 2);
  {
    engine::LogCapture quiet;
    while (ai.current_build_order_index() != -1) ai.MoveToNextBuildOrder();
  }
  t.CheckBotBuildOrder(AIConst::BotBuildOrderType_UnlockUnit);
  EXPECT_EQ(t.check_build_order_result(), AITactic::CheckBuildOrderResult::No_Order);
  EXPECT_EQ(ai.current_build_order(), nullptr);
}

TEST_F(BuildOrderTest, MissingBotRowGivesAnErrorAndAnEmptyOrder) {
  MatchBrain_AI& ai = StartAI();
  engine::LogCapture log;
  ai.SetupBot(999, 1, BattleAIConfig{});
  EXPECT_TRUE(ai.ref_bot_build_order().empty());
  EXPECT_EQ(ai.current_build_order_index(), -1);
  EXPECT_EQ(ai.current_build_order(), nullptr);
  EXPECT_TRUE(log.Contains(engine::LogLevel::kError, "no bot row for id 999"));
  AITactic t;
  t.Init(&ai);
  t.CheckBotBuildOrder(AIConst::BotBuildOrderType_UnlockUnit);
  EXPECT_EQ(t.check_build_order_result(), AITactic::CheckBuildOrderResult::No_Order);
}

TEST_F(BuildOrderTest, DifficultyOutsideTheKeyArraysFallsBackToEntryLevel) {
  MatchBrain_AI& ai = StartAI();
  engine::LogCapture log;
  ai.SetupBot(1, 5, BattleAIConfig{});
  EXPECT_EQ(ai.ai_difficulty(), 0);
  EXPECT_TRUE(log.Contains(engine::LogLevel::kError, "difficulty 5 is out of range"));
  EXPECT_EQ(ai.GetRefillAmount(0, 0), RefMatchConfig::GetValueIntFloat(AIConst::MatchConfig_Refill_TownHall[0]));
}

TEST_F(BuildOrderTest, RefillAmountsAreTheDifficultysOwn) {
  MatchBrain_AI& ai = StartAI();
  EXPECT_EQ(AIConst::MatchConfig_Refill_Mine_Enchanced_Boost2[2],
            Util::MakeHashCode("mana.ai.difficulty.middle.refill_mine_enchanced_boost2"));
  EXPECT_EQ(AIConst::MatchConfig_Refill_TownHall[0], Util::MakeHashCode("mana.ai.difficulty.entrylevel.refill.amount"));
  {
    engine::LogCapture quiet;
    ai.SetupBot(1, 2, BattleAIConfig{});
  }
  const AIConst::DifficultyKeys* arrays[3][3] = {
      {&AIConst::MatchConfig_Refill_TownHall, &AIConst::MatchConfig_Refill_TownHall_Boost1,
       &AIConst::MatchConfig_Refill_TownHall_Boost2},
      {&AIConst::MatchConfig_Refill_Mine, &AIConst::MatchConfig_Refill_Mine_Boost1,
       &AIConst::MatchConfig_Refill_Mine_Boost2},
      {&AIConst::MatchConfig_Refill_Mine_Enchanced, &AIConst::MatchConfig_Refill_Mine_Enchanced_Boost1,
       &AIConst::MatchConfig_Refill_Mine_Enchanced_Boost2}};
  for (int type = 0; type < 3; ++type) {
    for (int boost = 0; boost < 3; ++boost) {
      IntFloat v = ai.GetRefillAmount(type, boost);
      EXPECT_EQ(v, RefMatchConfig::GetValueIntFloat((*arrays[type][boost])[2])) << type << boost;
      // Every sample row is there, so the computer gets mana at all.
      EXPECT_GT(v, IntFloat::zero) << type << boost;
    }
  }
  EXPECT_EQ(ai.GetRefillAmount(3, 0), RefMatchConfig::GetValueIntFloat(0));
}

TEST_F(BuildOrderTest, ThreeVsThreeMapHasNoPendingStep) {
  // The sample's team castle rows are on the large map 300.
  MatchBrain_AI& ai = StartAI(300);
  ASSERT_TRUE(m().is_3v3_map_style());
  EXPECT_EQ(ai.current_build_order_index(), 0);
  EXPECT_EQ(ai.current_build_order(), nullptr);
  AITactic t;
  t.Init(&ai);
  t.CheckBotBuildOrder(AIConst::BotBuildOrderType_UnlockUnit);
  EXPECT_EQ(t.check_build_order_result(), AITactic::CheckBuildOrderResult::No_Order);
}

// The attack waits for two mines; on a team map, where the computer builds
// none, mines hold it back no longer (the team's computers used to defend
// only).
TEST_F(BuildOrderTest, ATeamMapsComputerAttacksWithoutMines) {
  engine::LogCapture quiet;
  for (int32_t field : {1, 300}) {
    MatchBrain_AI& ai = StartAI(field);
    while (ai.current_build_order_index() != -1) ai.MoveToNextBuildOrder();
    SetMana(50);
    AITactic_Offense offense;
    offense.Init(&ai);
    offense.Analyze();
    EXPECT_EQ(offense.desirity() != AIConst::Desirity_None, field == 300) << field;
  }
}

TEST_F(BuildOrderTest, NoRulesStepUntilTheDataIsLoadedAndNoneWithoutThinkingInReplays) {
  MatchBrain_AI& ai = StartAI();
  ASSERT_TRUE(ai.is_complete_data_load());
  ai.set_process_ai(false);
  SetMana(0);
  m().setMatchReady();
  for (int i = 0; i < 30; ++i) Tick();
  ASSERT_GT(m().frame(), 20);
  // The member's own rules still ran: mana came in.
  EXPECT_GT(ai.mana(), 0.0f);
  EXPECT_EQ(ai.ai_field_status().revision(), 0);
}

TEST_F(BuildOrderTest, APooledBrainStartsItsNextMatchClean) {
  MatchBrain_AI& ai = StartAI();
  AITactic* t = ai.tactic(MatchBrain_AI::AITacticDelay);
  ai.ai_queue().push_back(t);
  ai.ai_reserve_tactics().push_back({5, t, nullptr});
  ai.set_ai_state(AIConst::AIState::Offense);
  ai.set_process_ai(false);
  // A tactic holding the match's first step, due now.
  AITactic* building = ai.tactic(MatchBrain_AI::AITacticBuildMine);
  FrameTime::frame = ai.current_build_order()->frame_time;
  building->CheckBotBuildOrder(ai.current_build_order()->command);
  ASSERT_NE(building->current_build_order(), nullptr);
  // The match gives its brains back to the pool; the next one takes the
  // same object.
  m().DestroySingleton();
  MatchBrain_AI& again = StartAI();
  ASSERT_EQ(&again, &ai);
  EXPECT_TRUE(again.ai_queue().empty());
  EXPECT_TRUE(again.ai_reserve_tactics().empty());
  EXPECT_TRUE(again.ai_delay_tactics().empty());
  EXPECT_EQ(again.ai_state(), AIConst::AIState::Normal);
  EXPECT_EQ(again.apply_mask(), 0u);
  EXPECT_EQ(again.cur_arr_ai_command()[0], nullptr);
  EXPECT_TRUE(again.process_ai());
  // The last match's step is gone with its table: no tactic still points at
  // it or takes it as due.
  for (int type = 0; type < MatchBrain_AI::Count; ++type) {
    const AITactic* tactic = again.tactic(static_cast<MatchBrain_AI::AITacticType>(type));
    if (tactic == nullptr) continue;
    EXPECT_EQ(tactic->current_build_order(), nullptr) << type;
    EXPECT_EQ(tactic->check_build_order_result(), AITactic::CheckBuildOrderResult::No_Order) << type;
  }
}

TEST_F(BuildOrderTest, NoLocalPlayerMeansNoDecisions) {
  MatchBrain_AI& ai = StartAI();
  auto* offense = Script<AITactic>(MatchBrain_AI::AITacticOffense);
  offense->next = AIConst::Desirity_High;
  engine::LogCapture log;
  // A brain stepping outside any match has no human to play against.
  MatchManager* live = MatchManager::instance();
  live->DestroySingleton();
  ai.ProcessAI();
  ai.ProcessAI();
  EXPECT_EQ(offense->made, 0);
  auto errors = log.texts(engine::LogLevel::kError);
  EXPECT_EQ(std::count_if(errors.begin(), errors.end(),
                          [](const std::string& t) { return t.find("no local player") != std::string::npos; }),
            1);
}

}  // namespace
}  // namespace ai_test
