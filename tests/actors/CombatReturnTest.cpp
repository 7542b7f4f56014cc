// A returning unit on the sample hall and unit: it ends at the hall's
// outline with no burst, or where it stands with a burst when its time is up.
#include <gtest/gtest.h>

#include "actors/BattleServices.h"
#include "actors/CombatFixture.h"
#include "actors/effects/Effect_Single.h"

namespace combat_test {
namespace {

constexpr int kGoblin = 100;

class CombatReturnTest : public CombatTest {
 protected:
  CombatReturnTest() {
    burst = engine.templates().Create("Effect/return_burst")->AddComponent<ActorData>();
    burst->set_actor_class("Effect_Single");
    effects.burst = burst;
    BattleServices::Install(&effects);
    own_hall = SpawnSampleHall(P(0, -250), 0, 100);
    SpawnSampleHall(P(0, 250), 1, 101);
  }
  ~CombatReturnTest() override { BattleServices::Install(nullptr); }

  // A sample unit past its deploy, sent home with `frames` to get there.
  Unit* Sent(Vector2 from, int id, int frames) {
    Unit* u = SpawnSample(kGoblin, from, 0, id);
    Step(12);
    u->StartCommand_Return(frames);
    return u;
  }
  Effect_Single* BurstUnder(Unit* u) { return u->gameObject()->GetComponentInChildren<Effect_Single>(); }

  struct Effects : BattleServices {
    ActorData* burst = nullptr;
    ActorData* effect_return_complete() override { return burst; }
  } effects;
  ActorData* burst = nullptr;
  Hall* own_hall = nullptr;
};

TEST_F(CombatReturnTest, AUnitThatReachesItsHallEndsThereWithoutTheBurst) {
  // Straight down onto the hall's top side, and in from the side.
  for (Vector2 from : {P(40, -120), P(-90, -120)}) {
    Unit* u = Sent(from, 1, 400);
    const int returned = brains[0].returned;
    for (int i = 0; i < 400 && brains[0].returned == returned; ++i) Step();
    ASSERT_EQ(brains[0].returned, returned + 1) << static_cast<double>(from.x);
    EXPECT_GT(u->return_remain_frame, 0) << "arrived, not timed out";
    EXPECT_TRUE(u->is_returning());
    const Vector2 outline = own_hall->GetClosestOutline(u->Position(), true);
    EXPECT_LE(RVO::RVOMath::abs(outline - u->Position()), u->radius * IntFloat(2)) << "at the hall";
    EXPECT_EQ(BurstUnder(u), nullptr) << "no burst on arrival";
    field->RemoveActorNow(u);
  }
}

TEST_F(CombatReturnTest, AReturnThatRunsOutOfTimeEndsWithABurstUnderTheUnit) {
  Unit* late = Sent(P(0, 0), 1, 3);
  Step(2);
  EXPECT_EQ(BurstUnder(late), nullptr) << "still on its way";
  Step(2);
  EXPECT_EQ(brains[0].returned, 1);
  Effect_Single* shown = BurstUnder(late);
  ASSERT_NE(shown, nullptr) << "timed out where it stood";
  EXPECT_EQ(shown->transform().parent(), &late->transform());
  // The sample unit's base point lies 6 below its centre.
  EXPECT_FLOAT_EQ(shown->transform().localPosition().y, -6.0f / late->transform().localScale().y)
      << "at the base point in the unit's own space";
}

}  // namespace
}  // namespace combat_test
