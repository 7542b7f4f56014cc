// The target search's own candidate pick: the field's centre pick, with the
// far candidates turned away before their exact distance. Both must give
// the same entries, distances and order on every client.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "actors/CombatFixture.h"
#include "actors/targeting/TargetPick.h"
#include "field/Field.h"

namespace combat_test {
namespace {

struct Grid {
  double w, h;
};

class TargetPickTest : public CombatTest {
 protected:
  TargetPickTest() : saved_grid(BaseActor::_grid_size), saved_aspect(BaseActor::_axis_aspect) {}
  ~TargetPickTest() override {
    BaseActor::_grid_size = saved_grid;
    BaseActor::_axis_aspect = saved_aspect;
  }
  void SetGrid(Grid g) {
    BaseActor::_grid_size = Vector2(IntFloat(g.w), IntFloat(g.h));
    BaseActor::_axis_aspect = IntFloat(g.w) / IntFloat(g.h);
  }
  // A unit of the neutral side (its card belongs to the second member).
  Unit* SpawnNeutral(const RefActor* row, Vector2 pos, int id) {
    pending_unit = row;
    return static_cast<Unit*>(
        field->SpawnActor(Template("Actor/viking"), CardOf(1), pos, IntVector2(), 2, id));
  }
  RVO::Vector2 saved_grid;
  IntFloat saved_aspect;
};

// The nearest and farthest entries each list keeps: the same actors.
void ExpectSameKept(const PickActorDataList& got, const PickActorDataList& expected) {
  const auto actor = [](const PickActorData* p) { return p != nullptr ? p->actor : nullptr; };
  EXPECT_EQ(actor(got.min_actor), actor(expected.min_actor));
  EXPECT_EQ(actor(got.min_character), actor(expected.min_character));
  EXPECT_EQ(actor(got.max_character), actor(expected.max_character));
  EXPECT_EQ(actor(got.min_building), actor(expected.min_building));
  EXPECT_EQ(actor(got.min_air_unit), actor(expected.min_air_unit));
}

// A fixed sequence, so a failure replays.
uint64_t Next(uint64_t& s) {
  s = s * 6364136223846793005ULL + 1442695040888963407ULL;
  return s >> 33;
}

TEST_F(TargetPickTest, CertainlyOutsideNeverTurnsAwayAnActorInsideTheCircle) {
  // Offsets swept across the circle's edge in raw steps, for grids with and
  // without an axis aspect and radii of whole and odd cells.
  const Grid grids[] = {{1, 1}, {14.496, 12.4666}, {12.4666, 14.496}, {3, 0.5}};
  const double radii[] = {0, 0.0001, 1, 5, 7.3333, 40};
  Unit* probe = SpawnUnit(UnitRow(940), P(0, 0), 1, 1);
  for (const Grid& g : grids) {
    SetGrid(g);
    for (double radius : radii) {
      const IntFloat r(radius);
      const TargetPick::Bound bound = TargetPick::MakeBound(r);
      ASSERT_TRUE(bound.valid);
      int turned_away = 0;
      // Along both axes and a diagonal, from well inside to well outside.
      const int64_t edge_x = static_cast<int64_t>(radius * g.w * 10000);
      const int64_t edge_y = static_cast<int64_t>(radius * g.h * 10000);
      for (int64_t k = -400; k <= 400; ++k) {
        const Vector2 offsets[] = {
            Vector2(IntFloat::makeNew(edge_x + k), IntFloat::zero),
            Vector2(IntFloat::zero, IntFloat::makeNew(-(edge_y + k))),
            Vector2(IntFloat::makeNew(-(edge_x * 7 / 10 + k)), IntFloat::makeNew(edge_y * 7 / 10 + k)),
        };
        for (const Vector2& d : offsets) {
          probe->SetSimPosition(d);
          IntFloat dist;
          const bool inside = probe->InCircle(Vector2(), r, dist);
          const bool outside = TargetPick::CertainlyOutside(d, bound);
          ASSERT_FALSE(inside && outside) << "grid " << g.w << "x" << g.h << " radius " << radius << " offset "
                                          << d.x.value << "," << d.y.value;
          turned_away += outside ? 1 : 0;
        }
      }
      // The shortcut does work: most of the outer half is turned away.
      EXPECT_GT(turned_away, 400) << "grid " << g.w << "x" << g.h << " radius " << radius;
    }
  }
}

TEST_F(TargetPickTest, TheLargestSquareInsideLiesOnTheCirclesEdge) {
  // Its distance is within the radius and the next square's is not, the
  // same as InCircle reports along an axis.
  Unit* probe = SpawnUnit(UnitRow(944), P(0, 0), 1, 1);
  for (const Grid& g : {Grid{14.496, 12.4666}, Grid{1, 1}, Grid{3, 0.5}}) {
    SetGrid(g);
    for (double radius : {0.0, 0.0001, 1.0, 5.0, 7.3333, 40.0}) {
      const IntFloat r(radius);
      int64_t square = -1;
      ASSERT_TRUE(TargetPick::InsideSquare(r, square)) << radius;
      EXPECT_LE(TargetPick::DistanceOfSquare(square), r) << radius;
      EXPECT_GT(TargetPick::DistanceOfSquare(square + 1), r) << radius;
      // Offsets straight along y across the edge: inside exactly when
      // their square is at most this one.
      const auto edge = static_cast<int64_t>(std::sqrt(static_cast<double>(square) * 1e4));
      for (int64_t y = std::max<int64_t>(0, edge - 300); y <= edge + 300; ++y) {
        probe->SetSimPosition(Vector2(IntFloat::zero, IntFloat::makeNew(y)));
        IntFloat dist;
        ASSERT_EQ(probe->InCircle(Vector2(), r, dist), y * y / 10000 <= square) << radius << " at " << y;
      }
    }
  }
}

TEST_F(TargetPickTest, FarOffsetsWhoseSquaresWrapInsideInCircleAreLeftToIt) {
  // A narrow aspect blows the x offset up past what squares in 64 bits;
  // InCircle's wrapped sum may then call a far actor inside, and the short
  // way must not contradict it.
  SetGrid({0.01, 1});
  Unit* probe = SpawnUnit(UnitRow(942), P(0, 0), 1, 1);
  const TargetPick::Bound bound = TargetPick::MakeBound(IntFloat(5));
  for (int64_t x : {int64_t(31'000'000), int64_t(300'000'000), int64_t(2'900'000'000)}) {
    for (int64_t y : {int64_t(0), int64_t(2'000'000'000)}) {
      const Vector2 d(IntFloat::makeNew(x), IntFloat::makeNew(y));
      probe->SetSimPosition(d);
      IntFloat dist;
      if (probe->InCircle(Vector2(), IntFloat(5), dist)) {
        EXPECT_FALSE(TargetPick::CertainlyOutside(d, bound)) << x << "," << y;
      }
    }
  }
}

TEST_F(TargetPickTest, PickGivesTheFieldsEntriesDistancesAndOrder) {
  const Grid grids[] = {{14.496, 12.4666}, {1, 1}, {2, 5}};
  // Enemies of both kinds and a few neutrals scattered around the centre,
  // one of them dead (not pickable).
  std::vector<Unit*> units;
  uint64_t seed = 7;
  for (int i = 0; i < 90; ++i) {
    const int team = i % 9 == 0 ? 2 : 1;
    const double x = static_cast<double>(Next(seed) % 4000) / 10.0 - 200.0;
    const double y = static_cast<double>(Next(seed) % 4000) / 10.0 - 200.0;
    Unit* u = team == 2 ? SpawnNeutral(UnitRow(941), P(x, y), 10 + i) : SpawnUnit(UnitRow(941), P(x, y), team, 10 + i);
    u->SetSimPosition(P(x, y));
    if (i % 4 == 1) u->SetAir(true);
    units.push_back(u);
  }
  units[5]->SetHp(IntFloat::zero);
  const Vector2 center = P(3.3, -7.1);
  PickActorDataList expected;
  PickActorDataList got;
  for (const Grid& g : grids) {
    SetGrid(g);
    for (double radius : {0.5, 3.0, 5.0, 9.75, 30.0}) {
      for (const auto& [air, ground] : {std::pair{true, true}, std::pair{false, true}, std::pair{true, false}}) {
        expected.Reset();
        got.Reset();
        field->PickEnemyActors(center, IntFloat(radius), 0, false, air, ground, expected);
        TargetPick::PickEnemyActors(*field, center, IntFloat(radius), 0, air, ground, got);
        ASSERT_EQ(got.actor_list.size(), expected.actor_list.size()) << "radius " << radius;
        ExpectSameKept(got, expected);
        got.ResolveDistances();
        for (size_t i = 0; i < got.actor_list.size(); ++i) {
          EXPECT_EQ(got.actor_list[i]->actor, expected.actor_list[i]->actor);
          EXPECT_EQ(got.actor_list[i]->distance, expected.actor_list[i]->distance);
        }
      }
    }
  }
}

// The nearest search against the nearest of the field's whole pick.
void ExpectSameNearest(Field& field, Vector2 center, double radius, bool air, bool ground) {
  PickActorDataList expected;
  field.PickEnemyActors(center, IntFloat(radius), 0, false, air, ground, expected);
  const TargetPick::Nearest nearest = TargetPick::NearestEnemy(field, center, IntFloat(radius), 0, air, ground);
  ASSERT_TRUE(nearest.answered);
  EXPECT_EQ(nearest.actor, expected.min_actor != nullptr ? expected.min_actor->actor : nullptr)
      << "radius " << radius << " centre " << center.x.value << "," << center.y.value << " air " << air
      << " ground " << ground;
}

// The search's pick against the field's for one circle: the same entries,
// distances and order, and the same nearest alone; true when `wanted` is
// among them.
bool ExpectSamePick(Field& field, Vector2 center, double radius, const BaseActor* wanted = nullptr) {
  PickActorDataList expected;
  PickActorDataList got;
  field.PickEnemyActors(center, IntFloat(radius), 0, false, true, true, expected);
  TargetPick::PickEnemyActors(field, center, IntFloat(radius), 0, true, true, got);
  EXPECT_EQ(got.actor_list.size(), expected.actor_list.size()) << "radius " << radius;
  ExpectSameKept(got, expected);
  ExpectSameNearest(field, center, radius, true, true);
  got.ResolveDistances();
  bool found = false;
  for (size_t i = 0; i < got.actor_list.size() && i < expected.actor_list.size(); ++i) {
    EXPECT_EQ(got.actor_list[i]->actor, expected.actor_list[i]->actor);
    EXPECT_EQ(got.actor_list[i]->distance, expected.actor_list[i]->distance);
    found = found || got.actor_list[i]->actor == wanted;
  }
  return found;
}

TEST_F(TargetPickTest, PicksFollowMovesRemovalsAndActorsFarOffTheField) {
  // The buckets of the team lists are kept between searches: each change
  // below (a move, a removal, a spawn) must show in the next search, and an
  // actor beyond the bucketed area is still found.
  SetGrid({14.496, 12.4666});
  std::vector<Unit*> units;
  uint64_t seed = 11;
  for (int i = 0; i < 120; ++i) {
    const double x = static_cast<double>(Next(seed) % 6000) / 10.0 - 300.0;
    const double y = static_cast<double>(Next(seed) % 6000) / 10.0 - 300.0;
    units.push_back(SpawnUnit(UnitRow(941), P(x, y), 1, 100 + i));
  }
  const Vector2 center = P(0, 0);
  Unit* mover = units[3];
  mover->SetSimPosition(P(250, 250));
  EXPECT_FALSE(ExpectSamePick(*field, center, 5, mover));
  mover->SetSimPosition(P(1, 1));
  EXPECT_TRUE(ExpectSamePick(*field, center, 5, mover)) << "a move between two searches";
  field->RemoveActorNow(mover);
  EXPECT_FALSE(ExpectSamePick(*field, center, 5, mover)) << "a removal between two searches";
  Unit* newcomer = SpawnUnit(UnitRow(941), P(-2, 3), 1, 300);
  EXPECT_TRUE(ExpectSamePick(*field, center, 5, newcomer)) << "a spawn between two searches";
  // Beyond a thousand field units: never bucketed, always a candidate.
  Unit* far = SpawnUnit(UnitRow(941), P(1100, 0), 1, 301);
  EXPECT_TRUE(ExpectSamePick(*field, P(900, 0), 20, far));
  EXPECT_FALSE(ExpectSamePick(*field, P(900, 0), 10, far));
  for (double radius : {0.0, 0.5, 5.0, 12.25, 60.0}) {
    for (const Vector2& c : {P(0, 0), P(-299, 299), P(310, -5), P(0, -1000)}) ExpectSamePick(*field, c, radius);
  }
}

TEST_F(TargetPickTest, NearestAloneIsTheWholePicksNearestAmongTies) {
  // Units on a lattice, spawned in a shuffled order, with mirrored twins on
  // the neutral side: many enemies share a distance from a centre on the
  // lattice, in buckets the nearest search visits out of list order. The
  // first of them in pick order (opponents before neutrals) must win, as
  // must the one nearest by distance where squares differ but distances do
  // not, and air or dead units left out by the filter must not.
  SetGrid({14.496, 12.4666});
  std::vector<std::pair<int, int>> spots;
  for (int gx = -6; gx <= 6; ++gx) {
    for (int gy = -6; gy <= 6; ++gy) spots.emplace_back(gx, gy);
  }
  uint64_t seed = 5;
  for (size_t i = spots.size(); i > 1; --i) std::swap(spots[i - 1], spots[Next(seed) % i]);
  std::vector<Unit*> units;
  int id = 400;
  for (size_t i = 0; i < spots.size(); ++i) {
    const Vector2 p = P(spots[i].first * 21.75, spots[i].second * 18.0);
    Unit* u = i % 5 == 0 ? SpawnNeutral(UnitRow(945), p, id) : SpawnUnit(UnitRow(945), p, 1, id);
    ++id;
    u->SetSimPosition(p);
    if (i % 7 == 3) u->SetAir(true);
    if (i % 11 == 4) u->SetHp(IntFloat::zero);
    units.push_back(u);
  }
  // Twins a few raw units off: the same distance from a lattice centre,
  // another square.
  for (size_t i = 0; i < 12; ++i) {
    const Vector2 p = units[i]->Position() + Vector2(IntFloat::zero, IntFloat::makeNew(3));
    Unit* twin = i % 2 == 0 ? SpawnNeutral(UnitRow(945), p, id) : SpawnUnit(UnitRow(945), p, 1, id);
    ++id;
    twin->SetSimPosition(p);
  }
  // Pairs off the lattice at one distance from a centre between them, the
  // first in list order with the larger square, each way up: the second,
  // in another bucket, may be met first.
  for (int way : {1, -1}) {
    const Vector2 c = P(way * 200.0, -400.0);
    Unit* first = SpawnUnit(UnitRow(945), c, 1, id++);
    Unit* second = SpawnUnit(UnitRow(945), c, 1, id++);
    first->SetSimPosition(c + Vector2(IntFloat::zero, IntFloat::makeNew(way * 300003)));
    second->SetSimPosition(c - Vector2(IntFloat::zero, IntFloat::makeNew(way * 300000)));
    PickActorDataList expected;
    field->PickEnemyActors(c, IntFloat(5), 0, false, true, true, expected);
    ASSERT_NE(expected.min_actor, nullptr);
    ASSERT_EQ(expected.min_actor->actor, first);
    ExpectSameNearest(*field, c, 5, true, true);
  }
  // Lattice points and the midpoints between four of them (four enemies
  // at one distance, in one bucket or across a bucket's edge), and centres
  // off the lattice's side.
  std::vector<Vector2> centers = {P(180, 180), P(-360, 15), P(0, -400)};
  for (int gx = -6; gx < 6; ++gx) {
    for (int gy = -6; gy < 6; ++gy) {
      centers.push_back(P(gx * 21.75, gy * 18.0));
      centers.push_back(P(gx * 21.75 + 10.875, gy * 18.0 + 9.0));
    }
  }
  for (const Vector2& c : centers) {
    for (double radius : {0.0, 1.0, 3.0, 8.5, 30.0}) {
      for (const auto& [air, ground] : {std::pair{true, true}, std::pair{false, true}, std::pair{true, false}}) {
        ExpectSameNearest(*field, c, radius, air, ground);
      }
    }
  }
}

TEST_F(TargetPickTest, BucketPicksAreTheListsPicksWithTheirPlacesInItsOrder) {
  // Enemies and neutrals in clumps (many in one bucket, some on a bucket's
  // edge), air and dead ones, one beyond the bucketed area: the bucket way
  // must find the same actors with the same distances, and their places
  // must sort them into the list's order.
  SetGrid({14.496, 12.4666});
  uint64_t seed = 23;
  int id = 500;
  for (int i = 0; i < 160; ++i) {
    const double cx = (i % 4) * 60.0 - 90.0, cy = (i % 3) * 70.0 - 70.0;
    const Vector2 p = P(cx + static_cast<double>(Next(seed) % 600) / 10.0 - 30.0,
                        cy + static_cast<double>(Next(seed) % 600) / 10.0 - 30.0);
    Unit* u = i % 6 == 0 ? SpawnNeutral(UnitRow(941), p, id) : SpawnUnit(UnitRow(941), p, i % 5 == 0 ? 0 : 1, id);
    ++id;
    u->SetSimPosition(p);
    if (i % 7 == 2) u->SetAir(true);
    if (i % 13 == 5) u->SetHp(IntFloat::zero);
  }
  Unit* far = SpawnUnit(UnitRow(941), P(1100, 0), 1, id++);
  far->SetSimPosition(P(1100, 0));
  // Enemies a raw unit or two either side of the circle's edge, straight
  // along each axis from a centre: the last square inside must be taken.
  const Vector2 edge_center = P(30, 0);
  for (double radius : {5.0, 7.5}) {
    int64_t square = -1;
    ASSERT_TRUE(TargetPick::InsideSquare(IntFloat(radius), square));
    const auto along_y = static_cast<int64_t>(std::sqrt(static_cast<double>(square) * 1e4));
    const auto along_x = static_cast<int64_t>(static_cast<double>(along_y) * 14.496 / 12.4666);
    for (int64_t k = -2; k <= 3; ++k) {
      for (const Vector2& d : {Vector2(IntFloat::zero, IntFloat::makeNew(along_y + k)),
                               Vector2(IntFloat::makeNew(-(along_x + k)), IntFloat::zero)}) {
        Unit* u = SpawnUnit(UnitRow(941), edge_center + d, 1, id++);
        u->SetSimPosition(edge_center + d);
      }
    }
  }
  std::vector<TargetPick::Plain> expected;
  std::vector<TargetPick::Placed> got;
  int answered = 0;
  for (const Vector2& c : {P(0, 0), P(-90, -70), edge_center, P(88.5, 71), P(-150, 140), P(990, 3), P(0, -400)}) {
    for (double radius : {0.0, 1.0, 5.0, 7.5, 20.0}) {
      for (const auto& [air, ground] : {std::pair{true, true}, std::pair{false, true}, std::pair{true, false}}) {
        expected.clear();
        got.clear();
        TargetPick::PickEnemyDistances(*field, c, IntFloat(radius), 0, air, ground, expected);
        if (!TargetPick::PickEnemyDistancesByBucket(*field, c, IntFloat(radius), 0, air, ground, got)) {
          EXPECT_TRUE(got.empty());
          continue;
        }
        ++answered;
        std::sort(got.begin(), got.end(), [](const auto& a, const auto& b) { return a.order < b.order; });
        ASSERT_EQ(got.size(), expected.size()) << "radius " << radius << " centre " << c.x.value << "," << c.y.value;
        for (size_t i = 0; i < got.size(); ++i) {
          EXPECT_EQ(got[i].actor, expected[i].actor) << i;
          EXPECT_EQ(got[i].distance, expected[i].distance) << i;
          if (i > 0) {
            EXPECT_NE(got[i].order, got[i - 1].order);
          }
        }
      }
    }
  }
  // The way is taken wherever the grid serves the circle.
  EXPECT_GT(answered, 60);
}

TEST_F(TargetPickTest, EqualDistancesFromUnequalSquaresKeepTheFirstEntry) {
  // Offsets a few raw units apart share a distance (a ten-thousandth of a
  // cell) but not a summed square: whichever comes first in the list stays
  // the nearest or farthest, as in the field's pick.
  for (int order = 0; order < 2; ++order) {
    const Vector2 center = P(0, 0);
    Unit* a = SpawnUnit(UnitRow(943), P(0, 0), 1, 50 + order * 10);
    Unit* b = SpawnUnit(UnitRow(943), P(0, 0), 1, 51 + order * 10);
    a->SetSimPosition(Vector2(IntFloat::zero, IntFloat::makeNew(order == 0 ? 300003 : 300000)));
    b->SetSimPosition(Vector2(IntFloat::zero, IntFloat::makeNew(order == 0 ? 300000 : 300003)));
    IntFloat da, db;
    ASSERT_TRUE(a->InCircle(center, IntFloat(5), da));
    ASSERT_TRUE(b->InCircle(center, IntFloat(5), db));
    ASSERT_EQ(da, db) << "the two share a distance";
    PickActorDataList expected;
    PickActorDataList got;
    field->PickEnemyActors(center, IntFloat(5), 0, false, true, true, expected);
    TargetPick::PickEnemyActors(*field, center, IntFloat(5), 0, true, true, got);
    ASSERT_EQ(got.actor_list.size(), 2u);
    EXPECT_EQ(got.min_actor->actor, a);
    ExpectSameKept(got, expected);
    ExpectSameNearest(*field, center, 5, true, true);
    field->RemoveActorNow(a);
    field->RemoveActorNow(b);
  }
}

}  // namespace
}  // namespace combat_test
