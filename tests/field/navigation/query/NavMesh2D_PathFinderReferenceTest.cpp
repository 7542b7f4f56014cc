// The finder keeps a heap over its open list and prunes it only when a
// shorter end node arrives. Both are shortcuts of a plain walk of the open
// list in slot order, which decides every tie; here a search written the plain
// way, sharing only the node helpers, must give the same steps and the same
// path bits on many searches across a field of pillars.

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "field/navigation/query/NavMesh2D_PathFinder.h"
#include "field/navigation/NavMeshFixture.h"
#include "foundation/LogSink.h"
#include "foundation/rvo/RVOMath.h"

using Pathfind::NavMesh2D_PathFinder;
using Pathfind::NavMesh2D_PathNode;
using Pathfind::NavMesh2D_PathNodeList;
using RVO::Vector2;
using State = NavMesh2D_PathFinder::SearchState;

namespace {

struct QuietLog : LogSink {
  QuietLog() { LogSink::Install(this); }
  ~QuietLog() override { LogSink::Install(nullptr); }
  void Write(LogLevel, std::string_view) override {}
};

// Numbered slots: an addition takes the most recently vacated slot, else a
// new one; a walk visits occupied slots in increasing number.
struct SlotDictionary {
  std::vector<NavMesh2D_PathNode*> slots;
  std::vector<int> vacated;
  int count = 0;

  static bool equal(const NavMesh2D_PathNode& a, const NavMesh2D_PathNode& b) {
    return a.edge->index == b.edge->index && a.position == b.position;
  }
  int find(const NavMesh2D_PathNode& key) const {
    for (size_t i = 0; i < slots.size(); ++i) {
      if (slots[i] != nullptr && equal(*slots[i], key)) return static_cast<int>(i);
    }
    return -1;
  }
  NavMesh2D_PathNode* get(const NavMesh2D_PathNode& key) const {
    int s = find(key);
    return s < 0 ? nullptr : slots[static_cast<size_t>(s)];
  }
  void add(NavMesh2D_PathNode* n) {
    if (!vacated.empty()) {
      slots[static_cast<size_t>(vacated.back())] = n;
      vacated.pop_back();
    } else {
      slots.push_back(n);
    }
    ++count;
  }
  void remove(const NavMesh2D_PathNode& key) {
    int s = find(key);
    if (s < 0) return;
    slots[static_cast<size_t>(s)] = nullptr;
    vacated.push_back(s);
    --count;
  }
};

struct PlainSearch {
  NavMesh2D_PathNodeList nodes;
  SlotDictionary open, closed;
  NavMesh2D_PathNode* start = nullptr;
  NavMesh2D_PathNode* end = nullptr;
  NavMesh2D_Triangle* target = nullptr;
  Vector2 end_pos;
  int mask = 0;
  int step = 0;
  State state = State::Init;
  bool searched = false;  // opened nodes: both ends on the mesh, in different triangles

  ~PlainSearch() { NavMesh2D_PathNode::PushList(nodes); }

  void run(NavMesh2D& mesh, Vector2 s, Vector2 e, int wall_mask) {
    mask = wall_mask;
    end_pos = e;
    NavMesh2D_Triangle* src = mesh.PickTriangle(s);
    target = mesh.PickTriangle(e);
    Vector2 closest;
    if (src == nullptr) {
      if (!mesh.FindClosestSafePosition(s, src, closest) || src == nullptr) return fail();
      s = closest;
    }
    if (target == nullptr) {
      if (!mesh.FindClosestSafePosition(e, target, closest) || target == nullptr) return fail();
      end_pos = closest;
    }
    start = NavMesh2D_PathNode::create(s, nullptr, nodes);
    if (src == target) {
      end = NavMesh2D_PathNode::create(end_pos, nullptr, nodes);
      start->child = end;
      state = State::Success;
      return;
    }
    searched = true;
    for (NavMesh2D_Edge* edge : src->edges) {
      NavMesh2D_PathNode *main = nullptr, *extra = nullptr;
      NavMesh2D_PathNode::AdvanceNode(edge, s, end_pos, mask, nodes, main, extra);
      for (NavMesh2D_PathNode* n : {main, extra}) {
        if (n == nullptr) continue;
        n->path_length = n->GetDistance(s);
        n->distance_to_end = n->GetDistance(end_pos);
        n->cost = n->path_length + n->distance_to_end;
        n->parent = start;
        open.add(n);
      }
    }
    state = State::Searching;
    while (state == State::Searching) stepOnce();
    if (state == State::Success) link();
  }

  void fail() { state = State::Fail; }

  void stepOnce() {
    if (open.count == 0) {
      state = end != nullptr ? State::Success : State::Fail;
      return;
    }
    if (++step > NavMesh2D_PathFinder::max_step) return fail();
    NavMesh2D_PathNode* node = pop();
    if (node->edge->Contains(target)) {
      IntFloat total = node->path_length + node->GetDistance(end_pos);
      if (end != nullptr && !(total < end->path_length)) return;
      end = NavMesh2D_PathNode::create(end_pos, nullptr, nodes);
      end->parent = node;
      end->path_length = total;
      end->cost = total;
      return;
    }
    for (NavMesh2D_Edge* e : node->edge->edges) {
      NavMesh2D_PathNode *main = nullptr, *extra = nullptr;
      NavMesh2D_PathNode::AdvanceNode(e, node->position, end_pos, mask, nodes, main, extra);
      advance(node, main);
      if (extra != nullptr) advance(node, extra);
    }
    closed.add(node);
  }

  NavMesh2D_PathNode* pop() {
    std::vector<NavMesh2D_PathNode*> noted;
    NavMesh2D_PathNode* best = nullptr;
    for (NavMesh2D_PathNode* n : open.slots) {
      if (n == nullptr) continue;
      if (end != nullptr && n->cost > end->cost) noted.push_back(n);
      if (best == nullptr || n->cost < best->cost) best = n;
    }
    for (NavMesh2D_PathNode* n : noted) open.remove(*n);
    open.remove(*best);
    return best;
  }

  void advance(NavMesh2D_PathNode* node, NavMesh2D_PathNode* n) {
    IntFloat g = node->path_length + node->GetDistance(n->position);
    IntFloat f = g + n->GetDistance(end_pos);
    if (end != nullptr && f > end->cost) return;
    if (NavMesh2D_PathNode* o = open.get(*n)) {
      if (o->cost <= f) return;
      open.remove(*o);
    }
    if (NavMesh2D_PathNode* c = closed.get(*n)) {
      if (c->cost <= f) return;
      closed.remove(*c);
    }
    n->parent = node;
    n->path_length = g;
    n->distance_to_end = n->GetDistance(end_pos);
    n->cost = g + n->distance_to_end;
    open.add(n);
  }

  void link() {
    NavMesh2D_PathNode* c = end;
    for (;;) {
      NavMesh2D_PathNode* p = c->parent;
      while (p != start && RVO::RVOMath::abs(p->position - c->position) < NavMesh2D_PathFinder::point_threshold) {
        c->parent = p->parent;
        p = c->parent;
      }
      p->child = c;
      if (p == start) return;
      c = p;
    }
  }
};

std::vector<Vector2> chain(const NavMesh2D_PathNode* n) {
  std::vector<Vector2> out;
  for (; n != nullptr; n = n->child) out.push_back(n->position);
  return out;
}

struct Pair {
  Vector2 start, end;
  int mask;
};

struct Outcome {
  int successes = 0, capped = 0;
};

// Runs every pair through the finder and the plain search and compares
// state, steps and path bits.
Outcome expectSameAsPlain(NavMesh2D& mesh, const std::vector<Pair>& pairs) {
  QuietLog quiet;
  NavMesh2D_PathFinder finder;
  Outcome out;
  for (size_t i = 0; i < pairs.size(); ++i) {
    const Pair& q = pairs[i];
    PlainSearch plain;
    plain.run(mesh, q.start, q.end, q.mask);
    finder.Search(mesh, q.start, q.end, q.mask);
    EXPECT_EQ(finder.State(), plain.state) << "search " << i;
    if (finder.State() != plain.state) continue;
    // A search that opens no node leaves the last search's count.
    if (plain.searched) {
      EXPECT_EQ(finder.Step(), plain.step) << "search " << i;
    }
    if (plain.state != State::Success) {
      out.capped += plain.step > NavMesh2D_PathFinder::max_step;
      continue;
    }
    ++out.successes;
    EXPECT_EQ(chain(finder.PathStart()), chain(plain.start)) << "search " << i;
    EXPECT_EQ(finder.PathEnd()->path_length, plain.end->path_length) << "search " << i;
  }
  return out;
}

struct Lcg {
  uint32_t seed;
  int next(int n) {
    seed = seed * 1664525u + 1013904223u;
    return static_cast<int>((seed >> 8) % static_cast<uint32_t>(n));
  }
};

// Pillars of a few sizes on a jittered grid, and a team wall.
void addPillars(NavMeshFixture& f, Lcg& rng) {
  for (int x = 20; x < 280; x += 30) {
    for (int y = 20; y < 220; y += 30) {
      int px = x + rng.next(8), py = y + rng.next(8);
      f.Add(px, py, px + 4 + rng.next(10), py + 4 + rng.next(10));
    }
  }
  f.Add(140, 0, 150, 120, 0, true);
}

TEST(NavMesh2D_PathFinder, MatchesAPlainSlotOrderSearch) {
  NavMeshFixture f(300, 240, 20, 1, 2);
  Lcg rng{2024};
  addPillars(f, rng);
  NavMesh2D& mesh = f.Build();
  std::vector<Pair> pairs;
  for (int i = 0; i < 150; ++i) {
    Vector2 s = V(rng.next(3000) / 10.0, rng.next(2400) / 10.0);
    Vector2 e = V(rng.next(3000) / 10.0, rng.next(2400) / 10.0);
    pairs.push_back({s, e, rng.next(3)});
  }
  Outcome out = expectSameAsPlain(mesh, pairs);
  // The field must exercise both outcomes for the comparison to mean much.
  EXPECT_GT(out.successes, 50);
  EXPECT_GT(out.capped, 0);
}

// Ends on mesh points and on edge centres: searches that start on an edge's
// end, and straight lines through mesh points, whose crossing points fall
// on edge ends. And the same again after the mesh is rebuilt in place with
// more obstacles, so a search reading the last build's edges would differ.
TEST(NavMesh2D_PathFinder, MatchesThePlainSearchFromMeshPointsAndAfterARebuild) {
  NavMeshFixture f(300, 240, 20, 1, 2);
  Lcg rng{77};
  addPillars(f, rng);
  for (int round = 0; round < 2; ++round) {
    NavMesh2D& mesh = f.Build();
    std::vector<Pair> pairs;
    auto pointOnMesh = [&](int kind) {
      if (kind == 0) return mesh.points[static_cast<size_t>(rng.next(static_cast<int>(mesh.points.size())))]->position;
      if (kind == 1) return mesh.edges[static_cast<size_t>(rng.next(static_cast<int>(mesh.edges.size())))]->Center();
      return V(rng.next(300), rng.next(240));  // whole units: often on a line through mesh points
    };
    for (int i = 0; i < 150; ++i) pairs.push_back({pointOnMesh(i % 3), pointOnMesh((i / 3) % 3), rng.next(3)});
    // A point and itself moved along an edge's line: the line crosses the
    // edges at their ends.
    for (int i = 0; i < 30; ++i) {
      const NavMesh2D_Edge* e = mesh.edges[static_cast<size_t>(rng.next(static_cast<int>(mesh.edges.size())))];
      const Vector2 a = e->points[0]->position, b = e->points[1]->position;
      pairs.push_back({a - (b - a) * IntFloat(0.5), b + (b - a) * IntFloat(2), 0});
    }
    Outcome out = expectSameAsPlain(mesh, pairs);
    EXPECT_GT(out.successes, 100) << "round " << round;
    f.Add(60, 60, 240, 70);  // a long bar across the middle for the second round
    f.Add(200, 150, 210, 240);
  }
}

// Positions past 2^31 raw units, where the open list needs its wide keys and
// the crossing test meets denominators too large for its 64-bit range
// checks; a field of ordinary size never gets there.
TEST(NavMesh2D_PathFinder, MatchesThePlainSearchOnAFieldOfHugeExtent) {
  NavMeshFixture f(250000, 200000, 10000, 1000, 2000);
  Lcg rng{31};
  for (int i = 0; i < 14; ++i) {
    const int x = 15000 + rng.next(200000), y = 15000 + rng.next(150000);
    f.Add(x, y, x + 4000 + rng.next(25000), y + 4000 + rng.next(25000));
  }
  NavMesh2D& mesh = f.Build();
  std::vector<Pair> pairs;
  for (int i = 0; i < 120; ++i) {
    const Vector2 a = V(rng.next(250000), rng.next(200000));
    pairs.push_back({a, V(rng.next(250000), rng.next(200000)), 0});
  }
  Outcome out = expectSameAsPlain(mesh, pairs);
  EXPECT_GT(out.successes, 60);
}

}  // namespace
