// A wide melee body whose target stands just across a wall: in reach
// by distance, but it must walk on to the target's outline point instead of
// striking through the wall. The same pair on open ground strikes.
#include <gtest/gtest.h>

#include "actors/CombatFixture.h"
#include "actors/buildings/Wall.h"
#include "match/territory/DominationData.h"

namespace combat_test {
namespace {

class RowedWall : public Wall {
 public:
  const RefActor* row = nullptr;

 protected:
  const RefActor* CardRefData(const MatchCard* card) const override {
    return row != nullptr ? row : BaseActor::CardRefData(card);
  }
};

class CombatWallTest : public CombatTest {
 protected:
  // The sample wall (five cells wide) of the walking unit's own team, so
  // that it is no target itself, centred on the cell; returns its bottom
  // and top edges. Every team's walls cut a straight line.
  RowedWall* SpawnWall(IntVector2 cell, IntFloat& bottom, IntFloat& top) {
    RefActor* r = Row(990, 1);
    r->radius = IntFloat(1);
    r->mass = 20000;
    r->move_speed = IntFloat::zero;
    r->domination_type = 4;
    pending_wall = r;
    const DominationData& d = match->domination();
    const Vector2 pos = d.MakeCellPos(cell) + d.half_size();
    auto* wall = dynamic_cast<RowedWall*>(
        field->SpawnActor(Template("Actor/wall"), CardOf(0, IntFloat(1000)), pos, cell, 0, 90));
    bottom = d.MakeCellPos(cell).y;
    top = bottom + d.size().y;
    return wall;
  }

  static inline const RefActor* pending_wall = nullptr;
  ActorClassTable::Override wall_class{ActorClassEntry{
      "Wall",
      [](engine::GameObject& o) -> BaseActor* {
        auto* w = o.GetComponent<RowedWall>();
        if (w != nullptr) w->row = pending_wall;
        return w;
      },
      [](engine::GameObject& o) -> BaseActor* {
        auto* w = o.AddComponent<RowedWall>();
        w->row = pending_wall;
        return w;
      }}};
};

TEST_F(CombatWallTest, ABigMeleeBodyBehindAWallWalksToTheOutlinePointInsteadOfStriking) {
  IntFloat bottom, top;
  RowedWall* wall = SpawnWall(IntVector2(12, 20), bottom, top);
  ASSERT_NE(wall, nullptr);
  Step(2);  // the mesh takes the wall in
  const IntFloat wall_x = wall->Position().x;

  RefActor* big = UnitRow(991);
  big->radius = IntFloat(1.2);  // wider than a cell
  big->move_speed = IntFloat::zero;
  RefActor* dummy = UnitRow(992);
  dummy->can_attack_ground_unit = false;
  dummy->move_speed = IntFloat::zero;
  const IntFloat gap(5);
  // Centre to the target's outline is about 19.6, inside the reach of 24.6.
  Unit* walled = SpawnUnit(big, Vector2(wall_x, bottom - gap), 0, 1);
  Unit* across = SpawnUnit(dummy, Vector2(wall_x, top + gap), 1, 2);
  // The same pair well clear of the wall.
  const IntFloat open_x = wall_x - IntFloat(150);
  Unit* open = SpawnUnit(big, Vector2(open_x, bottom - gap), 0, 3);
  Unit* open_target = SpawnUnit(dummy, Vector2(open_x, top + gap), 1, 4);
  ASSERT_FALSE(walled->CheckCollsionLine(walled->Position(), across->Position())) << "the wall cuts the line";
  ASSERT_TRUE(open->CheckCollsionLine(open->Position(), open_target->Position()));

  EXPECT_EQ(walled->AttackMoveCommand_SetAttackTarget(across, 0), 4);
  EXPECT_EQ(walled->DestinationPosition(), walled->attack_pos());
  EXPECT_EQ(open->AttackMoveCommand_SetAttackTarget(open_target, 0), 1);
  EXPECT_EQ(open->actor_state(), Const::ActorState_Attack);

  // Through its own attack-move the walled unit keeps choosing to walk.
  for (int i = 0; i < 8; ++i) {
    Step();
    EXPECT_NE(walled->actor_state(), Const::ActorState_Attack) << "frame " << i;
  }
  EXPECT_EQ(walled->attack_target(), across);
  EXPECT_EQ(walled->DestinationPosition(), walled->attack_pos());
  EXPECT_EQ(across->hp(), IntFloat(100));
  EXPECT_LT(open_target->hp(), IntFloat(100));
}

}  // namespace
}  // namespace combat_test
