// The ice golems on the revealed 1v1 field: the burst a second after the
// golem's death (once, buildings spared, the frozen hidden from every pick,
// a neutral frozen without a look of its own) and the small golem's deploy:
// unpushable for the rounded deploy time, debris only when killed deploying.
#include <gtest/gtest.h>

#include <string>

#include "actors/buffs/BuffEffect.h"
#include "actors/UnitTypesFixture.h"
#include "actors/effects/Effect_Single.h"
#include "actors/units/melee/IceGolem.h"
#include "actors/units/melee/IceGolem_Mini.h"
#include "engine/scene/GameObject.h"

namespace unit_types_test {
namespace {

using combat_test::Hall;
using combat_test::P;

constexpr int kIceGolem = 314;
constexpr int kIceGolemMini = 315;

class IceGolemTest : public UnitTypesTest {
 protected:
  IceGolemTest() {
    Use<IceGolem>("IceGolem");
    Use<IceGolem_Mini>("IceGolem_Mini");
  }

  // Clones of the effect template `name` now on the board.
  int EffectsOf(const std::string& name) const {
    int n = 0;
    for (Effect_Single* e : field->gameObject()->GetComponentsInChildren<Effect_Single>(false)) {
      if (e->gameObject()->name().find(name) != std::string::npos) ++n;
    }
    return n;
  }
};

// The sample golem: radius 1.5 cells, attack x 0.5, 2 s of freeze, burst 1 s
// after death (the death clip lasts longer, so it fires).
TEST_F(IceGolemTest, TheBurstComesOnceASecondAfterDeathAndSparesBuildings) {
  auto* golem = SpawnTyped<IceGolem>("Actor/ice_golem", kIceGolem, nullptr, P(0, 0), 0, 2);
  ASSERT_NE(golem, nullptr);
  Unit* enemy = Dummy(P(0, 10), 1, 3);
  Unit* neutral = Dummy(P(-10, 0), 2, 4);
  Hall* hall = SpawnHall(P(16, 0), 1, 5);
  ASSERT_NE(neutral, nullptr);
  golem->AddDamage(nullptr, IntFloat(1000), Const::DamageType_Melee, false);
  const int died = FrameTime::frame;
  EXPECT_EQ(golem->explosion_frame(), died + 10);
  Step(9);
  EXPECT_EQ(enemy->hp(), IntFloat(1000)) << "not before the second is over";
  Step();
  const IntFloat after_burst = enemy->hp();
  EXPECT_LT(after_burst, IntFloat(1000));
  EXPECT_LT(neutral->hp(), IntFloat(1000)) << "a neutral is hit too";
  EXPECT_EQ(golem->explosion_frame(), 0);
  Step();
  for (BaseActor* frozen : {static_cast<BaseActor*>(enemy), static_cast<BaseActor*>(neutral)}) {
    EXPECT_TRUE(frozen->is_stunned());
    EXPECT_TRUE(frozen->is_invisible());
    EXPECT_FALSE(frozen->can_pick()) << "hidden from target choice and area hits";
    EXPECT_NE(frozen->buff_manager().Find(IceGolem::_buff_id, Const::BuffType_Mass), nullptr);
  }
  EXPECT_EQ(golem->FreezeVisual(2), nullptr) << "a neutral has no freeze look";
  EXPECT_EQ(hall->hp(), IntFloat(1000));
  EXPECT_EQ(hall->GetBuffCounts(Const::BuffType_Stun), 0);
  Step(5);
  EXPECT_EQ(enemy->hp(), after_burst) << "once";
}

TEST_F(IceGolemTest, TheFreezeEndsAfterItsTime) {
  auto* golem = SpawnTyped<IceGolem>("Actor/ice_golem", kIceGolem, nullptr, P(0, 0), 0, 2);
  Unit* enemy = Dummy(P(0, 10), 1, 3);
  ASSERT_NE(golem, nullptr);
  golem->AddDamage(nullptr, IntFloat(1000), Const::DamageType_Melee, false);
  Step(10);  // the burst: 20 frames of freeze, the first counted in its own step
  Step(18);
  EXPECT_TRUE(enemy->is_invisible());
  Step();
  EXPECT_FALSE(enemy->is_invisible());
  EXPECT_TRUE(enemy->can_pick());
}

// Deploy 1.5 s: 15 frames of the mass buff, ending with the deploy.
TEST_F(IceGolemTest, TheSmallGolemIsPinnedForTheRoundedDeployTime) {
  auto* mini = SpawnTyped<IceGolem_Mini>("Actor/ice_golem_mini", kIceGolemMini, nullptr, P(0, 0), 0, 2);
  ASSERT_NE(mini, nullptr);
  const BuffEffect* pin = mini->buff_manager().Find(IceGolem_Mini::buff_id, Const::BuffType_Mass);
  ASSERT_NE(pin, nullptr);
  EXPECT_EQ(pin->list_buff_info().front().remain_frame(), 15);
  EXPECT_EQ(mini->wake_up_ani_frame(), mini->deploy_end_frame - 3) << "the template's wake-up frame";
  Step(14);
  EXPECT_TRUE(mini->buff_manager().HasBuff(IceGolem_Mini::buff_id, Const::BuffType_Mass));
  EXPECT_TRUE(mini->is_deploying());
  Step();
  EXPECT_FALSE(mini->buff_manager().HasBuff(IceGolem_Mini::buff_id, Const::BuffType_Mass));
  EXPECT_TRUE(mini->wake_up());
}

TEST_F(IceGolemTest, OnlyASmallGolemKilledWhileDeployingLeavesDebris) {
  for (bool deploying : {true, false}) {
    auto* mini = SpawnTyped<IceGolem_Mini>("Actor/ice_golem_mini", kIceGolemMini, nullptr, P(0, 0), 0, 2);
    ASSERT_NE(mini, nullptr);
    if (!deploying) Step(20);
    const int before = EffectsOf("snow_parts");
    mini->AddDamage(nullptr, IntFloat(1000), Const::DamageType_Melee, false);
    EXPECT_EQ(EffectsOf("snow_parts") - before, deploying ? 1 : 0) << deploying;
    field->RemoveActorNow(mini);
  }
}

}  // namespace
}  // namespace unit_types_test
