// The hero's spawn and active skill, and the spells.
#include <set>

#include "actors/Command.h"
#include "actors/units/Hero.h"
#include "ai/TacticFixture.h"
#include "ai/graph/AIManager.h"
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

// A hero whose skill takes effect only at points right of a line, as a
// teleport takes only cells it can stand on.
class PickyHero : public FieldActor<Hero> {
 public:
  bool CanAimActiveSkillAt(RVO::Vector2 p) const override { return p.x >= aimable_from_x; }
  IntFloat aimable_from_x;
};

class Spells : public AITactic_UseSpell {
 public:
  using AITactic_UseSpell::PickAttackSpell;
};

class HeroSpellTacticsTest : public TacticFixture {
 public:
  // The computer's hero in the field at a position, its skill ready.
  template <class H = HeroUnit>
  H* FieldHero(Vector2 pos) {
    ActorClassTable::Override as_hero{ActorClassEntry::Of<H>("Character")};
    auto* hero = Put<H>(Row(5980, 3), pos, ai_->hero());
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

// A skill that costs mana spends none that the squads save: while a
// graph's rush waits in its slot for its mark, and while the graphs'
// attack budget holds mana back until the refill cap. Each 20 mana a
// member gathered went to its hero's skill, and the rush it waited for,
// or the whole capped mana its squads waited for, never came.
TEST_F(HeroSpellTacticsTest, ASkillThatCostsManaSpendsNoneOfWhatTheSquadsSave) {
  AITactic_HeroActiveSkill skill;
  skill.Init(ai_);
  Vector2 at = Centre(1, 1);
  FieldHero(at);
  Enemies(at, 4);
  NewPictures();
  ASSERT_GT(ai_->hero()->skill(Const::HeroSkillType_Active)->mana(), 0);
  BattleAIConfig graph;
  graph.logic_list.resize(1);
  ai_->SetupBot(1, 1, graph);
  AIManager& config = ai_->ai_manager();
  config.mana_spend_for_attack_tier = {1000.0f, 1000.0f, 1000.0f};  // the attack spends all there is
  SetMana(40);
  skill.Analyze();
  EXPECT_TRUE(skill.is_high());
  AITactic* rush = ai_->tactic(MatchBrain_AI::AITacticEarlyRush);
  ai_->ai_queue().push_back(rush);
  ai_->ProcessDecide_AIData();
  ASSERT_EQ(ai_->cur_arr_ai_tactic()[0], rush);
  skill.Analyze();
  EXPECT_FALSE(skill.is_high()) << "a rush saves";
  SetMana(ai_->mana_max());  // the rush goes at the refill cap and leaves its slot
  ai_->ProcessDecide_AIData();
  ASSERT_EQ(ai_->cur_arr_ai_tactic()[0], nullptr);
  config.mana_spend_for_attack_tier = {6.0f, 10.0f, 14.0f};  // the attack holds mana back below the cap
  for (auto [mana, high] : {std::pair{40.0, false}, std::pair{49.0, false}, std::pair{50.0, true}}) {
    SetMana(mana);
    skill.Analyze();
    EXPECT_EQ(skill.is_high(), high) << mana << " mana";
  }
}

// Where the mean is a point the hero's skill would refuse after the mana
// is paid (a teleport onto a cell nobody can stand on), the skill aims at
// the first enemy of the cell it can take; with none it waits.
TEST_F(HeroSpellTacticsTest, ATargetedSkillAimsOnlyWhereItWouldTakeEffect) {
  AITactic_HeroActiveSkill skill;
  skill.Init(ai_);
  Vector2 at = Centre(1, 1);
  PickyHero* hero = FieldHero<PickyHero>(at);
  Enemies(at, 4);  // offsets 0, 1, 2 and 3: the mean 1.5 to the right
  NewPictures();
  struct Case {
    double aimable_from;  // right of the centre
    bool high;
    double aim;
  };
  for (Case c : {Case{1.0, true, 1.5}, Case{2.5, true, 3.0}, Case{3.5, false, 0.0}}) {
    hero->aimable_from_x = at.x + IntFloat(c.aimable_from);
    skill.Analyze();
    ASSERT_EQ(skill.is_high(), c.high) << c.aimable_from;
    if (!c.high) continue;
    const Vector2 aim = at + Vector2(IntFloat(c.aim), IntFloat::zero);
    EXPECT_EQ(skill.aim(), IntVector2(static_cast<int>(aim.x), static_cast<int>(aim.y))) << c.aimable_from;
    AICommand* command = skill.MakeCommand();
    ASSERT_NE(command, nullptr);
    EXPECT_EQ(command->param()->p_value, skill.aim());
    FrameTime::frame = skill.cool_down_frame();
  }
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
