// The rhino on the revealed 1v1 field: a ram as hard as its health, spent
// by a target that still stands, kept by one that fell; no ram while
// provoked, no return once it has rammed.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "actors/BattleServices.h"
#include "actors/UnitTypesFixture.h"
#include "actors/units/melee/Rhino.h"
#include "engine/audio/AudioClip.h"

namespace unit_types_test {
namespace {

using combat_test::P;

class RhinoTest : public UnitTypesTest {
 protected:
  RhinoTest() { Use<Rhino>("Rhino"); }
  Rowed<Rhino>* SpawnRhino() {
    return SpawnTyped<Rhino>("Actor/rhino", Const::ActorID_Rhinoceros, nullptr, P(0, 0), 0, 2, IntFloat(100),
                             IntFloat(40));
  }
};

TEST_F(RhinoTest, ItRamsAsHardAsItsHealthAllows) {
  Rowed<Rhino>* rhino = SpawnRhino();
  Unit* target = Dummy(P(0, 14), 1, 3);
  ASSERT_NE(rhino, nullptr);
  rhino->SetHp(IntFloat(50));
  rhino->Start_Attack(target);
  EXPECT_EQ(target->predicted_damage(), IntFloat(20));
  EXPECT_TRUE(rhino->in_attack());
}

// The effect sounds the rhino leaves on the board.
class BoardSounds : public BattleServices {
 public:
  std::vector<std::string> clips;
  void PlayEffectSound_Delayed(const std::shared_ptr<engine::AudioClip>& clip, Vector2f, float) override {
    clips.push_back(clip != nullptr ? clip->name() : "");
  }
};

// Walking into the target under its own command: the ram ends the rhino
// when the target stands (its hit heard on the board, where it stood), not
// when the target fell during the ram.
TEST_F(RhinoTest, ItIsSpentUnlessItsTargetFellFirst) {
  for (bool target_falls : {true, false}) {
    BoardSounds sounds;
    BattleServices::Install(&sounds);
    Rowed<Rhino>* rhino = SpawnRhino();
    Unit* target = Dummy(P(0, 14), 1, 3, target_falls ? IntFloat(10) : IntFloat(1000));
    ASSERT_NE(rhino, nullptr);
    for (int i = 0; i < 60 && !rhino->in_attack(); ++i) Step();
    ASSERT_TRUE(rhino->in_attack()) << target_falls;
    Step(15);
    EXPECT_EQ(rhino->hp() > IntFloat::zero, target_falls) << target_falls;
    EXPECT_EQ(target->hp() > IntFloat::zero, !target_falls) << target_falls;
    BattleServices::Install(nullptr);
    EXPECT_EQ(sounds.clips, target_falls ? std::vector<std::string>{} : std::vector<std::string>{"sfx_rhino_hit"});
    field->RemoveActorNow(target);
    field->RemoveActorNow(rhino);
  }
}

TEST_F(RhinoTest, AProvokedRhinoFollowsButNeverRams) {
  Rowed<Rhino>* rhino = SpawnRhino();
  Unit* target = Dummy(P(0, 14), 1, 3);
  ASSERT_NE(rhino, nullptr);
  rhino->AddBuffEffect(1, 3, 99, Const::BuffType_Provocation, 1000, IntFloat::one, IntFloat::zero);
  Step(60);
  EXPECT_FALSE(rhino->in_attack());
  EXPECT_EQ(target->hp(), IntFloat(1000));
  EXPECT_EQ(rhino->CheckAttackableDistance(*target), Rhino::kProvokedReach);
}

TEST_F(RhinoTest, AReturnOrderAfterTheRamIsIgnored) {
  Rowed<Rhino>* rhino = SpawnRhino();
  Unit* target = Dummy(P(0, 14), 1, 3, IntFloat(10));
  SpawnHall(P(0, -200), 0, 9);
  ASSERT_NE(rhino, nullptr);
  Step(12);
  rhino->Start_Attack(target);
  Step(15);
  ASSERT_GT(rhino->hp(), IntFloat::zero) << "it survived its ram";
  rhino->StartCommand_Return(100);
  EXPECT_FALSE(rhino->is_returning());
}

}  // namespace
}  // namespace unit_types_test
