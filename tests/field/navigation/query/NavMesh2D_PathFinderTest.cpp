#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "field/navigation/query/NavMesh2D_PathFinder.h"
#include "field/navigation/query/NavMesh2D_PathOpenList.h"
#include "field/navigation/query/NavMesh2D_SearchGraph.h"
#include "field/navigation/NavMeshFixture.h"
#include "field/navigation/rvo/CountingAllocator.h"
#include "foundation/LogSink.h"
#include "foundation/rvo/RVOMath.h"

using Pathfind::NavMesh2D_PathFinder;
using Pathfind::NavMesh2D_PathNode;
using Pathfind::NavMesh2D_PathNodeList;
using Pathfind::NavMesh2D_PathOpenList;
using RVO::Vector2;
using State = NavMesh2D_PathFinder::SearchState;

namespace {

struct LogCapture : LogSink {
  LogCapture() { LogSink::Install(this); }
  ~LogCapture() override { LogSink::Install(nullptr); }
  void Write(LogLevel, std::string_view line) override { lines.emplace_back(line); }
  std::vector<std::string> lines;
};

std::vector<Vector2> pathOf(const NavMesh2D_PathFinder& finder) {
  std::vector<Vector2> out;
  for (const NavMesh2D_PathNode* n = finder.PathStart(); n != nullptr; n = n->child) {
    out.push_back(n->position);
  }
  return out;
}

// A path is sound when it starts and ends where asked, no point after the
// start lies within the threshold of the next, and no leg crosses open air.
void expectSoundPath(NavMesh2D& mesh, const NavMesh2D_PathFinder& finder, Vector2 start, Vector2 end) {
  ASSERT_EQ(finder.State(), State::Success);
  std::vector<Vector2> path = pathOf(finder);
  ASSERT_GE(path.size(), 2u);
  EXPECT_EQ(path.front(), start);
  EXPECT_EQ(path.back(), end);
  EXPECT_EQ(finder.PathEnd()->position, end);
  for (size_t i = 1; i + 1 < path.size(); ++i) {
    EXPECT_GE(RVO::RVOMath::abs(path[i] - path[i + 1]), NavMesh2D_PathFinder::point_threshold);
  }
  for (size_t i = 0; i + 1 < path.size(); ++i) {
    Vector2 mid((path[i].x + path[i + 1].x) * IntFloat::half, (path[i].y + path[i + 1].y) * IntFloat::half);
    NavMesh2D_Triangle* tri = nullptr;
    Vector2 safe;
    ASSERT_TRUE(mesh.FindClosestSafePosition(mid, tri, safe));
    EXPECT_LE(RVO::RVOMath::abs(safe - mid), IntFloat(0.01)) << "leg " << i << " leaves the mesh";
  }
}

// The search's root must be the fixed-point one bit for bit, and the
// root-free comparison may say "at least" only when the root says so: around
// perfect squares, where the root's truncation flips, and at the range ends.
TEST(NavMesh2D_SearchGraph, RootAndRootFreeBoundAgreeWithTheFixedPointRoot) {
  std::vector<int64_t> squares = {0, 1, 2, 3, 4, 99, 100, 101, -1, INT64_MIN, INT64_MAX, INT64_MAX - 1};
  for (int64_t r : {1LL, 7LL, 99LL, 100LL, 12345LL, 3037000LL, 123456789LL, 3037000499LL}) {
    // (r / 100)^2 raw is where the root reaches r.
    const int64_t at = r * r / IntFloat::precision;
    for (int64_t d = -2; d <= 2; ++d) squares.push_back(at + d);
  }
  for (const int64_t q : squares) {
    const int64_t root = RVO::vector2_detail::SqrtRaw(q);
    EXPECT_EQ(Pathfind::SearchRoot(q), root) << q;
    for (int64_t d = -2; d <= 2; ++d) {
      if (Pathfind::SurelyAtLeast(q, root + d)) {
        EXPECT_GE(root, root + d) << q << " " << d;
      }
    }
    EXPECT_TRUE(Pathfind::SurelyAtLeast(q, 0)) << q;
    if (q > 100 && root < (int64_t{1} << 24)) {
      EXPECT_TRUE(Pathfind::SurelyAtLeast(q, root - 1)) << q;
    }
  }
}

// The result's "closer than the threshold" test decides from the square where
// it can: it must say what comparing the magnitude says, at the threshold the
// finder uses (where no square lies in the band the root decides) and at
// limits whose band holds squares, on both sides of the limit, on the axes and
// the diagonal, and for squares that wrap.
TEST(NavMesh2D_SearchGraph, ShorterThanIsTheMagnitudeComparison) {
  for (const int64_t limit : {int64_t{-5}, int64_t{0}, int64_t{1}, int64_t{10}, int64_t{101}, int64_t{12345},
                              int64_t{3000007}}) {
    std::vector<Vector2> vectors = {Vector2(), Vector2(IntFloat::makeNew(3037000500), IntFloat::zero),
                                    Vector2(IntFloat::makeNew(INT64_MIN), IntFloat::makeNew(INT64_MAX))};
    const auto diagonal = static_cast<int64_t>(static_cast<double>(limit) / 1.4142135623730951);
    for (int64_t d = -3; d <= 3; ++d) {
      vectors.emplace_back(IntFloat::makeNew(limit + d), IntFloat::zero);
      vectors.emplace_back(IntFloat::zero, IntFloat::makeNew(-(limit + d)));
      vectors.emplace_back(IntFloat::makeNew(diagonal + d), IntFloat::makeNew(diagonal));
      vectors.emplace_back(IntFloat::makeNew(100 * limit + d), IntFloat::makeNew(d));
    }
    for (const Vector2& v : vectors) {
      EXPECT_EQ(Pathfind::ShorterThan(v, IntFloat::makeNew(limit)), v.magnitude() < IntFloat::makeNew(limit))
          << limit << " " << v.x.value << " " << v.y.value;
    }
  }
}

TEST(NavMesh2D_PathOpenList, AdditionsTakeTheMostRecentlyVacatedSlot) {
  NavMesh2D_PathOpenList list;
  auto order = [&] {
    std::vector<int> out;
    list.ForEach([&](int, int node, int64_t) { out.push_back(node); });
    return out;
  };
  const int a = list.Add(10, 5), b = list.Add(11, 5), c = list.Add(12, 5);
  EXPECT_EQ((std::vector{a, b, c}), (std::vector{0, 1, 2}));
  list.Remove(b);
  EXPECT_EQ(list.Add(13, 5), b);
  EXPECT_EQ(order(), (std::vector{10, 13, 12}));
  list.Remove(a), list.Remove(c);
  list.Add(14, 5), list.Add(15, 5);
  EXPECT_EQ(order(), (std::vector{15, 13, 14}));
  // A replacement keeps its slot.
  list.Replace(b, 16, 1);
  EXPECT_EQ(order(), (std::vector{15, 16, 14}));
  EXPECT_EQ(list.Lowest(), b);
  EXPECT_EQ(list.Count(), 3);
  list.Clear();
  EXPECT_EQ(list.Count(), 0);
  EXPECT_EQ(list.Lowest(), -1);
  list.Add(17, 5), list.Add(18, 5);
  EXPECT_EQ(order(), (std::vector{17, 18}));
  // Removing the costlier ones at once vacates their slots in slot order, as
  // removing them one by one in that order does; entries at the limit stay,
  // and the rest still come out cheapest first.
  list.Clear();
  for (const int cost : {1, 5, 2, 6, 7, 3, 4}) list.Add(30 + cost, cost);
  std::vector<int32_t> removed;
  list.RemoveCostlier(5, removed);
  EXPECT_EQ(removed, (std::vector<int32_t>{36, 37}));
  EXPECT_EQ(list.Add(40, 9), 4);
  EXPECT_EQ(list.Add(41, 9), 3);
  std::vector<int> taken;
  while (list.Count() > 0) {
    const int slot = list.Lowest();
    taken.push_back(list.NodeAt(slot));
    list.Remove(slot);
  }
  EXPECT_EQ(taken, (std::vector{31, 32, 33, 34, 35, 41, 40}));
}

// The lowest slot must be the one a walk in slot order keeps when only a
// strictly lower cost replaces the best: the lowest slot among equal costs,
// slots being reused most recent first, replacements moving either way. With
// both key widths: wide keys with costs around 0, narrow ones with costs at
// the top of their range.
TEST(NavMesh2D_PathOpenList, LowestIsTheFirstOfTheCheapestInSlotOrder) {
  for (const bool narrow : {false, true}) {
    SCOPED_TRACE(narrow ? "narrow keys" : "wide keys");
    NavMesh2D_PathOpenList list;
    list.UseNarrowKeys(narrow);
    const int64_t low = narrow ? NavMesh2D_PathOpenList::kNarrowCostLimit - 6 : -3;
    std::vector<int> present;  // occupied slots
    uint32_t seed = 12345;
    auto next = [&](int n) {
      seed = seed * 1103515245u + 12345u;
      return static_cast<int>((seed >> 16) % static_cast<uint32_t>(n));
    };
    auto someCost = [&] { return low + next(6); };  // few distinct costs: many ties
    int node = 0;
    for (int round = 0; round < 5000; ++round) {
      const int op = next(12);
      if (op < 6 || present.empty()) {
        present.push_back(list.Add(node++, someCost()));
      } else if (op < 8) {
        const size_t k = static_cast<size_t>(next(static_cast<int>(present.size())));
        list.Remove(present[k]);
        present.erase(present.begin() + static_cast<long>(k));
      } else if (op < 9) {
        // A take: the lowest goes, the heap stays whole for what follows.
        const int lowest = list.Lowest();
        list.RemoveLowest();
        ASSERT_FALSE(list.Occupied(lowest));
        present.erase(std::find(present.begin(), present.end(), lowest));
        // The next operation meets the heap just after the take, before
        // anything asks for the lowest.
        ASSERT_EQ(list.Count(), static_cast<int>(present.size()));
        continue;
      } else if (op < 11) {
        list.Replace(present[static_cast<size_t>(next(static_cast<int>(present.size())))], node++, someCost());
      } else if (next(2) == 0) {
        std::vector<int32_t> removed;
        const int64_t limit = low + next(7) - 1;
        list.RemoveCostlier(limit, removed);
        present.clear();
        list.ForEach([&](int slot, int, int64_t cost) {
          ASSERT_LE(cost, limit);
          present.push_back(slot);
        });
      } else {
        list.Clear();
        present.clear();
      }
      int expected = -1;
      int64_t best = 0;
      list.ForEach([&](int slot, int, int64_t cost) {
        if (expected < 0 || cost < best) expected = slot, best = cost;
      });
      ASSERT_EQ(list.Lowest(), expected) << "round " << round;
      ASSERT_EQ(list.Count(), static_cast<int>(present.size()));
    }
  }
}

TEST(NavMesh2D_PathFinder, SameTriangleGivesTwoNodesWithoutSearching) {
  NavMeshFixture f(40, 30, 10);
  NavMesh2D& mesh = f.Build();
  NavMesh2D_PathFinder finder;
  EXPECT_EQ(finder.State(), State::Init);
  NavMesh2D_PathNode* start = finder.Search(mesh, V(5, 20), V(6, 22), 0);
  EXPECT_EQ(start, finder.PathStart());
  EXPECT_EQ(finder.State(), State::Success);
  EXPECT_EQ(finder.Step(), 0);
  EXPECT_EQ(pathOf(finder), (std::vector{V(5, 20), V(6, 22)}));
  EXPECT_EQ(finder.PathStart()->triangle, mesh.triangles[0]);
  EXPECT_EQ(finder.PathEnd()->triangle, mesh.triangles[0]);
}

TEST(NavMesh2D_PathFinder, StraightLineOverPassableEdgesTakesTheCrossings) {
  NavMeshFixture f(40, 30, 10);
  NavMesh2D& mesh = f.Build();
  NavMesh2D_PathFinder finder;
  ASSERT_NE(finder.Search(mesh, V(5, 20), V(30, 5), 0), nullptr);
  std::vector<Vector2> path = pathOf(finder);
  ASSERT_EQ(path.size(), 3u);
  // On the line from start to end and on the diagonal (3,3)-(37,27), within
  // rounding (the cross products below are about 30 times the distance).
  Vector2 c = path[1];
  EXPECT_LE(RVO::RVOMath::fabs(RVO::RVOMath::leftOf(V(5, 20), V(30, 5), c)), IntFloat(0.2));
  EXPECT_LE(RVO::RVOMath::fabs(RVO::RVOMath::leftOf(V(3, 3), V(37, 27), c)), IntFloat(0.2));
  EXPECT_EQ(finder.PathEnd()->triangle, mesh.triangles[1]);
  EXPECT_EQ(finder.PathEnd()->path_length,
            finder.PathStart()->child->GetDistance(V(5, 20)) + finder.PathStart()->child->GetDistance(V(30, 5)));
}

TEST(NavMesh2D_PathFinder, StartOffTheMeshBeginsAtTheClosestSafePosition) {
  NavMeshFixture f(40, 30, 10);
  NavMesh2D& mesh = f.Build();
  NavMesh2D_PathFinder finder;
  finder.Search(mesh, V(1, 15), V(30, 5), 0);
  ASSERT_EQ(finder.State(), State::Success);
  EXPECT_EQ(finder.PathStart()->position, V(3, 15));
}

TEST(NavMesh2D_PathFinder, PathGoesAroundAnObstacle) {
  NavMeshFixture f(100, 60, 10);
  f.Add(45, -5, 55, 40);  // a wall from the bottom, open above y 42
  NavMesh2D& mesh = f.Build();
  NavMesh2D_PathFinder finder;
  finder.Search(mesh, V(20, 20), V(80, 20), 0);
  expectSoundPath(mesh, finder, V(20, 20), V(80, 20));
  IntFloat top = IntFloat::zero;
  for (Vector2 p : pathOf(finder)) top = RVO::RVOMath::max(top, p.y);
  EXPECT_GE(top, IntFloat(42));
  EXPECT_GT(finder.PathEnd()->path_length, IntFloat(60));
  EXPECT_GT(finder.ClosedCount(), 0);
}

TEST(NavMesh2D_PathFinder, TeamWallsStopOnlyMoversOfThatTeam) {
  NavMeshFixture f(100, 60, 10);
  f.Add(45, -5, 55, 40, 0, true);  // team 0's wall, open above
  NavMesh2D& mesh = f.Build();
  NavMesh2D_PathFinder finder;
  finder.Search(mesh, V(20, 20), V(80, 20), 0);
  expectSoundPath(mesh, finder, V(20, 20), V(80, 20));
  EXPECT_EQ(pathOf(finder).size(), 2u + 2u);  // straight through, over the wall area's two sides
  finder.Search(mesh, V(20, 20), V(80, 20), 1);
  expectSoundPath(mesh, finder, V(20, 20), V(80, 20));
  EXPECT_GT(finder.PathEnd()->path_length, IntFloat(70));
}

TEST(NavMesh2D_PathFinder, NoRouteFailsWithTheStartKeptAndNoEnd) {
  NavMeshFixture f(40, 30, 10);
  f.Add(18, -5, 22, 35);
  NavMesh2D& mesh = f.Build();
  NavMesh2D_PathFinder finder;
  EXPECT_EQ(finder.Search(mesh, V(5, 15), V(30, 15), 0), nullptr);
  EXPECT_EQ(finder.State(), State::Fail);
  EXPECT_NE(finder.PathStart(), nullptr);
  EXPECT_EQ(finder.PathEnd(), nullptr);
}

TEST(NavMesh2D_PathFinder, NothingToSearchFromFailsBeforeSearching) {
  NavMeshFixture f(40, 30, 10);
  f.Add(-10, -10, 50, 40);
  NavMesh2D& mesh = f.Build();
  LogCapture log;
  NavMesh2D_PathFinder finder;
  EXPECT_EQ(finder.Search(mesh, V(5, 15), V(30, 15), 0), nullptr);
  EXPECT_EQ(finder.State(), State::Fail);
  EXPECT_EQ(finder.PathStart(), nullptr);
  EXPECT_EQ(finder.PathEnd(), nullptr);
  ASSERT_EQ(log.lines.size(), 1u);
  EXPECT_EQ(log.lines[0], "can't pick triangle at start position : (5,15)");
}

// Open ground only in the corner cell: a position far out in the blocked
// part has no candidate near enough, so there is no triangle to search from
// or to, and the search fails as if the mesh were empty there.
TEST(NavMesh2D_PathFinder, EndsBeyondTheSafeSearchRadiusFailBeforeSearching) {
  NavMeshFixture f(800, 800, 100, 1, 2);
  f.Add(0, 100, 800, 800);
  f.Add(100, 0, 800, 100);
  NavMesh2D& mesh = f.Build();
  struct Case {
    Vector2 start, end;
    const char* log;
  } cases[] = {
      {V(750, 750), V(50, 50), "can't pick triangle at start position : (750,750)"},
      {V(50, 50), V(750, 750), "can't pick triangle at end position : (750,750)"},
  };
  for (const Case& c : cases) {
    LogCapture log;
    NavMesh2D_PathFinder finder;
    EXPECT_EQ(finder.Search(mesh, c.start, c.end, 0), nullptr);
    EXPECT_EQ(finder.State(), State::Fail);
    EXPECT_EQ(finder.PathStart(), nullptr);
    EXPECT_EQ(finder.PathEnd(), nullptr);
    EXPECT_EQ(log.lines, std::vector<std::string>{c.log});
  }
}

TEST(NavMesh2D_PathFinder, SearchStopsAfterFiveHundredTakes) {
  // Rows of pillars with a far target: more open nodes than the cap allows.
  NavMeshFixture f(400, 400, 20, 1, 2);
  for (int x = 20; x < 380; x += 24) {
    for (int y = 20; y < 380; y += 24) f.Add(x, y, x + 8, y + 8);
  }
  NavMesh2D& mesh = f.Build();
  LogCapture log;
  NavMesh2D_PathFinder finder;
  EXPECT_EQ(finder.Search(mesh, V(5, 5), V(395, 395), 0), nullptr);
  EXPECT_EQ(finder.State(), State::Fail);
  EXPECT_EQ(finder.Step(), NavMesh2D_PathFinder::max_step + 1);
  ASSERT_FALSE(log.lines.empty());
  EXPECT_EQ(log.lines.back(), "too many step");
  ASSERT_NE(finder.PathStart(), nullptr);
  EXPECT_EQ(finder.PathStart()->child, nullptr);  // no links made
}

TEST(NavMesh2D_PathFinder, AirPathIsStraightEvenOffTheMesh) {
  NavMeshFixture f(40, 30, 10);
  NavMesh2D& mesh = f.Build();
  NavMesh2D_PathFinder finder;
  finder.SearchForAirUnit(mesh, V(-50, 5), V(100, 90));
  EXPECT_EQ(finder.State(), State::Success);
  EXPECT_EQ(pathOf(finder), (std::vector{V(-50, 5), V(100, 90)}));
  EXPECT_EQ(finder.PathEnd()->parent, finder.PathStart());
  EXPECT_EQ(finder.PathStart()->edge, nullptr);
  EXPECT_EQ(finder.PathStart()->triangle, nullptr);
}

// A field's mesh may go before the agents that searched on it; their
// finders must still reset and go without touching the mesh's edges.
TEST(NavMesh2D_PathFinder, FinderOutlivesItsMesh) {
  auto field = std::make_unique<NavMeshFixture>(100, 60, 10);
  field->Add(45, -5, 55, 40);
  NavMesh2D_PathFinder finder;
  finder.Search(field->Build(), V(20, 20), V(80, 20), 0);
  ASSERT_EQ(finder.State(), State::Success);
  ASSERT_GT(finder.OpenCount() + finder.ClosedCount(), 0);
  field.reset();
  finder.Reset();
  EXPECT_EQ(finder.ClosedCount(), 0);
  NavMeshFixture other(40, 30, 10);
  finder.Search(other.Build(), V(5, 20), V(30, 5), 0);
  EXPECT_EQ(finder.State(), State::Success);
}

TEST(NavMesh2D_PathFinder, RepeatedSearchGivesTheSameAnswerWithoutAllocating) {
  NavMeshFixture f(100, 60, 10);
  f.Add(45, -5, 55, 40);
  NavMesh2D& mesh = f.Build();
  NavMesh2D_PathFinder finder;
  finder.Search(mesh, V(20, 20), V(80, 20), 0);
  std::vector<Vector2> first = pathOf(finder);
  finder.Search(mesh, V(20, 20), V(80, 20), 0);
  EXPECT_EQ(pathOf(finder), first);  // same nodes again from the pool, same answer
  // Warm, a search takes its nodes and lists from what the last one left.
  const int64_t before = rvo_test::AllocationCount();
  finder.Search(mesh, V(20, 20), V(80, 20), 0);
  EXPECT_EQ(rvo_test::AllocationCount(), before);
  size_t made = finder.AllocatedList().size();
  finder.Reset();
  EXPECT_TRUE(finder.AllocatedList().empty());
  EXPECT_EQ(finder.PathStart(), nullptr);
  EXPECT_GT(made, 0u);
}

// The pool, the lists and the scratch are sized from the mesh and the step
// cap before a search, so once a finder has searched the mesh, fresh pairs
// (short, long, capped, failing, for every wall mask) allocate nothing. (With
// several finders the pool grows, a block at a time, only while the nodes
// they hold between their searches reach a new high.)
TEST(NavMesh2D_PathFinder, NewPairsAllocateNothingOnceAFinderHasRunOnTheMesh) {
  NavMeshFixture f(362, 561, 14, 1, 5);
  uint32_t seed = 7;
  auto next = [&](int n) {
    seed = seed * 1664525u + 1013904223u;
    return static_cast<int>((seed >> 8) % static_cast<uint32_t>(n));
  };
  for (int i = 0; i < 40; ++i) {
    const int x = 20 + next(292), y = 20 + next(491);
    f.Add(x, y, x + 29, y + 25, i % 5 == 0 ? i % 2 : -1, i % 5 == 0);
  }
  NavMesh2D& mesh = f.Build();
  // Cells that no triangle touches get their nearest-triangle list on first
  // use, once per mesh (the mesh's own lazy state, not the finder's): use
  // each once here so that only the finder is counted below.
  for (int y = 0; y < mesh.GridCount_Y(); ++y) {
    for (int x = 0; x < mesh.GridCount_X(); ++x) {
      NavMesh2D_Triangle* tri = nullptr;
      Vector2 closest;
      mesh.FindClosestSafePosition(mesh.makeFieldPoint(x, y), tri, closest);
    }
  }
  auto point = [&] { return V(5 + next(352), 5 + next(551)); };
  NavMesh2D_PathFinder finder;
  finder.Search(mesh, point(), point(), 0);
  const int64_t before = rvo_test::AllocationCount();
  int found = 0;
  for (int i = 0; i < 1000; ++i) {
    finder.Search(mesh, point(), point(), i % 3);
    found += finder.State() == State::Success;
  }
  EXPECT_EQ(rvo_test::AllocationCount() - before, 0);
  EXPECT_GT(found, 500);
}

}  // namespace
