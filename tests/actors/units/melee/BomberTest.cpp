// The bomber on a revealed 1v1 field: when it dashes, what a dash or an
// attack makes of its hit points, the blast (one target or an area around
// itself), its one death report, and a single-target blast after a dash.
#include <gtest/gtest.h>

#include "actors/UnitTypesFixture.h"
#include "actors/units/melee/Bomber.h"
#include "engine/audio/AudioClip.h"
#include "actors/BattleServices.h"

namespace unit_types_test {
namespace {

using combat_test::P;

class BomberTest : public UnitTypesTest {
 protected:
  BomberTest() { Use<Bomber>("Bomber"); }

  // A bomber row: dash range 3 cells at 2.5 times its speed; `area` the
  // blast radius (0: the target alone) hitting at most 3.
  RefActor* BomberRow(int id, IntFloat area) {
    RefActor* r = UnitRow(id, IntFloat(0.3));
    r->move_speed = IntFloat(1.4);
    r->dash_range = IntFloat(3);
    r->dash_speed_ratio = IntFloat(2.5);
    r->hit_effect_range = area;
    r->range_hit_max = 3;
    r->range_hit_type = 1;
    r->range_hit_mass = 100;
    r->hit_time = IntFloat(0.2);
    return r;
  }

  Rowed<Bomber>* SpawnBomber(const RefActor* row, Vector2 pos, int id = 2, IntFloat attack = IntFloat(40)) {
    return SpawnTyped<Bomber>("Actor/bomber", row->id, row, pos, 0, id, IntFloat(100), attack);
  }

  // Steps until the bomber has left the field (or the limit).
  int StepUntilGone(int id, int limit = 120) {
    for (int f = 0; f < limit; ++f) {
      if (field->FindActor(0, id) == nullptr) return f;
      Step();
    }
    return -1;
  }
};

TEST_F(BomberTest, ItWalksUntilItsTargetIsInDashRangeThenDashesUntouchable) {
  Rowed<Bomber>* bomber = SpawnBomber(BomberRow(900, IntFloat(1)), P(0, 0));
  Unit* target = Dummy(P(0, 58), 1, 3);
  ASSERT_NE(bomber, nullptr);
  bomber->StartCommand_AttackMove();
  const IntFloat reach = IntFloat(3) * BaseActor::_grid_size.x;
  int frames = 0;
  while (!bomber->dashing && frames++ < 60) {
    Step();
    if (!bomber->dashing) {
      const RVO::Vector2 outline = target->GetClosestOutline(bomber->Position(), true);
      EXPECT_GT(RVO::RVOMath::abs(outline - bomber->Position()), reach - IntFloat(3)) << "walks while out of dash range";
    }
  }
  ASSERT_TRUE(bomber->dashing);
  EXPECT_GT(bomber->Position().y, IntFloat(1)) << "it walked first";
  ASSERT_NE(bomber->cur_command(), nullptr);
  EXPECT_EQ(bomber->cur_command()->type, Const::CommandType::DashBomb);
  EXPECT_EQ(bomber->hp(), IntFloat::zero);
  EXPECT_FALSE(bomber->can_pick());
  EXPECT_FALSE(bomber->can_return());
  EXPECT_FALSE(bomber->AddDamage(target, IntFloat(50), Const::DamageType_Melee, false));
  EXPECT_NE(bomber->actor_state(), Const::ActorState_Dead) << "a hit during the dash kills nothing";
  EXPECT_TRUE(bomber->RVOAgent() == nullptr || bomber->move_speed > IntFloat(1.4) * BaseActor::_grid_size.y);
}

TEST_F(BomberTest, AStunnedBomberDoesNotStartADash) {
  Rowed<Bomber>* bomber = SpawnBomber(BomberRow(900, IntFloat(1)), P(0, 0));
  Dummy(P(0, 30), 1, 3);
  ASSERT_NE(bomber, nullptr);
  bomber->AddBuffEffect(1, 3, 801, Const::BuffType_Stun, 30, IntFloat::one, IntFloat::zero);
  bomber->StartCommand_AttackMove();
  Step(20);
  EXPECT_FALSE(bomber->dashing);
  EXPECT_EQ(bomber->hp(), IntFloat(100));
  Step(15);
  EXPECT_TRUE(bomber->dashing || field->FindActor(0, 2) == nullptr) << "it dashes once the stun is over";
}

// The blast: reported once with the bomber as its own attacker, no corpse,
// and the damage lands after it left.
TEST_F(BomberTest, TheBlastHitsAtMostItsMaximumAroundItselfAndTheDeathIsReportedOnce) {
  Rowed<Bomber>* bomber = SpawnBomber(BomberRow(900, IntFloat(1.5)), P(0, 0));
  ASSERT_NE(bomber, nullptr);
  std::vector<Unit*> around;
  for (int i = 0; i < 4; ++i) around.push_back(Dummy(P(i % 2 == 0 ? -6 : 6, i < 2 ? -4 : 4), 1, 10 + i));
  Unit* far = Dummy(P(0, 60), 1, 20);
  const int deaths = match->deaths;
  bomber->Start_Attack(nullptr);
  EXPECT_EQ(bomber->hp(), IntFloat::zero);
  EXPECT_GE(StepUntilGone(2), 0);
  EXPECT_EQ(match->deaths, deaths + 1);
  Step(5);
  int hit = 0;
  for (Unit* u : around) hit += u->hp() < IntFloat(1000) ? 1 : 0;
  EXPECT_EQ(hit, 3);
  EXPECT_EQ(far->hp(), IntFloat(1000));
  EXPECT_EQ(match->deaths, deaths + 1);
  // The blast lands after the bomber left: its side is credited all the same.
  IntFloat lost;
  for (Unit* u : around) lost = lost + (IntFloat(1000) - u->hp());
  EXPECT_EQ(brains[0].field_record().hits_dealt, 3);
  EXPECT_EQ(brains[0].field_record().damage_dealt, lost);
  EXPECT_EQ(brains[1].field_record().damage_taken, lost);
}

// The effect sounds left on the board.
class BoardSounds : public BattleServices {
 public:
  std::vector<std::string> clips;
  void PlayEffectSound_Delayed(const std::shared_ptr<engine::AudioClip>& clip, Vector2f, float) override {
    clips.push_back(clip != nullptr ? clip->name() : "");
  }
};

// The bomber leaves the field in the step of its blast: the blast is heard
// on the board, where it stood.
TEST_F(BomberTest, ItsBlastIsHeardOnTheBoard) {
  BoardSounds sounds;
  BattleServices::Install(&sounds);
  Rowed<Bomber>* bomber = SpawnBomber(BomberRow(902, IntFloat(1.5)), P(0, 0));
  ASSERT_NE(bomber, nullptr);
  Dummy(P(6, 4), 1, 10);
  bomber->Start_Attack(nullptr);
  const int gone = StepUntilGone(2);
  BattleServices::Install(nullptr);
  EXPECT_GE(gone, 0);
  EXPECT_EQ(sounds.clips, std::vector<std::string>{"sfx_bomber_explosion"});
}

// A single-target bomber that dashed hits the actor it dashed at, when that
// actor is still there, alive and in reach; an area blast after a dash still
// centres on the bomber.
TEST_F(BomberTest, ASingleTargetBomberHitsWhatItDashedAt) {
  Rowed<Bomber>* bomber = SpawnBomber(BomberRow(901, IntFloat::zero), P(0, 0));
  Unit* target = Dummy(P(0, 30), 1, 3);
  ASSERT_NE(bomber, nullptr);
  bomber->StartCommand_AttackMove();
  for (int f = 0; f < 20 && !bomber->dashing; ++f) Step();
  EXPECT_TRUE(bomber->dashing) << "it goes by a dash";
  EXPECT_GE(StepUntilGone(2), 0);
  Step(5);
  EXPECT_EQ(target->hp(), IntFloat(960));
}

// A dash slowed after it began runs out of time short of its point and the
// bomber blows up where it stands.
TEST_F(BomberTest, ADashOutOfTimeExplodesWhereTheBomberStands) {
  Rowed<Bomber>* bomber = SpawnBomber(BomberRow(900, IntFloat(1)), P(0, 0));
  ASSERT_NE(bomber, nullptr);
  Step(3);
  const RVO::Vector2 point = P(0, 40);
  bomber->StartCommand_DashBomb(point);
  bomber->AddBuffEffect(1, 3, 802, Const::BuffType_MoveSpeed, 100, IntFloat(-0.6), IntFloat::zero);
  for (int f = 0; f < 40 && bomber->actor_state() != Const::ActorState_Attack; ++f) Step();
  EXPECT_EQ(bomber->actor_state(), Const::ActorState_Attack);
  EXPECT_GT(RVO::RVOMath::abs(point - bomber->Position()), IntFloat(5));
  EXPECT_LE(bomber->dash_remain_frame, 0);
}

TEST_F(BomberTest, TheSampleBomberRunsAsABomberThatDashes) {
  Rowed<Bomber>* bomber = SpawnTyped<Bomber>("Actor/bomber", Const::ActorID_Bomber, nullptr, P(0, 0), 0, 2);
  ASSERT_NE(bomber, nullptr);
  EXPECT_GT(bomber->ref_data()->dash_range, IntFloat::zero);
  EXPECT_GT(bomber->ref_data()->dash_speed_ratio, IntFloat::one);
}

}  // namespace
}  // namespace unit_types_test
