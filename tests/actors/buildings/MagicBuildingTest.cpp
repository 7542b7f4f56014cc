// The magic building on the revealed 1v1 field: immune to everything but
// its own wear, the strip it blocks, and its lifetime from param2 (the
// sample base powers: a strip three cells wide, twenty seconds).
#include <gtest/gtest.h>

#include <vector>

#include "actors/BattleServices.h"
#include "actors/BuildingFixture.h"
#include "actors/buildings/MagicBuilding.h"
#include "engine/rendering/Renderer.h"
#include "field/navigation/meshing/NavMesh2D_Obstacle.h"

namespace buildings_test {
namespace {

using TestMagic = Rowed<MagicBuilding>;
constexpr int kMagicBuilding = 32;
// A row without base powers: param1 and param2 read 0.
constexpr int kBarePowers = 39;

// The override registers TestMagic under the class name "MagicBuilding" and is a member, so it
// holds for as long as one test runs and is in place before the first SpawnMagic.
class MagicBuildingTest : public BuildingTest {
 protected:
  // Places the building at the origin for team 0 with id 1, 1000 hit points and no attack power.
  // Only the row differs between the tests, so a test picks its base powers by the id alone.
  TestMagic* SpawnMagic(int id = kMagicBuilding) {
    return SpawnRowed<TestMagic>("Actor/magic_building", BuildingRow(id), P(0, 0), 0, 1, IntFloat(1000),
                                 IntFloat::zero);
  }
  ActorClassTable::Override magic_class = RowedClass<TestMagic>("MagicBuilding");
};

TEST_F(MagicBuildingTest, OnlyItsOwnWearHurtsIt) {
  TestMagic* magic = SpawnMagic();
  TestUnit* enemy = SpawnUnit(UnitRow(600), P(30, 0), 1, 10);
  ASSERT_NE(magic, nullptr);
  const IntFloat full = magic->hp();
  // Each blow is 5000 against 1000 hit points, so a single type that got through would show at
  // once in the hit points as well as in the return value.
  for (int type : {Const::DamageType_Melee, Const::DamageType_Range, Const::DamageType_SuddenDeath}) {
    EXPECT_FALSE(magic->AddDamage(enemy, IntFloat(5000), type, false)) << type;
    EXPECT_EQ(magic->hp(), full) << type;
  }
  // Attacker and type both change here: the building strikes itself with the self-destruction
  // type, the one form of damage that AddDamage accepts in this test.
  EXPECT_TRUE(magic->AddDamage(magic, IntFloat(5000), Const::DamageType_SelfDestruction, false));
}

// param2 20 s: a fortieth every half second, down after twenty seconds.
TEST_F(MagicBuildingTest, FallsAfterItsLifetime) {
  TestMagic* magic = SpawnMagic();
  ASSERT_NE(magic, nullptr);
  // The building is active from its spawn, so its lifetime starts there and the steps below can be
  // counted from zero.
  EXPECT_FALSE(magic->is_activating());
  const IntFloat max = magic->hp_max();
  // Twenty seconds hold forty half-second intervals, so each takes 1000 / 40 = 25 hit points.
  EXPECT_EQ(magic->self_destruction_damage(), max / IntFloat(40));
  // Ten steps make a second, so five steps reach the first wear: 1000 - 25 = 975.
  Step(5);
  EXPECT_EQ(magic->hp(), max - max / IntFloat(40));
  // This makes 199 steps. The portion at step 195 was the 39th, so 25 hit points are left; the
  // last one is due at step 200, which the two steps below pass.
  Step(194);
  EXPECT_FALSE(magic->is_dead());
  Step(2);
  EXPECT_TRUE(magic->is_dead());
  ASSERT_EQ(match->destroyed.size(), 1u);
}

TEST_F(MagicBuildingTest, NoLifetimeNeverWears) {
  TestMagic* magic = SpawnMagic(kBarePowers);
  ASSERT_NE(magic, nullptr);
  // A next frame of 0 means that no wear is scheduled. The thirty steps that follow would
  // otherwise have held six half-second intervals.
  EXPECT_EQ(magic->self_destruction_next_frame(), 0);
  Step(30);
  EXPECT_EQ(magic->hp(), magic->hp_max());
}

TEST_F(MagicBuildingTest, BlocksAStripTwoWPlusOneCellsWide) {
  struct Case {
    int id;
    double half_cells;
  };
  // The half width is param1 plus half a cell: a param1 of 1 gives 1.5, three cells in all, and
  // the bare row's 0 still blocks the building's own cell.
  for (Case c : {Case{kMagicBuilding, 1.5}, Case{kBarePowers, 0.5}}) {
    TestMagic* magic = SpawnMagic(c.id);
    ASSERT_NE(magic, nullptr);
    const auto obstacle = magic->CreateObstacle();
    ASSERT_NE(obstacle, nullptr);
    const RVO::Vector2 p = magic->Position();
    const IntFloat dx = IntFloat(c.half_cells) * actors_test::kGridSize.x;
    // The depth does not follow param1. It is a quarter cell to either side, half a cell in all,
    // for both rows.
    const IntFloat dy = IntFloat(0.25) * actors_test::kGridSize.y;
    // The vectors are compared element by element, so the corner order counts too: from the low x,
    // low y corner along x first, then up and back.
    EXPECT_EQ(obstacle->paths, (std::vector<RVO::Vector2>{{p.x - dx, p.y - dy}, {p.x + dx, p.y - dy},
                                                          {p.x + dx, p.y + dy}, {p.x - dx, p.y + dy}}))
        << c.id;
    EXPECT_FALSE(obstacle->is_wall);
    EXPECT_EQ(obstacle->team_type, 0);
    // The next case spawns with the same id on the same spot, so the field has to be free of this
    // one.
    field->RemoveActorNow(magic);
  }
}

class CampCount : public BattleServices {
 public:
  std::vector<int> states;
  void AddInfo_CampInfo(int state) override { states.push_back(state); }
};

// The flag in its side's colours; the owner alone sees the range circle,
// and a ranked match counts the owner's built camp.
TEST_F(MagicBuildingTest, LooksAndTheCampCountFollowTheSide) {
  CampCount count;
  // The services now point at a local object, which is why the test installs null again before it
  // ends.
  BattleServices::Install(&count);
  struct Case {
    int team;
    int match_type;
    const char* flag;
    bool circle;
    size_t counted;
  };
  // The middle case changes the side and the last one the match type, so each condition for the
  // camp count fails once on its own.
  for (Case c : {Case{0, 1, "Sprite_FlagBlue", true, 1}, Case{1, 1, "Sprite_FlagRed", false, 0},
                 Case{0, 2, "Sprite_FlagBlue", true, 0}}) {
    // The count arrives during the spawn itself, as no step runs before it is checked. The record
    // therefore has to be emptied before SpawnRowed, not after it.
    count.states.clear();
    match->SetMatchType(c.match_type);
    auto* magic = SpawnRowed<TestMagic>("Actor/magic_building", BuildingRow(kMagicBuilding), P(0, 0), c.team,
                                        1 + c.team, IntFloat(1000), IntFloat::zero);
    ASSERT_NE(magic, nullptr);
    ASSERT_NE(magic->flag_renderer(), nullptr);
    EXPECT_EQ(magic->flag_renderer()->materialName(), c.flag) << c.team;
    ASSERT_NE(magic->flag_center_renderer(), nullptr);
    EXPECT_EQ(magic->flag_center_renderer()->materialName(), c.flag) << c.team;
    EXPECT_EQ(magic->range_effect() != nullptr, c.circle) << c.team;
    // This builds a vector of c.counted elements, each 1: {1} for the counted camp and an empty
    // vector for the others.
    EXPECT_EQ(count.states, std::vector<int>(c.counted, 1)) << c.team << " " << c.match_type;
    field->RemoveActorNow(magic);
    // The building is still read after its removal. That works because RemoveActorNow does not
    // destroy the object at once.
    EXPECT_EQ(magic->range_effect(), nullptr) << "the circle goes with the building";
  }
  BattleServices::Install(nullptr);
}

}  // namespace
}  // namespace buildings_test
