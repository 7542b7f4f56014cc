// Hero control: the event of each skill, forged skill events, the focus map
// marker of the own team, the return and cancel-return costs, and the
// destinations.

#include "match/SpawnFixture.h"

#include "actors/Command.h"
#include "actors/buildings/TownHall.h"
#include "match/cards/MatchCard_Hero.h"
#include "match/cards/MatchHeroSkill.h"
#include "refdata/actors/RefHeroSkill.h"

namespace spawn_test {
namespace {

TEST_F(SpawnTest, FocusMapCarriesTeamAndFlag) {
  brains[1].ControlHero(Const::HeroSkillType_FocusMap, Vector2f{10.7f, -3.2f}, 3);
  ASSERT_EQ(brains[1].req_play_events().size(), 1u);
  const PlayEvent& e = brains[1].req_play_events()[0];
  EXPECT_EQ(e.param_i, 6);
  EXPECT_EQ(e.param_f, 10003.0f);
  EXPECT_EQ(e.param_v, IntVector2(10, -3));
}

TEST_F(SpawnTest, ForgedHeroSkillEventsAreIgnored) {
  MatchHeroSkill* gather = brains[0].hero()->skill(Const::HeroSkillType_Gather);
  ASSERT_NE(gather, nullptr);
  const float mana = brains[0].mana();
  for (int type : {-1, 7, 99}) brains[0].ProcessSync_Event_ControlHero(Event(5, type));
  brains[0].ProcessSync_Event_ControlHero(Event(5, Const::HeroSkillType_Gather, {0, 100000}));
  EXPECT_TRUE(gather->CanUse());
  brains[0].ProcessSync_Event_ControlHero(Event(5, Const::HeroSkillType_FocusMap, {}, {}, 1e38f));
  brains[0].ProcessSync_Event_ControlHero(Event(5, Const::HeroSkillType_Gather, {0, 0}));
  EXPECT_FALSE(gather->CanUse());
  EXPECT_EQ(brains[0].mana(), mana);
}

TEST_F(SpawnTest, ReturnCostsItsMinimumWithoutUnitsAndNothingWhenUnitsBecomeMana) {
  auto* row = const_cast<RefHeroSkill*>(brains[0].hero()->skill(Const::HeroSkillType_Return)->ref_skill());
  ASSERT_NE(row, nullptr);
  const IntFloat before = row->param4;
  row->param4 = IntFloat(3);
  int cost = -1, count = -1;
  brains[0].CalcReturnCost(cost, count);
  EXPECT_EQ(cost, 3);
  EXPECT_EQ(count, 0);
  brains[0].CalcCancelReturnCost(cost, count);
  EXPECT_EQ(cost, 2);  // min(3 / 2, 3) kept of 3
  session->SetReturnToMana(true, 0.5f);
  brains[0].CalcReturnCost(cost, count);
  EXPECT_EQ(cost, 0);
  row->param4 = before;
}

TEST_F(SpawnTest, AttackMoveDestinationStepsTowardTheEnemyHall) {
  session->SpawnTownHallsNow();
  Slot(0, 0, 101);
  ASSERT_EQ(brains[0].ProcessSync_Event_SpawnActor(Event(0, 1011, {0, -100})), 0);
  BaseActor* unit = Actors(0, 101).at(0);
  const Vector2 hall = brains[1].town_hall_actor()->Position();
  const IntFloat g = BaseActor::_grid_size.y;
  // Within a cell of the hall's line: the hall itself (then onto the mesh).
  const Vector2 near(IntFloat(0), hall.y - IntFloat::makeNew(g.value / 2));
  const Vector2 d = brains[0].getAttackMoveDestination(*unit, near);
  EXPECT_LT(RVO::RVOMath::abs(d - hall), g * IntFloat(3));
  // Far away: one sight range ahead in its own column.
  const Vector2 far(IntFloat(0), IntFloat(-200));
  const Vector2 step = brains[0].getAttackMoveDestination(*unit, far);
  EXPECT_EQ(step.y, IntFloat(-200) + unit->sight_range() * g);
}

// The sample return skill: half a unit's cost per unit, 4 for the hero, at
// least 3. Cancelling keeps min(total / 2, 3) and gives back the rest.
TEST_F(SpawnTest, CancelReturnGivesBackAllButTheKeptShare) {
  struct Case {
    const char* what;
    int vikings;
    bool hero;
    int return_cost, refund;
  };
  const Case cases[] = {
      {"two vikings, total 10", 2, false, 10, 7},
      {"the hero alone, total 4", 0, true, 4, 2},
  };
  for (const Case& c : cases) {
    SetUp();
    session->SpawnTownHallsNow();
    Slot(0, 0, 101);
    if (c.vikings > 0) {
      ASSERT_EQ(brains[0].ProcessSync_Event_SpawnActor(Event(0, 1010 + c.vikings, {0, -100})), 0);
    }
    if (c.hero) {
      ASSERT_EQ(brains[0].ProcessSync_Event_SpawnActor(Event(0, 10001, {0, -150}, {}, 50.0f)), 0);
    }
    FrameTime::frame = 100;  // past their deployment
    brains[0].SetMana(50);
    int cost = 0, count = 0;
    brains[0].CalcReturnCost(cost, count);
    EXPECT_EQ(cost, c.return_cost) << c.what;
    EXPECT_FALSE(brains[0].HasUnitsToCancelReturn()) << c.what;
    brains[0].ProcessSync_Event_ControlHero(Event(5, Const::HeroSkillType_Return));
    EXPECT_EQ(static_cast<int>(brains[0].mana()), 50 - c.return_cost) << c.what;
    brains[0].CalcCancelReturnCost(cost, count);
    EXPECT_EQ(cost, c.refund) << c.what;
    EXPECT_EQ(count, c.vikings + (c.hero ? 1 : 0)) << c.what;
    EXPECT_TRUE(brains[0].HasUnitsToCancelReturn()) << c.what;
    EXPECT_FALSE(brains[1].HasUnitsToCancelReturn()) << c.what;
    brains[0].ProcessSync_Event_ControlHero(Event(5, Const::HeroSkillType_CancelReturn));
    EXPECT_EQ(static_cast<int>(brains[0].mana()), 50 - c.return_cost + c.refund) << c.what;
    EXPECT_FALSE(brains[0].HasUnitsToCancelReturn()) << c.what;
    TearDown();
  }
  SetUp();
}

// A hero that must walk to its skill's target: the rules take the mana but
// leave the cool-down to the cast; abandoning the walk keeps the skill ready.
class WalkingHero : public Hero {
 public:
  WalkingHero() = default;
  WalkingHero(const WalkingHero& other) : Hero(other) {}
  bool is_need_moving_for_use_active_skill() const override { return true; }
  bool is_moving_for_use_active_skill() const override {
    return cur_command() != nullptr && cur_command()->type == Const::CommandType::Skill;
  }
  void UseActiveSkill(RVO::Vector2 position) override {
    Command* c = Command::Create(Const::CommandType::Skill, 0);
    c->SetTargetPosition(position);
    SetCommand(c, CommandHandle::Bind(this, &WalkingHero::Walk));
  }
  void Walk() {}
};

TEST_F(SpawnTest, AnAbandonedWalkToTheSkillTargetKeepsTheSkillReady) {
  ActorClassTable::Override walking(ActorClassEntry::Of<WalkingHero>("Hero_Stun"));  // the deck's hero template
  auto* hero = dynamic_cast<WalkingHero*>(brains[0].SpawnHero(CellCentre(12, 8), IntFloat(100)));
  ASSERT_NE(hero, nullptr);
  MatchHeroSkill* active = brains[0].hero()->skill(Const::HeroSkillType_Active);
  ASSERT_NE(active, nullptr);
  active->SetUse();
  const float mana = brains[0].mana();
  brains[0].ProcessSync_Event_ControlHero(Event(5, Const::HeroSkillType_Active, {0, 0}));
  EXPECT_TRUE(hero->is_moving_for_use_active_skill());
  EXPECT_EQ(brains[0].mana(), mana - static_cast<float>(active->mana())) << "paid when ordered";
  EXPECT_TRUE(active->CanUse()) << "the cool-down starts at the cast";
  hero->CancelMovingForUseActiveSkill();
  EXPECT_FALSE(hero->is_moving_for_use_active_skill());
  ASSERT_NE(hero->cur_command(), nullptr);
  EXPECT_EQ(hero->cur_command()->type, Const::CommandType::AttackMove);
  EXPECT_TRUE(active->CanUse());
}

}  // namespace
}  // namespace spawn_test

namespace spawn_test {
namespace {

// A provoked unit keeps to its provoker when the member calls the units
// back, even while it has no target yet; the others return.
TEST_F(SpawnTest, ReturnLeavesProvokedUnitsWithoutATargetWhereTheyAre) {
  session->SpawnTownHallsNow();
  Slot(0, 0, 101);
  ASSERT_EQ(brains[0].ProcessSync_Event_SpawnActor(Event(0, 1012, {0, -100})), 0);
  std::vector<BaseActor*> units = Actors(0, 101);
  ASSERT_EQ(units.size(), 2u);
  FrameTime::frame = 100;  // past their deployment
  ASSERT_TRUE(units[0]->can_return());
  units[0]->AddBuffEffect(1, 999, 50, Const::BuffType_Provocation, 50, IntFloat::one, IntFloat::zero);
  field->doStep(++FrameTime::frame);  // the buff counts from the next step
  ASSERT_EQ(units[0]->GetBuffCounts(Const::BuffType_Provocation), 1);
  ASSERT_EQ(units[0]->attack_target(), nullptr);
  brains[0].SetMana(50);
  brains[0].ProcessSync_Event_ControlHero(Event(5, Const::HeroSkillType_Return));
  EXPECT_FALSE(units[0]->is_returning());
  EXPECT_TRUE(units[1]->is_returning());
}

}  // namespace
}  // namespace spawn_test
