// The plunderer on the revealed 1v1 field: mana for its owner at each hit
// frame of a strike on a mine, also after its death, and none from other
// targets.
#include <gtest/gtest.h>

#include "actors/UnitTypesFixture.h"
#include "actors/buildings/Mine.h"
#include "actors/units/melee/Plunderer.h"

namespace unit_types_test {
namespace {

using combat_test::Hall;
using combat_test::P;

// Drives a strike frame by frame and reads its effect as the change in the mana of brains[0], the
// plunderer's side; the mine stands on team 1. Both actors get fixed ids that are used again
// within a test, so the earlier holder has to be removed before the next spawn.
class PlundererTest : public UnitTypesTest {
 protected:
  PlundererTest() { Use<Plunderer>("Plunderer"); }
  Rowed<Plunderer>* SpawnPlunderer() {
    return SpawnTyped<Plunderer>("Actor/goblin_plunderer", Const::ActorID_GoblinPlunderer, nullptr, P(0, 0), 0, 2);
  }
  BaseActor* SpawnMine(int id) {
    return field->SpawnActor(Template("Actor/mine"), CardOf(1, IntFloat(1000), IntFloat(10), Const::ActorID_Mine),
                             P(0, 14), IntVector2(12, 23), 1, id);
  }
  double Mana() const { return static_cast<double>(brains[0].mana_ifloat()); }
};

// Two hit times (0.3 s, 0.6 s) and param1 = 2: 2 at frame 3 and 2 at frame 6.
TEST_F(PlundererTest, EachHitOnAMineGrantsManaAtItsFrameAlsoAfterDeath) {
  for (bool dies : {false, true}) {
    Rowed<Plunderer>* plunderer = SpawnPlunderer();
    BaseActor* mine = SpawnMine(3);
    ASSERT_NE(plunderer, nullptr);
    ASSERT_TRUE(Plunderer::IsMine(mine));
    // Taken anew in each pass, because the 4 mana granted in the first pass stays with the owner.
    const double start = Mana();
    plunderer->Start_Attack(mine);
    EXPECT_EQ(plunderer->pending_grants(), 2u);
    // Struck down after Start_Attack has queued both grants and before either is due, so both
    // passes must yield the same mana.
    if (dies) plunderer->AddDamage(nullptr, IntFloat(1000), Const::DamageType_Melee, false);
    // Stops one frame short of the first grant: 2 + 1 reaches frame 3, and 3 more reach frame 6.
    Step(2);
    EXPECT_EQ(Mana(), start) << dies;
    Step();
    EXPECT_EQ(Mana(), start + 2) << dies;
    Step(3);
    EXPECT_EQ(Mana(), start + 4) << dies;
    EXPECT_EQ(plunderer->pending_grants(), 0u);
    EXPECT_EQ(brains[1].mana_ifloat(), IntFloat::zero) << "nothing taken from the mine's owner";
    field->RemoveActorNow(plunderer);
    field->RemoveActorNow(mine);
  }
}

TEST_F(PlundererTest, OtherTargetsGrantNothingAndANewLifeForgetsPendingGrants) {
  Rowed<Plunderer>* plunderer = SpawnPlunderer();
  Hall* hall = SpawnHall(P(0, 20), 1, 3);
  Unit* unit = Dummy(P(10, 10), 1, 4);
  ASSERT_NE(plunderer, nullptr);
  const double start = Mana();
  plunderer->Start_Attack(hall);
  // Eight steps run past frame 6, where a second grant would have landed.
  Step(8);
  plunderer->Start_Attack(unit);
  Step(8);
  EXPECT_EQ(Mana(), start);
  BaseActor* mine = SpawnMine(5);
  plunderer->Start_Attack(mine);
  // Removed with no step in between, so its grants are still pending when the next plunderer takes
  // over id 2.
  field->RemoveActorNow(plunderer);
  Rowed<Plunderer>* again = SpawnPlunderer();
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(again->pending_grants(), 0u);
  Step(8);
  EXPECT_EQ(Mana(), start);
}

}  // namespace
}  // namespace unit_types_test
