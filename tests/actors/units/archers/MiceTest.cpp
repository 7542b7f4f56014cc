// The mice on the revealed 1v1 field: the flying mouse's two balloons
// (also on a mouse taken again from the pool) and the shield mouse's
// disarm when its shield breaks.
#include <gtest/gtest.h>

#include "actors/UnitTypesFixture.h"
#include "actors/units/archers/Mice.h"

namespace unit_types_test {
namespace {

using combat_test::P;

constexpr int kShieldMouse = 114;

class MiceTest : public UnitTypesTest {
 protected:
  MiceTest() {
    Use<FlyingMouse>("FlyingMouse");
    Use<MouseShield>("MouseShield");
  }
  Rowed<FlyingMouse>* Flier(int id) {
    return SpawnTyped<FlyingMouse>("Actor/flying_mouse", Const::ActorID_FlyingMouse, nullptr, P(0, 0), 0, id);
  }
  Unit* attacker = nullptr;
  void SetUp() override { attacker = Dummy(P(0, 60), 1, 50); }
};

// Strengths 100 and 50 against hits of 80: the second hit bursts the first
// balloon (its 60 beyond is lost), the third the second (30 lost), and the
// hit points are untouched; the gauge shows once a balloon has burst.
TEST_F(MiceTest, BalloonsTakeTheHitsOneAfterTheOther) {
  Rowed<FlyingMouse>* mouse = Flier(2);
  ASSERT_NE(mouse, nullptr);
  EXPECT_EQ(mouse->shield(), IntFloat(100));
  EXPECT_FALSE(mouse->HpForShowGauge());
  struct After {
    int balloons;
    double shield, shield_max;
  };
  for (After a : {After{2, 20, 100}, After{1, 50, 50}, After{0, 0, 50}}) {
    mouse->AddDamage(attacker, IntFloat(80), Const::DamageType_Melee, false);
    EXPECT_EQ(mouse->shield_count, a.balloons);
    EXPECT_EQ(mouse->shield(), IntFloat(a.shield)) << a.balloons;
    EXPECT_EQ(mouse->shield_max(), IntFloat(a.shield_max)) << a.balloons;
    EXPECT_EQ(mouse->hp(), IntFloat(100));
    // Shown at full hit points: a balloon is hurt, or (a full second one) one has burst.
    EXPECT_TRUE(mouse->HpForShowGauge()) << a.balloons;
  }
  mouse->AddDamage(attacker, IntFloat(30), Const::DamageType_Melee, false);
  EXPECT_EQ(mouse->hp(), IntFloat(70)) << "with no balloon left the hit points take it";
}

TEST_F(MiceTest, OneHugeHitBurstsOnlyOneBalloon) {
  Rowed<FlyingMouse>* mouse = Flier(2);
  ASSERT_NE(mouse, nullptr);
  mouse->AddDamage(attacker, IntFloat(500), Const::DamageType_Melee, false);
  EXPECT_EQ(mouse->shield_count, 1);
  EXPECT_EQ(mouse->shield(), IntFloat(50));
  EXPECT_EQ(mouse->hp(), IntFloat(100));
}

// A pooled mouse whose balloons burst in its last life starts with both.
TEST_F(MiceTest, AMouseTakenAgainFromThePoolStartsWithBothBalloons) {
  Rowed<FlyingMouse>* mouse = Flier(2);
  ASSERT_NE(mouse, nullptr);
  mouse->AddDamage(attacker, IntFloat(100), Const::DamageType_Melee, false);
  mouse->AddDamage(attacker, IntFloat(50), Const::DamageType_Melee, false);
  ASSERT_EQ(mouse->shield_count, 0);
  field->RemoveActorNow(mouse);
  Rowed<FlyingMouse>* again = Flier(3);
  ASSERT_EQ(again, mouse) << "the same pooled object serves again";
  EXPECT_EQ(again->shield_count, 2);
  EXPECT_EQ(again->shield_max(), IntFloat(100));
  EXPECT_EQ(again->shield(), IntFloat(100));
}

// The shield of param1 takes exactly that much; the breaking hit never
// reaches the hit points; the mouse then stands disarmed for its death
// animation (1.25 s: 13 frames) and fights on without a shield.
TEST_F(MiceTest, AShieldMouseStandsDisarmedWhenItsShieldBreaks) {
  auto* mouse = SpawnTyped<MouseShield>("Actor/shield_mouse", kShieldMouse, nullptr, P(0, 0), 0, 2);
  ASSERT_NE(mouse, nullptr);
  EXPECT_EQ(mouse->shield(), IntFloat(60));
  mouse->AddDamage(attacker, IntFloat(40), Const::DamageType_Melee, false);
  EXPECT_EQ(mouse->shield(), IntFloat(20));
  EXPECT_EQ(mouse->actor_state(), Const::ActorState_Normal);
  const int broke_at = FrameTime::frame;
  mouse->AddDamage(attacker, IntFloat(30), Const::DamageType_Melee, false);
  EXPECT_EQ(mouse->shield(), IntFloat::zero);
  EXPECT_EQ(mouse->hp(), IntFloat(100));
  EXPECT_EQ(mouse->actor_state(), Const::ActorState_Custom1);
  EXPECT_EQ(mouse->next_attackable_frame, broke_at + 13);
  Step(12);
  EXPECT_EQ(mouse->actor_state(), Const::ActorState_Custom1);
  Step();
  EXPECT_EQ(mouse->actor_state(), Const::ActorState_Normal);
  mouse->AddDamage(attacker, IntFloat(30), Const::DamageType_Melee, false);
  EXPECT_EQ(mouse->hp(), IntFloat(70));
}

}  // namespace
}  // namespace unit_types_test
