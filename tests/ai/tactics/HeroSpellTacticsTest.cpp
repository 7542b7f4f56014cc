// The hero's spawn and active skill, and the spells.
#include <set>

#include "actors/Command.h"
#include "ai/TacticFixture.h"
#include "ai/tactics/hero/AITactic_HeroActiveSkill.h"
#include "ai/tactics/hero/AITactic_HeroSpawn.h"
#include "ai/tactics/spells/AITactic_UseSpell.h"
#include "match/territory/DominationData.h"
#include "match/cards/MatchCard_Spell.h"
#include "match/cards/MatchHeroSkill.h"
#include "match/cards/MatchHeroSkill_AttackCount.h"
#include "match/cards/MatchHeroSkill_Stackable.h"
#include "refdata/bots/RefBotBuildOrder.h"

namespace ai_test {
namespace {

// A hero the test can send home.
class HeroUnit : public FieldActor<BaseActor> {
 public:
  void StartReturn() { SetCommand(Command::Create(Const::CommandType::Return, 0), CommandHandle()); }
};

class Spells : public AITactic_UseSpell {
 public:
  using AITactic_UseSpell::PickAttackSpell;
};

class HeroSpellTacticsTest : public TacticFixture {
 public:
  // The computer's hero in the field at a position, its skill ready.
  HeroUnit* FieldHero(Vector2 pos) {
    ActorClassTable::Override as_hero{ActorClassEntry::Of<HeroUnit>("Character")};
    auto* hero = Put<HeroUnit>(Row(5980, 3), pos, ai_->hero());
    ai_->set_hero_actor(hero);
    ai_->hero()->OnSpawn();
    MatchHeroSkill* skill = ai_->hero()->skill(Const::HeroSkillType_Active);
    skill->SetUse();
    // Skills that charge by attacks or hold charges.
    if (auto* counted = dynamic_cast<MatchHeroSkill_AttackCount*>(skill)) {
      while (!counted->CanUse()) counted->AddRatio();
    }
    if (auto* stacked = dynamic_cast<MatchHeroSkill_Stackable*>(skill)) stacked->SetCanUse();
    return hero;
  }
  // Enemy units in the computer's sight around a position.
  void Enemies(Vector2 pos, int32_t n) {
    for (int32_t i = 0; i < n; ++i) Attacker(pos + Vector2(IntFloat(i), IntFloat::zero), PlayerCard(0, 100));
  }
};

TEST_F(HeroSpellTacticsTest, ATargetedSkillWaitsForFourEnemiesAndAimsAtTheirMean) {
  AITactic_HeroActiveSkill skill;
  skill.Init(ai_);
  Vector2 at = Centre(1, 1);
  FieldHero(at);
  Enemies(at, 3);
  NewPictures();
  skill.Analyze();
  EXPECT_FALSE(skill.is_high());
  Enemies(at + Vector2(IntFloat(3), IntFloat::zero), 1);
  NewPictures();
  ASSERT_EQ(status_->GetCell(1, 1)->enemy_units().size(), 4u);
  ASSERT_TRUE(ai_->hero()->skill(Const::HeroSkillType_Active)->CanUse());
  skill.Analyze();
  ASSERT_EQ(skill.target_cell(), status_->GetCell(1, 1));
  ASSERT_TRUE(skill.is_high());
  AICommand* command = skill.MakeCommand();
  ASSERT_NE(command, nullptr);
  // Offsets 0, 1, 2 and 3 from the centre: the mean is 1.5 to the right.
  Vector2 mean = at + Vector2(IntFloat(1.5), IntFloat::zero);
  EXPECT_EQ(command->param()->p_value, IntVector2(static_cast<int>(mean.x), static_cast<int>(mean.y)));
  // Ten frames of rest after a use.
  EXPECT_EQ(skill.cool_down_frame(), 110);
  skill.Analyze();
  EXPECT_FALSE(skill.is_high());
  FrameTime::frame = 110;
  skill.Analyze();
  EXPECT_TRUE(skill.is_high());
}

TEST_F(HeroSpellTacticsTest, AReturningHeroNeverUsesItsSkill) {
  AITactic_HeroActiveSkill skill;
  skill.Init(ai_);
  HeroUnit* hero = FieldHero(Centre(1, 1));
  Enemies(Centre(1, 1), 4);
  NewPictures();
  hero->StartReturn();
  ASSERT_TRUE(hero->is_returning());
  skill.Analyze();
  EXPECT_FALSE(skill.is_high());
}

TEST_F(HeroSpellTacticsTest, TheHeroStepsParamSaysWhereItGoes) {
  ai_->SetupBot(3, 1, BattleAIConfig{});
  {
    engine::LogCapture quiet;
    while (ai_->current_build_order()->command != AIConst::BotBuildOrderType_HeroSpawn) ai_->MoveToNextBuildOrder();
  }
  RefBotBuildOrder* step = ai_->current_build_order();
  int32_t saved = step->param1;
  FrameTime::frame = step->frame_time;
  AITactic_HeroSpawn spawn;
  spawn.Init(ai_);
  struct Case {
    int32_t param1;
    bool made;
    IntVector2 cell;
  };
  for (Case c : {Case{3, false, {}}, Case{1, true, {0, 42}}, Case{2, true, {24, 42}}}) {
    step->param1 = c.param1;
    spawn.Analyze();
    ASSERT_TRUE(spawn.is_high());
    AICommand* command = spawn.MakeCommand();
    EXPECT_EQ(command != nullptr, c.made) << c.param1;
    if (command == nullptr) {
      EXPECT_EQ(ai_->current_build_order(), step);  // still pending
      continue;
    }
    ASSERT_EQ(command->param_list()->size(), 1u);
    const AICommand_Param& entry = *command->param_list()->front();
    EXPECT_EQ(entry.i_value, ai_->hero()->index());
    RVO::Vector2 pos = ai_->domination()->MakeCellPos(c.cell);
    EXPECT_EQ(entry.p_value, IntVector2(static_cast<int>(pos.x), static_cast<int>(pos.y)));
    EXPECT_NE(ai_->current_build_order(), step);  // served
    ai_->SetupBot(3, 1, BattleAIConfig{});
    engine::LogCapture quiet;
    while (ai_->current_build_order() != step) ai_->MoveToNextBuildOrder();
    FrameTime::frame = step->frame_time;
  }
  step->param1 = saved;
}

TEST_F(HeroSpellTacticsTest, TheLastReadyAttackSpellIsPicked) {
  Spells spells;
  spells.Init(ai_);
  MatchCard* first = AICard(1, 400);
  MatchCard* last = AICard(4, 401);
  EXPECT_EQ(spells.PickAttackSpell(1, 0), last);
  static_cast<MatchCard_Spell*>(last)->Use();  // cooling down
  EXPECT_EQ(spells.PickAttackSpell(1, 0), first);
}

TEST_F(HeroSpellTacticsTest, AReservedScanAimsAroundTheHumansHall) {
  auto* hall = Put<TestBuilding>(Row(5800, 1), Vector2(IntFloat(10), IntFloat(-200)), PlayerCard(7, 2));
  m().player()->set_town_hall_actor(hall);
  MatchCard* scan = AICard(3, Const::ActorID_Spell_Seer);
  SetMana(50);
  AITactic_UseSpell spells;
  spells.Init(ai_);
  std::set<int32_t> xs, ys;
  for (uint32_t seed = 1; seed <= 200; ++seed) {
    SharedRandom::Seed(seed);
    spells.SetReserveSpell(Const::ActorID_Spell_Seer);
    ASSERT_EQ(static_cast<MatchCard*>(spells.reserved_spell()), scan);
    ASSERT_TRUE(spells.AnalyzeCustom());
    AICommand* command = spells.MakeCommand();
    ASSERT_NE(command, nullptr);
    EXPECT_EQ(spells.reserved_spell(), nullptr);
    IntVector2 p = command->param()->p_value;
    EXPECT_EQ(command->param()->i_value, 3);
    xs.insert(p.x - 10);
    ys.insert(p.y + 200);
  }
  EXPECT_GE(*xs.begin(), -60);
  EXPECT_LE(*xs.rbegin(), 60);
  EXPECT_GE(*ys.begin(), 0);
  EXPECT_LE(*ys.rbegin(), 39);
  EXPECT_GT(xs.size(), 40u);
}

TEST_F(HeroSpellTacticsTest, AReservedSpellCoolingDownEndsTheProcessAtOnce) {
  MatchCard* scan = AICard(3, Const::ActorID_Spell_Seer);
  static_cast<MatchCard_Spell*>(scan)->Use();
  ASSERT_GT(static_cast<MatchCard_Spell*>(scan)->remain_cool_time_second(), 0);
  AITactic_UseSpell spells;
  spells.Init(ai_);
  spells.SetReserveSpell(Const::ActorID_Spell_Seer);
  ASSERT_NE(spells.reserved_spell(), nullptr);
  EXPECT_FALSE(spells.AnalyzeCustom());
  EXPECT_EQ(spells.reserved_spell(), nullptr);
}

}  // namespace
}  // namespace ai_test
