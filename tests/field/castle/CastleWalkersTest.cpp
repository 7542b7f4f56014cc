// The castle's walkers on its own mesh: around a wall to their point,
// apart from one another, and gone from the crowd when removed.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "field/CastleData.h"
#include "field/castle/CastleNavigation.h"
#include "field/castle/CastleWalkers.h"
#include "field/navigation/rvo/CountingAllocator.h"
#include "field/navigation/NavMesh2D.h"
#include "foundation/FrameTime.h"

namespace {

// A 720 x 720 castle with a wall across its middle, open at both ends,
// its outline given either way round.
struct WalledCastle {
  CastleData walls;
  CastleNavigation navigation;
  CastleWalkers walkers{navigation};
  int frame = 0;
  explicit WalledCastle(bool clockwise = true) {
    if (clockwise) {
      walls.AddObstacle({{{-250, -20}, {-250, 20}, {250, 20}, {250, -20}}});
    } else {
      walls.AddObstacle({{{-250, -20}, {250, -20}, {250, 20}, {-250, 20}}});
    }
    navigation.Prepare({720, 720}, &walls);
  }
  void Steps(int count) {
    for (int i = 0; i < count; ++i) walkers.Step(++frame);
  }
  Vector2f At(int id) const {
    const RVO::Vector2* p = walkers.Position(id);
    return p != nullptr ? Vector2f{static_cast<float>(p->x), static_cast<float>(p->y)} : Vector2f{1e9f, 1e9f};
  }
};

float Distance(Vector2f a, Vector2f b) { return std::hypot(a.x - b.x, a.y - b.y); }

TEST(CastleWalkersTest, AWalkerGoesAroundTheWallToItsPointAndAFlierOverIt) {
  for (const bool clockwise : {true, false}) {
    SCOPED_TRACE(clockwise ? "clockwise wall" : "counter-clockwise wall");
    WalledCastle castle(clockwise);
    castle.walkers.Add(1, RVO::Vector2(0, 200), RVO::Vector2(0, -200), false);
    castle.walkers.Add(2, RVO::Vector2(100, 200), RVO::Vector2(100, -200), true);
    float ground_max_x = 0, air_max_x = 0;
    for (int i = 0; i < 200; ++i) {
      castle.Steps(1);
      const Vector2f g = castle.At(1), a = castle.At(2);
      if (std::abs(g.y) < 20) ground_max_x = std::max(ground_max_x, std::abs(g.x));
      if (std::abs(a.y) < 20) air_max_x = std::max(air_max_x, std::abs(a.x - 100));
    }
    EXPECT_LT(Distance(castle.At(1), {0, -200}), 15.0f) << castle.At(1).x << "," << castle.At(1).y;
    EXPECT_LT(Distance(castle.At(2), {100, -200}), 15.0f);
    EXPECT_GE(ground_max_x, 250.0f) << "on the ground it passes the wall's end";
    EXPECT_LT(air_max_x, 5.0f) << "a flier flies straight over";
    EXPECT_EQ(FrameTime::frame, castle.frame) << "the castle's clock while it steps";
  }
}

TEST(CastleWalkersTest, TwoSentToOnePointStandApartAndARemovedOneLeavesTheCrowd) {
  WalledCastle castle;
  castle.walkers.Add(1, RVO::Vector2(-40, 200), RVO::Vector2(0, 150), false);
  castle.walkers.Add(2, RVO::Vector2(40, 200), RVO::Vector2(0, 150), false);
  castle.Steps(100);
  EXPECT_GT(Distance(castle.At(1), castle.At(2)), 20.0f) << "the crowd keeps them apart";
  EXPECT_EQ(castle.navigation.simulator().agents().size(), 2u);
  castle.walkers.Remove(1);
  castle.walkers.Remove(1);
  EXPECT_EQ(castle.walkers.Position(1), nullptr);
  EXPECT_EQ(castle.navigation.simulator().agents().size(), 1u);
  castle.walkers.WalkTo(2, RVO::Vector2(0, 250));
  castle.Steps(100);
  EXPECT_LT(Distance(castle.At(2), {0, 250}), 15.0f) << "sent on, it walks there";
}

// Walkers standing at their points, and one walking on, tick without an
// allocation once warm (the searches take pooled nodes back each time).
TEST(CastleWalkersTest, WarmTicksAllocateNothing) {
  WalledCastle castle;
  castle.walkers.Add(1, RVO::Vector2(0, 200), RVO::Vector2(0, 150), false);
  castle.walkers.Add(2, RVO::Vector2(-100, 200), RVO::Vector2(-200, -200), false);
  castle.Steps(20);
  const int64_t before = rvo_test::AllocationCount();
  castle.Steps(40);
  EXPECT_EQ(rvo_test::AllocationCount(), before);
}

}  // namespace
