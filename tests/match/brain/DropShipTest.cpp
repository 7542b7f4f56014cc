// The drop ship under the rules: its flight, the drop recorded on every
// client where it reaches its point or falls, the owner's event 4 (sent
// again after a sync wait), the cargo, and its exit along its own column.
#include <gtest/gtest.h>

#include "actors/projectiles/ProjectileManager.h"
#include "actors/units/air/CarrierShip.h"
#include "actors/units/air/DropShip.h"
#include "match/SpawnFixture.h"

namespace spawn_test {
namespace {

class DropShipTest : public SpawnTest {
 protected:
  void SetUp() override {
    SpawnTest::SetUp();
    session->SpawnTownHallsNow();
    ASSERT_NE(Slot(0, 0, kDropShipRow), nullptr);
    ASSERT_NE(Slot(1, 0, kDropShipRow), nullptr);
  }
  // The halls shoot at the ships: their shots in flight go before the engine.
  void TearDown() override {
    ProjectileManager::instance().Reset();
    SpawnTest::TearDown();
  }
  // A ship of `member` sent from `from` to `to` (cells of the field's own coordinates).
  DropShip* Send(int member, IntVector2 to, IntVector2 from) {
    if (brains[member].ProcessSync_Event_SpawnActor(Event(0, kDropShipRow * 10 + 1, to, from)) != 0) {
      return nullptr;
    }
    const std::vector<BaseActor*> ships = Actors(member, kDropShipRow);
    return ships.empty() ? nullptr : dynamic_cast<DropShip*>(ships.back());
  }
  void StepAll(int frames = 1) {
    for (int i = 0; i < frames; ++i) {
      ++FrameTime::frame;
      field->doStep(FrameTime::frame);
      brains[0].doStep();
      brains[1].doStep();
    }
  }
  int DropEvents(int member) const {
    int n = 0;
    for (const PlayEvent& e : brains[member].req_play_events()) n += e.type == SyncConst::Event_SpawnActor_By_DropShip;
    return n;
  }
  const PlayEvent* DropEvent(int member) const {
    for (const PlayEvent& e : brains[member].req_play_events()) {
      if (e.type == SyncConst::Event_SpawnActor_By_DropShip) return &e;
    }
    return nullptr;
  }
  int Cargo(int member) const { return static_cast<int>(Actors(member, Const::ActorID_Goblin).size()); }
};

// Each side's ship drops once at its point, waits, flies along its column
// toward row 50 (team 0) or row -5 (team 1) and leaves the field. Only the
// local player's brain sends the event; the other member's comes from its
// own client, and both are honoured against the drop recorded here.
TEST_F(DropShipTest, AShipDropsAtItsPointOnceAndLeavesAlongItsColumn) {
  struct Case {
    int member;
    IntVector2 to, from;
    int exit_row;
  };
  for (Case c : {Case{0, {10, -50}, {10, -240}, 50}, Case{1, {-20, 60}, {-20, 240}, -5}}) {
    DropShip* ship = Send(c.member, c.to, c.from);
    ASSERT_NE(ship, nullptr) << c.member;
    const int id = ship->id();
    int frames = 0;
    while (!ship->drop_unit() && frames++ < 400) StepAll();
    ASSERT_TRUE(ship->drop_unit()) << c.member;
    EXPECT_LT((ship->Position() - Vector2(IntFloat(c.to.x), IntFloat(c.to.y))).magnitude(), IntFloat(1));
    const IntVector2 cell(static_cast<int>(ship->Position().x), static_cast<int>(ship->Position().y));
    ASSERT_EQ(DropEvents(c.member), c.member == 0 ? 1 : 0) << c.member;
    const PlayEvent e = c.member == 0 ? *DropEvent(0) : Event(4, kDropShipRow, cell);
    EXPECT_EQ(e.param_v, cell);
    brains[c.member].ProcessSync_Event_DropActors(e);
    const int cargo = Cargo(c.member);
    EXPECT_EQ(cargo, 4) << c.member;
    brains[c.member].ProcessSync_Event_DropActors(e);
    EXPECT_EQ(Cargo(c.member), cargo) << "a second event 4 is ignored";
    const IntFloat x = ship->Position().x;
    StepAll(3);
    EXPECT_EQ(ship->DestinationPosition().x, x) << "along its own column";
    const IntFloat exit_y = session->domination().MakeCellPos(IntVector2(0, c.exit_row)).y;
    EXPECT_EQ(ship->DestinationPosition().y, exit_y) << c.member;
    frames = 0;
    while (field->FindActor(c.member, id) == ship && frames++ < 600) StepAll();
    EXPECT_NE(field->FindActor(c.member, id), ship) << "it left the field";
    EXPECT_EQ(DropEvents(c.member), c.member == 0 ? 1 : 0);
  }
}

// Shot down on its way, it drops where it fell; the event waits out a sync
// wait and is sent afterwards.
TEST_F(DropShipTest, AShipShotDownDropsWhereItFellAfterASyncWait) {
  DropShip* ship = Send(0, {10, -50}, {10, -240});
  ASSERT_NE(ship, nullptr);
  StepAll(30);
  ASSERT_FALSE(ship->drop_unit());
  const RVO::Vector2 fell = ship->Position();
  session->SetWaitSync(3);
  ship->AddDamage(nullptr, IntFloat(100000), Const::DamageType_Melee, false);
  EXPECT_TRUE(ship->drop_unit());
  StepAll();
  EXPECT_EQ(DropEvents(0), 0) << "not while sync is awaited";
  session->SetWaitSync(0);
  StepAll();
  ASSERT_EQ(DropEvents(0), 1);
  const PlayEvent e = *DropEvent(0);
  EXPECT_EQ(e.param_v, IntVector2(static_cast<int>(fell.x), static_cast<int>(fell.y)));
  brains[0].ProcessSync_Event_DropActors(e);
  EXPECT_EQ(Cargo(0), 4);
}

// Ground units may be deployed within param1 (3) cells of a carrier ship,
// measured on the cell's aspect.
TEST_F(DropShipTest, ACarrierShipsDropRangeIsMeasuredInCells) {
  ASSERT_NE(Slot(0, 1, Const::ActorID_CarrierShip), nullptr);
  ASSERT_EQ(brains[0].ProcessSync_Event_SpawnActor(Event(0, Const::ActorID_CarrierShip * 10 + 1, {10, -50})), 0);
  auto* ship = dynamic_cast<CarrierShip*>(Actors(0, Const::ActorID_CarrierShip).at(0));
  ASSERT_NE(ship, nullptr);
  const RVO::Vector2 at = ship->Position();
  const IntFloat h = BaseActor::_grid_size.y;
  const IntFloat w = BaseActor::_axis_aspect * h;
  struct Case {
    IntFloat dx, dy;
    bool in;
  };
  for (Case c : {Case{IntFloat::zero, h * IntFloat(2.9), true}, Case{IntFloat::zero, h * IntFloat(3.1), false},
                 Case{w * IntFloat(2.9), IntFloat::zero, true}, Case{w * IntFloat(3.1), IntFloat::zero, false}}) {
    EXPECT_EQ(ship->CanSpawnUnit(at + RVO::Vector2(c.dx, c.dy)), c.in) << c.dx.value << "," << c.dy.value;
  }
}

}  // namespace
}  // namespace spawn_test
