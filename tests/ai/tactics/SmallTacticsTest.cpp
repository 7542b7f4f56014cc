// The small tactics: the scan, a graph's pause, the return.
#include "ai/TacticFixture.h"
#include "ai/commands/AICommand_Spawn_Unit_Multi.h"
#include "ai/graph/AINodeLogic.h"
#include "ai/tactics/AITactic_Delay.h"
#include "ai/tactics/hero/AITactic_Return.h"
#include "ai/tactics/spells/AITactic_Scout.h"
#include "match/cards/MatchCard_Spell.h"
#include "match/cards/MatchHeroSkill.h"
#include "refdata/constants/ConstCodes.h"

namespace ai_test {
namespace {

class Scout : public AITactic_Scout {
 public:
  void Allow(bool can) { _can_scout = can; }
  void ForgetCard() { _scout_spell_card = nullptr; }
};

class SmallTacticsTest : public TacticFixture {};

TEST_F(SmallTacticsTest, TheScanIsCastOnTheHumansHallWhileCardsAreUnseen) {
  // The hall the scan aims at, and a card of the human's not seen yet.
  auto* hall = Put<TestBuilding>(Row(5800, 1), Vector2(IntFloat(10.5), IntFloat(-200.5)), PlayerCard(7, 2));
  m().player()->set_town_hall_actor(hall);
  PlayerCard(0, 100);
  MatchCard* scan = AICard(3, Const::ActorID_Spell_Seer);
  status_->Process();
  ASSERT_GT(status_->enemy_unrevealed_unit_count(), 0);
  Scout scout;
  scout.Init(ai_);
  ASSERT_EQ(static_cast<MatchCard*>(scout.scout_spell_card()), scan);
  scout.Analyze();
  EXPECT_TRUE(scout.is_high());
  EXPECT_EQ(scout.cool_down_frame(), 105);
  scout.Allow(true);
  AICommand* command = scout.MakeCommand();
  ASSERT_NE(command, nullptr);
  ASSERT_EQ(command->param_list()->size(), 1u);
  const AICommand_Param& entry = *command->param_list()->front();
  EXPECT_EQ(entry.i_value, 3);
  EXPECT_EQ(entry.p_value, IntVector2(10, -200));  // halves to even
  // With scanning off in the configuration it still rates itself, but casts
  // nothing: the brain goes on to the next tactic.
  scout.Allow(false);
  EXPECT_EQ(scout.MakeCommand(), nullptr);
}

TEST_F(SmallTacticsTest, WithoutAScanCardTheScoutLooksAgainEveryTenFrames) {
  Scout scout;
  scout.Init(ai_);
  scout.ForgetCard();
  scout.Analyze();
  EXPECT_FALSE(scout.is_high());
  EXPECT_EQ(scout.cool_down_frame(), 110);
  FrameTime::frame = 109;
  scout.Analyze();
  EXPECT_EQ(scout.cool_down_frame(), 110);
}

TEST_F(SmallTacticsTest, APauseEndsInTheFirstStepPastItsFrame) {
  AINodeLogic graph;
  AITactic_Delay delay;
  delay.Init(ai_);
  EXPECT_FALSE(delay.AnalyzeCustom());  // without a graph it stays
  delay.set_logic_owner(&graph);
  m().setMatchReady();
  while (m().frame() < 100) Tick();
  // Entered at frame 100 for 5 frames.
  graph.set_delay_frame(100 + 5);
  ai_->ai_delay_tactics().push_back(&delay);
  int32_t ended = -1;
  while (ended < 0 && m().frame() < 120) {
    ai_->ProcessDecide_AIData();
    if (ai_->ai_delay_tactics().empty()) ended = m().frame();
    Tick();
  }
  EXPECT_EQ(ended, 106);
  EXPECT_EQ(graph.delay_frame(), 0);
  EXPECT_EQ(graph.completed_processes(), 1);
}

TEST_F(SmallTacticsTest, AGraphsReturnWaitsUntilTheSkillIsNearlyReady) {
  MatchHeroSkill* skill = ai_->hero()->skill(Const::HeroSkillType_Return);
  ASSERT_NE(skill, nullptr);
  skill->ResetToCoolTime();
  ASSERT_GE(skill->remain_cool_time_second(), 1);
  AITactic_Return& tactic = *static_cast<AITactic_Return*>(ai_->tactic(MatchBrain_AI::AITacticReturn));
  EXPECT_TRUE(tactic.AnalyzeCustom());
  EXPECT_FALSE(tactic.is_high());
  skill->SetUse();
  EXPECT_TRUE(tactic.AnalyzeCustom());
  EXPECT_TRUE(tactic.is_high());
  EXPECT_EQ(tactic.MakeCommand(), ai_->command(AIConst::CommandType_Return));
}

}  // namespace
}  // namespace ai_test
