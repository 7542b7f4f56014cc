// The tower of doom on the revealed 1v1 field, on its sample template: full
// hit points and everyone's sight while it is raised, the wear after it,
// and the strike on the spot where the target stood, whoever stands there
// when it lands.
#include <gtest/gtest.h>

#include "actors/BuildingFixture.h"
#include "actors/buildings/TowerofDoom.h"
#include "actors/projectiles/DelayedProjectileData.h"
#include "actors/projectiles/ProjectileContext.h"

namespace buildings_test {
namespace {

using TestDoom = Rowed<TowerofDoom>;

class TowerofDoomTest : public BuildingTest {
 protected:
  const IntFloat kCell = actors_test::kGridSize.x;
  Vector2 Cells(double x) const { return Vector2(kCell * IntFloat(x), IntFloat::zero); }

  RefActor* DoomRow(double training, double duration) {
    RefActor* r = TowerRow(31);
    r->training_time = IntFloat(training);
    r->duration_time = IntFloat(duration);
    r->hit_effect_range = IntFloat(1);
    r->range_hit_max = 10;
    r->range_hit_type = 2;
    r->range_hit_mass = 100;
    return r;
  }
  TestDoom* SpawnDoom(RefActor* row) {
    return SpawnRowed<TestDoom>("Actor/tower_of_doom", row, P(0, 0), 0, 1, IntFloat(1000), IntFloat(40));
  }
  ActorClassTable::Override doom_class = RowedClass<TestDoom>("TowerofDoom");
};

TEST_F(TowerofDoomTest, RaisedAtFullHitPointsAndSeenByEveryone) {
  TestDoom* doom = SpawnDoom(DoomRow(5, 0));
  ASSERT_NE(doom, nullptr);
  EXPECT_TRUE(doom->is_activating());
  EXPECT_EQ(doom->hp(), doom->hp_max());
  const MatchFog& fog = match->match_fog();
  ASSERT_EQ(fog.instance_reveal_map.size(), 1u);
  const MatchFog_InstanceReveal& reveal = *fog.instance_reveal_map.begin()->second;
  EXPECT_EQ(reveal.team_type_filter, -1);
  EXPECT_EQ(reveal.end_frame, FrameTime::frame + 50);
  EXPECT_EQ(reveal.bound, fog.makeBound(doom->Position(), IntFloat(2)));
  Step(20);
  EXPECT_EQ(doom->hp(), doom->hp_max()) << "no growth while raised";
  Step(30);
  EXPECT_FALSE(doom->is_activating());
  EXPECT_EQ(match->activated.size(), 1u);
}

// duration 10 s: a twentieth every half second after the activation.
TEST_F(TowerofDoomTest, WearsDownOverItsDurationOnceActive) {
  TestDoom* doom = SpawnDoom(DoomRow(1, 10));
  ASSERT_NE(doom, nullptr);
  const IntFloat max = doom->hp_max();
  while (doom->is_activating()) Step();
  EXPECT_EQ(doom->self_destruction_damage(), max / IntFloat(20));
  Step(5);
  EXPECT_EQ(doom->hp(), max - max / IntFloat(20));
  Step(94);
  EXPECT_FALSE(doom->is_dead());
  Step(2);
  EXPECT_TRUE(doom->is_dead());
}

TEST_F(TowerofDoomTest, StrikeFallsWhereTheTargetStood) {
  TestDoom* doom = SpawnDoom(DoomRow(0, 0));
  ASSERT_NE(doom, nullptr);
  TestUnit* runner = SpawnUnit(UnitRow(600), Cells(3), 1, 10, IntFloat(1000));
  Step();
  ASSERT_EQ(doom->attack_target(), runner);
  ASSERT_EQ(ProjectileManager::instance().reserved_list().size(), 1u);
  const ProjectileContext* ctx = ProjectileManager::instance().reserved_list().front()->ctx;
  EXPECT_EQ(ctx->end, runner->Position());
  EXPECT_EQ(ctx->attack_power, IntFloat(40));
  // The aimed actor leaves; another steps onto its spot.
  field->RemoveActorNow(runner);
  TestUnit* stander = SpawnUnit(UnitRow(601), Cells(3), 1, 11, IntFloat(1000));
  StepAndShow(10);
  EXPECT_LT(stander->hp(), IntFloat(1000)) << "the spot is struck, whoever stands there";
}

}  // namespace
}  // namespace buildings_test
