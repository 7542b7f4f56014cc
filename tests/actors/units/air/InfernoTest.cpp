// The inferno on the revealed 1v1 field: the beam's warm-up on a new
// target, damage growing on one target up to its cap, the pause after a
// kill, and the beam decided in the step that sees the target leave reach.
#include <gtest/gtest.h>

#include <vector>

#include "actors/UnitTypesFixture.h"
#include "actors/units/air/Inferno.h"
#include "engine/audio/AudioSource.h"

namespace unit_types_test {
namespace {

using combat_test::P;

constexpr int kInferno = 316;

class InfernoTest : public UnitTypesTest {
 protected:
  InfernoTest() { Use<Inferno>("Inferno"); }
  Rowed<Inferno>* SpawnInferno() {
    return SpawnTyped<Inferno>("Actor/inferno", kInferno, nullptr, P(0, 0), 0, 2, IntFloat(100), IntFloat(10));
  }
  // Steps until the unit's target has lost hit points (at most `limit` steps).
  int StepUntilHit(const BaseActor& target, int limit) {
    const IntFloat before = target.hp();
    for (int i = 1; i <= limit; ++i) {
      Step();
      if (target.hp() != before) return i;
    }
    return -1;
  }
};

// The sample row: amplified x2 at most every 0.5 s up to x4; cycles of 0.5 s
// plus the step that restarts them, so every tick may grow.
TEST_F(InfernoTest, TicksOnOneTargetGrowToTheCap) {
  Rowed<Inferno>* inferno = SpawnInferno();
  Unit* target = Dummy(P(0, 25), 1, 3, IntFloat(10000));
  ASSERT_NE(inferno, nullptr);
  ASSERT_GT(StepUntilHit(*target, 40), 0);
  EXPECT_GE(FrameTime::frame, inferno->show_burn_line_frame()) << "nothing during the warm-up";
  std::vector<double> ticks{10000.0 - static_cast<double>(target->hp())};
  std::vector<int> levels{inferno->amplified_level()};
  EXPECT_TRUE(inferno->show_burn_line());
  while (ticks.size() < 4) {
    const IntFloat before = target->hp();
    ASSERT_GT(StepUntilHit(*target, 20), 0);
    ticks.push_back(static_cast<double>(before - target->hp()));
    levels.push_back(inferno->amplified_level());
  }
  EXPECT_EQ(ticks, (std::vector<double>{10, 20, 40, 40}));
  EXPECT_EQ(levels, (std::vector<int>{0, 1, 2, 2}));
}

TEST_F(InfernoTest, ANewTargetIsWarmedUpAgainAndGetsNoDamageMeanwhile) {
  Rowed<Inferno>* inferno = SpawnInferno();
  Unit* a = Dummy(P(0, 25), 1, 3, IntFloat(10000));
  Unit* b = Dummy(P(10, 25), 1, 4, IntFloat(10000));
  ASSERT_NE(inferno, nullptr);
  Step();
  inferno->Start_Attack(a);
  const int warm_end = inferno->show_burn_line_frame();
  EXPECT_EQ(warm_end, FrameTime::frame + 5);
  EXPECT_EQ(a->hp(), IntFloat(10000));
  Step(5);
  inferno->Start_Attack(b);  // another target: warm-up again, no damage
  EXPECT_EQ(b->hp(), IntFloat(10000));
  EXPECT_EQ(inferno->show_burn_line_frame(), FrameTime::frame + 5);
  Step(5);
  inferno->Start_Attack(a);  // attacked before, but not last: warm-up again
  EXPECT_EQ(a->hp(), IntFloat(10000));
}

// param4 = 1 s: after the kill it waits ten frames although an enemy is near.
TEST_F(InfernoTest, AKillMakesItIdleWithEnemiesNear) {
  Rowed<Inferno>* inferno = SpawnInferno();
  Unit* weak = Dummy(P(0, 25), 1, 3, IntFloat(5));
  Unit* next = Dummy(P(8, 25), 1, 4, IntFloat(10000));
  ASSERT_NE(inferno, nullptr);
  ASSERT_GT(StepUntilHit(*weak, 40), 0);
  ASSERT_TRUE(weak->is_dead());
  Step();
  const int killed = FrameTime::frame;
  EXPECT_EQ(inferno->next_attackable_frame, killed + 10);
  while (FrameTime::frame < killed + 9) {
    Step();
    EXPECT_NE(inferno->actor_state(), Const::ActorState_Attack) << FrameTime::frame;
  }
  EXPECT_EQ(next->hp(), IntFloat(10000));
}

TEST_F(InfernoTest, TheBeamGoesTheStepAfterTheTargetLeavesReach) {
  Rowed<Inferno>* inferno = SpawnInferno();
  Unit* target = Dummy(P(0, 25), 1, 3, IntFloat(10000));
  ASSERT_NE(inferno, nullptr);
  ASSERT_GT(StepUntilHit(*target, 40), 0);
  ASSERT_TRUE(inferno->show_burn_line());
  // The shown frame: the beam on, its burning sound looping.
  inferno->Update();
  auto* sound = inferno->gameObject()->GetComponentInChildren<engine::AudioSource>(true);
  ASSERT_NE(sound, nullptr);
  ASSERT_NE(sound->clip(), nullptr);
  EXPECT_EQ(sound->clip()->name(), "sfx_inferno_burn");
  EXPECT_TRUE(sound->loop());
  EXPECT_TRUE(sound->isPlaying());
  target->SetSimPosition(P(0, 200));
  Step();
  EXPECT_FALSE(inferno->show_burn_line());
  inferno->Update();
  EXPECT_EQ(sound->clip(), nullptr) << "the beam and its sound go together";
  EXPECT_FALSE(sound->isPlaying());
}

}  // namespace
}  // namespace unit_types_test
