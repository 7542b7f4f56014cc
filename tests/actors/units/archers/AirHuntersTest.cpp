// The dragon rider and the goblin flight on the revealed 1v1 field: the
// rider's choice, its shot at air units and melee strike on the ground; the
// goblin flight's pair of shots in each mode and its reach.
#include <gtest/gtest.h>

#include "actors/UnitTypesFixture.h"
#include "actors/units/archers/AirHunters.h"
#include "engine/log/Log.h"

namespace unit_types_test {
namespace {

using combat_test::P;

constexpr int kGoblinFlight = 313;

class AirHuntersTest : public UnitTypesTest {
 protected:
  AirHuntersTest() {
    Use<DragonRider>("DragonRider");
    Use<GoblinFlight>("GoblinFlight");
  }
  Rowed<DragonRider>* Rider() {
    return SpawnTyped<DragonRider>("Actor/dragon_rider", Const::ActorID_DragonRider, nullptr, P(0, 0), 0, 2);
  }
  Rowed<GoblinFlight>* Flight() {
    return SpawnTyped<GoblinFlight>("Actor/goblin_flight", kGoblinFlight, nullptr, P(0, 0), 0, 2);
  }
  // A target `cells` cell heights straight ahead.
  Unit* Ahead(double cells, int id, bool air) {
    return Dummy(Vector2(IntFloat::zero, BaseActor::_grid_size.y * IntFloat(cells)), 1, id, IntFloat(1000), air);
  }
};

TEST_F(AirHuntersTest, TheRiderPrefersAirUnitsAndShootsThemButStrikesTheGround) {
  Rowed<DragonRider>* rider = Rider();
  ASSERT_NE(rider, nullptr);
  Unit* ground = Ahead(1.5, 3, false);
  EXPECT_EQ(rider->FindAttackableActor(IntFloat(5)), ground) << "ground only: the nearest";
  Unit* air = Ahead(3, 4, true);
  EXPECT_EQ(rider->FindAttackableActor(IntFloat(5)), air) << "a revealed air unit first, though farther";

  EXPECT_EQ(rider->CheckAttackableDistance(*air), 0) << "air units from its range";
  EXPECT_EQ(rider->CheckAttackableDistance(*ground), -1) << "ground targets by touch";

  rider->Start_Attack(air);
  EXPECT_EQ(reserved().size(), 1u);
  ProjectileManager::instance().Reset();
  rider->Start_Attack(ground);
  EXPECT_TRUE(reserved().empty()) << "no projectile at the ground";
  EXPECT_EQ(ground->predicted_damage(), IntFloat(10)) << "the whole power in one strike";
  Step(5);
  EXPECT_EQ(ground->hp(), IntFloat(1000));
  Step(2);
  EXPECT_EQ(ground->hp(), IntFloat(990)) << "after the second hit time";
}

TEST_F(AirHuntersTest, TheRiderMayChooseAnInvisibleGroundTarget) {
  Rowed<DragonRider>* rider = Rider();
  Unit* ground = Ahead(1.5, 3, false);
  ASSERT_NE(rider, nullptr);
  ground->AddBuffEffect(1, 3, 801, Const::BuffType_Invisible, 50, IntFloat::one, IntFloat::zero);
  ground->buffs().RecalcBuffParams();
  ground->RecalcStats();
  ASSERT_TRUE(ground->is_invisible());
  EXPECT_TRUE(rider->canChooseAttackableActor(ground));
}

// Two projectiles per attack, one from each muzzle: on the ground after the
// two hit times with half the power each; at air units after param2 and
// param3 seconds, at param4 cells a second, half the power times param5.
TEST_F(AirHuntersTest, TheGoblinFlightFiresAPairInEachMode) {
  Rowed<GoblinFlight>* flight = Flight();
  ASSERT_NE(flight, nullptr);
  struct Case {
    bool air;
    int first, second;
    IntFloat speed, power;
    const char* arrow;
  };
  const IntFloat g = BaseActor::_grid_size.x;
  int id = 3;
  for (Case c : {Case{false, 4, 5, IntFloat(8) * g, IntFloat(5), "Projectile/arrow"},
                 Case{true, 3, 6, IntFloat(12) * g, IntFloat(7.5), "Projectile/arrow_red"}}) {
    ProjectileManager::instance().Reset();
    Unit* target = Ahead(2, id++, c.air);
    flight->Start_Attack(target);
    ASSERT_EQ(reserved().size(), 2u) << c.air;
    for (int i = 0; i < 2; ++i) {
      const DelayedProjectileData& d = *reserved()[static_cast<size_t>(i)];
      EXPECT_EQ(d.remain_frame, i == 0 ? c.first : c.second) << c.air;
      EXPECT_EQ(d.ctx->muzzle_index, i);
      EXPECT_EQ(d.ctx->speed, c.speed) << c.air;
      EXPECT_EQ(d.ctx->attack_power, c.power) << c.air;
      EXPECT_EQ(d.source, Template(c.arrow)) << c.air;
    }
    field->RemoveActorNow(target);
  }
}

// Air units at param1 (5) cells, the rest at its attack distance (2.5); the
// first candidate in reach in picking order, a nearer one out of reach or not.
TEST_F(AirHuntersTest, TheGoblinFlightReachesAirFartherAndTakesTheFirstInReach) {
  Rowed<GoblinFlight>* flight = Flight();
  ASSERT_NE(flight, nullptr);
  Unit* ground = Ahead(3.5, 3, false);
  Unit* air = Ahead(4.5, 4, true);
  EXPECT_EQ(flight->CheckAttackableDistance(*ground), -1);
  EXPECT_EQ(flight->CheckAttackableDistance(*air), 0);
  EXPECT_EQ(flight->FindAttackableActor(IntFloat(5)), air);
}

// A row with one hit time times both hits by it, with a warning.
TEST_F(AirHuntersTest, ARowWithOneHitTimeUsesItForBoth) {
  RefActor* row = UnitRow(kGoblinFlight);
  row->attack_range = IntFloat(2.5);
  row->can_attack_air_unit = true;
  row->hit_time = IntFloat(0.4);
  engine::LogCapture log;
  auto* flight = SpawnTyped<GoblinFlight>("Actor/goblin_flight", kGoblinFlight, row, P(0, 0), 0, 2);
  ASSERT_NE(flight, nullptr);
  EXPECT_TRUE(log.Contains(engine::LogLevel::kWarning, "one hit time for two hits"));
  flight->Start_Attack(Ahead(2, 3, false));
  ASSERT_EQ(reserved().size(), 2u);
  EXPECT_EQ(reserved()[0]->remain_frame, 4);
  EXPECT_EQ(reserved()[1]->remain_frame, 4);
}

}  // namespace
}  // namespace unit_types_test
