#include "field/navigation/query/NavMesh2D_PathFinder.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "field/navigation/query/NavMesh2D_PathOpenList.h"
#include "field/navigation/query/NavMesh2D_SearchGraph.h"
#include "foundation/LogSink.h"

using intfloat_detail::WrapAdd;
using intfloat_detail::WrapDiv;
using intfloat_detail::WrapMul;
using intfloat_detail::WrapSub;
using RVO::Vector2;

namespace Pathfind {

namespace {

using Link = NavMesh2D_SearchGraph::Link;

// A segment's raw end positions.
struct Seg {
  int64_t ax, ay, bx, by;
};

__extension__ typedef __int128 Wide;

// Whether n / d, truncated toward zero as WrapDiv divides, lies in [0, 1]
// (raw [0, precision]), without dividing: the exact quotient is above -1 and
// below precision + 1, that is n lies strictly between -d and
// (precision + 1) * d, whichever of the two is lower. d is not 0. For the
// denominators of a mesh both bounds fit 64 bits, and the two are put in
// order by a select rather than by a branch, whose way the edge's direction
// decides; a larger d is compared in 128 bits, where every side is exact (the
// one quotient WrapDiv wraps, the most negative value by -1, is far outside
// the range either way).
bool unitQuotient(int64_t n, int64_t d) {
  constexpr int64_t kNarrow = int64_t{1} << 48;  // (precision + 1) * d fits below this
  if (d > -kNarrow && d < kNarrow) [[likely]] {
    const int64_t a = -d, b = (IntFloat::precision + 1) * d;
    const int64_t lo = a < b ? a : b, hi = a < b ? b : a;
    return (n > lo) & (n < hi);
  }
  const Wide flip = d >> 63;  // all ones when d < 0
  const Wide num = (Wide{n} ^ flip) - flip, den = (Wide{d} ^ flip) - flip;
  return (num > -den) & (num < (IntFloat::precision + 1) * den);
}

// The segment (x1, y1) -> (x2, y2) against the edge: true when both the
// lines and the segments meet, with the crossing point. The edge's own
// crossing test on raw values; only a crossing pays a division.
[[gnu::always_inline]] inline bool crossing(const Seg& e, int64_t x1, int64_t y1, int64_t x2, int64_t y2, int64_t& ix, int64_t& iy) {
  const int64_t dxAB = WrapSub(e.bx, e.ax), dyAB = WrapSub(e.by, e.ay);
  const int64_t dxCD = WrapSub(x2, x1), dyCD = WrapSub(y2, y1);
  const int64_t den = WrapSub(WrapMul(dyAB, dxCD), WrapMul(dxAB, dyCD)) / IntFloat::precision;
  if (den == 0) return false;
  const int64_t n1 = WrapAdd(WrapMul(WrapSub(e.ax, x1), dyCD), WrapMul(WrapSub(y1, e.ay), dxCD));
  if (!unitQuotient(n1, den)) return false;
  const int64_t n2 = WrapAdd(WrapMul(WrapSub(x1, e.ax), dyAB), WrapMul(WrapSub(e.ay, y1), dxAB));
  if (!unitQuotient(n2, WrapSub(0, den))) return false;
  const int64_t t1 = WrapDiv(n1, den);
  ix = WrapAdd(e.ax, WrapMul(t1, dxAB) / IntFloat::precision);
  iy = WrapAdd(e.ay, WrapMul(t1, dyAB) / IntFloat::precision);
  return true;
}

// Whether every cost of the search fits a narrow open-list key. Every node
// lies in the box of the mesh's points and the search's two ends (a crossing
// point lies between its edge's ends), so no distance the search takes is
// longer than the box's diagonal (plus the root's rounding), and a cost is at
// most max_step + 2 of them: the start node's length, one per step, and the
// distance to the end.
bool narrowCosts(const NavMesh2D_SearchGraph& graph, int64_t sx, int64_t sy, int64_t ex, int64_t ey,
                 int max_step, size_t slots) {
  if (slots >= NavMesh2D_PathOpenList::kNarrowSlotLimit) return false;
  const int64_t lo_x = std::min({graph.min_x, sx, ex}), hi_x = std::max({graph.max_x, sx, ex});
  const int64_t lo_y = std::min({graph.min_y, sy, ey}), hi_y = std::max({graph.max_y, sy, ey});
  constexpr int64_t kSide = int64_t{1} << 31;  // no square of a difference wraps below this
  if (lo_x <= -kSide || hi_x >= kSide || lo_y <= -kSide || hi_y >= kSide) return false;
  const auto w = static_cast<double>(hi_x - lo_x), h = static_cast<double>(hi_y - lo_y);
  const double longest = std::sqrt(w * w + h * h) + 2;
  return (max_step + 2) * longest < static_cast<double>(NavMesh2D_PathOpenList::kNarrowCostLimit) / 2;
}

Link linkTo(const NavMesh2D_Edge& e) {
  Link link{};
  link.edge = e.index;
  link.pa = e.points[0]->index;
  link.pb = e.points[1]->index;
  link.wall_mask = e.wall_mask;
  link.border = e.triangles.size() == 1 ? 1 : 0;
  return link;
}

}  // namespace

// One search's nodes, open list and keys. Node equality is by edge and
// position; the nodes of one key follow each other (a cheaper one replaces
// the last), so a key holds its current node and that node's path length.
//
// Every node of one key has the same distance to the end (the same position),
// so a candidate is no cheaper than the node of its key exactly when its path
// length is no shorter: nothing wraps, since a length is at most about 3e11
// raw (the square root of the largest raw square) and a node is at most
// max_step + 1 lengths from the start. A candidate that loses is dropped
// before its distance to the end is computed.
struct NavMesh2D_PathFinder::SearchCore {
  // A point on an edge with its lengths (raw values). `state` is its open
  // slot while open; `key` says where its key is kept, and so where the node
  // is: end k of edge e as 2e + k when the node is on that end (a mesh
  // point), else crossing point c as -1 - c. Two nodes to a cache line.
  struct Node {
    int64_t g;  // path length from the start
    int64_t h;  // straight distance to the end
    int32_t edge;
    int32_t parent;  // node index, or kStart
    int32_t state;
    int32_t key;
  };
  static constexpr int32_t kStart = -1;
  static constexpr int32_t kClosed = -1;
  static constexpr int32_t kOut = -2;  // neither open nor closed
  static constexpr int32_t kNoKey = INT32_MIN;
  // A crossing point that a node of this search has held, chained per edge;
  // its nodes' position.
  struct CrossingKey {
    int64_t x, y;
    int64_t g;
    int32_t node;
    int32_t next;
  };

  // Sized to the node bound before a search; the first node_count are this
  // search's.
  std::vector<Node> nodes;
  int32_t node_count = 0;
  std::vector<CrossingKey> crossings;
  NavMesh2D_PathOpenList open;
  int closed_count = 0;
  std::vector<int32_t> pruned;  // nodes of one pruning, in slot order
  std::vector<int32_t> chain;   // a result's node indices, end first

  NavMesh2D_SearchGraph* graph = nullptr;
  // The graph's arrays, which only a rebuild moves and no search spans one
  // (Search runs to its end): held here so that a look-up is one load from
  // the core, not two.
  const NavMesh2D_SearchGraph::Edge* edges = nullptr;
  const Link* links = nullptr;
  NavMesh2D_SearchGraph::EndKey* end_keys = nullptr;
  NavMesh2D_SearchGraph::Stamped* crossing_heads = nullptr;
  NavMesh2D_SearchGraph::Point* points = nullptr;
  NavMesh2D_SearchGraph::CrossingMemo* crossing_memos = nullptr;
  uint32_t stamp = 0;
  int64_t end_x = 0, end_y = 0;
  int wall_mask = 0;
  int32_t target_edges[3] = {-1, -1, -1};
  // The best end node so far: its length and the node before it.
  bool has_end = false;
  int64_t end_length = 0;
  int32_t end_parent = kStart;
  // Nodes costlier than the best end node are never added, so the open list
  // needs pruning only when a shorter end node has arrived since the last.
  bool end_unpruned = false;

  void clear() {
    open.Clear();
    node_count = 0;
    crossings.clear();
    closed_count = 0;
    has_end = false;
    end_unpruned = false;
  }

  NavMesh2D_SearchGraph::EndKey& endKey(int32_t edge, int end) {
    NavMesh2D_SearchGraph::EndKey& k = end_keys[2 * static_cast<size_t>(edge) + static_cast<size_t>(end)];
    if (k.stamp != stamp) k = {stamp, -1, 0};
    return k;
  }

  // The key of a crossing point that is on neither end of its edge; -1 - k
  // for crossing point k, or kNoKey when the point has none yet.
  int32_t findCrossing(int32_t edge, int64_t x, int64_t y) {
    NavMesh2D_SearchGraph::Stamped& head = crossing_heads[static_cast<size_t>(edge)];
    if (head.stamp != stamp) head = {stamp, -1};
    for (int32_t k = head.value; k >= 0; k = crossings[static_cast<size_t>(k)].next) {
      const CrossingKey& key = crossings[static_cast<size_t>(k)];
      if (key.x == x && key.y == y) return -1 - k;
    }
    return kNoKey;
  }
  int32_t newCrossing(int32_t edge, int64_t x, int64_t y) {
    NavMesh2D_SearchGraph::Stamped& head = crossing_heads[static_cast<size_t>(edge)];
    const auto k = static_cast<int32_t>(crossings.size());
    crossings.push_back(CrossingKey{x, y, 0, -1, head.value});
    head.value = k;
    return -1 - k;
  }

  int32_t& keyNode(int32_t key) {
    return key >= 0 ? end_keys[static_cast<size_t>(key)].node : crossings[static_cast<size_t>(-1 - key)].node;
  }
  int64_t& keyLength(int32_t key) {
    return key >= 0 ? end_keys[static_cast<size_t>(key)].g : crossings[static_cast<size_t>(-1 - key)].g;
  }

  // Where the node of `key` is.
  void position(int32_t key, int64_t& x, int64_t& y) const {
    if (key < 0) {
      const CrossingKey& c = crossings[static_cast<size_t>(-1 - key)];
      x = c.x, y = c.y;
    } else {
      const NavMesh2D_SearchGraph::Edge& e = edges[static_cast<size_t>(key >> 1)];
      x = (key & 1) == 0 ? e.ax : e.bx;
      y = (key & 1) == 0 ? e.ay : e.by;
    }
  }

  // The key no longer holds a node (its node was dropped from the open list
  // or taken as an end node).
  void release(const Node& n) { keyNode(n.key) = -1; }

  [[gnu::always_inline]] int64_t pointToEnd(int32_t point) {
    NavMesh2D_SearchGraph::Point& d = points[static_cast<size_t>(point)];
    if (d.stamp != stamp) {
      d.stamp = stamp;
      d.to_end = SearchDistance(d.x, d.y, end_x, end_y);
    }
    return d.to_end;
  }

  [[gnu::always_inline]] Seg segOf(const Link& e) const {
    const NavMesh2D_SearchGraph::Point& a = points[static_cast<size_t>(e.pa)];
    const NavMesh2D_SearchGraph::Point& b = points[static_cast<size_t>(e.pb)];
    return Seg{a.x, a.y, b.x, b.y};
  }

  // A start node: added as the open list adds, an equal open node being
  // replaced in its own slot.
  void openStart(const Link& e, int64_t x, int64_t y, int64_t g) {
    // A crossing point that falls on an end of the edge is that end.
    const Seg s = segOf(e);
    int32_t key = 0, point = -1;
    if (x == s.ax && y == s.ay) {
      point = e.pa;
      key = 2 * e.edge;
      endKey(e.edge, 0);
    } else if (x == s.bx && y == s.by) {
      point = e.pb;
      key = 2 * e.edge + 1;
      endKey(e.edge, 1);
    } else {
      key = findCrossing(e.edge, x, y);
      if (key == kNoKey) key = newCrossing(e.edge, x, y);
    }
    const int64_t h = point < 0 ? SearchDistance(x, y, end_x, end_y) : pointToEnd(point);
    const int64_t f = WrapAdd(g, h);
    const int32_t index = node_count;
    int32_t& held = keyNode(key);
    int32_t slot = 0;
    if (held >= 0) {
      Node& old = nodes[static_cast<size_t>(held)];
      slot = old.state;
      old.state = kOut;
      open.Replace(slot, index, f);
    } else {
      slot = open.Add(index, f);
    }
    nodes[static_cast<size_t>(node_count++)] = Node{g, h, e.edge, kStart, slot, key};
    held = index;
    keyLength(key) = g;
  }

  // Opens the candidate in place of `held`, the node of its key (-1 for
  // none), which it beats, and returns its index for the key.
  [[gnu::always_inline]] int32_t open_(int32_t parent, int32_t held, int32_t key, int32_t edge, int64_t g,
                                       int64_t h) {
    const int64_t f = WrapAdd(g, h);
    int32_t slot = -1;
    if (held >= 0) {
      Node& old = nodes[static_cast<size_t>(held)];
      if (old.state == kClosed) {
        --closed_count;  // the point is opened again
      } else {
        slot = old.state;
      }
      old.state = kOut;
    }
    const int32_t index = node_count;
    if (slot >= 0) {
      open.Replace(slot, index, f);
    } else {
      slot = open.Add(index, f);
    }
    nodes[static_cast<size_t>(node_count++)] = Node{g, h, edge, parent, slot, key};
    return index;
  }

  // The node that holds an edge end in this search, -1 for none. An entry of
  // an older search counts as none; it is written over when a node takes it,
  // not when it is read.
  [[gnu::always_inline]] int32_t endHolder(const NavMesh2D_SearchGraph::EndKey& k) const {
    return k.stamp == stamp ? k.node : -1;
  }

  // The candidate at end `end` of edge e, reached from `parent` at length g.
  // What it drops (no shorter than the node of its key, open or closed, or
  // costlier than the best end node) has no effect.
  [[gnu::always_inline]] void advanceToEnd(int32_t parent, const Link& e, int end, int64_t g) {
    NavMesh2D_SearchGraph::EndKey& k = end_keys[2 * static_cast<size_t>(e.edge) + static_cast<size_t>(end)];
    const int32_t held = endHolder(k);
    if (held >= 0 && k.g <= g) return;
    const int64_t h = pointToEnd(end == 0 ? e.pa : e.pb);
    if (has_end && WrapAdd(g, h) > end_length) return;
    k = {stamp, open_(parent, held, 2 * e.edge + end, e.edge, g, h), g};
  }

  // The same, reached at length base + SearchRoot(square): a candidate sure to
  // lose to the node of its key is dropped before the root is taken.
  [[gnu::always_inline]] void advanceToEnd(int32_t parent, const Link& e, int end, int64_t base, int64_t square) {
    const NavMesh2D_SearchGraph::EndKey& k = end_keys[2 * static_cast<size_t>(e.edge) + static_cast<size_t>(end)];
    if (endHolder(k) >= 0 && SurelyAtLeast(square, k.g - base)) return;
    advanceToEnd(parent, e, end, WrapAdd(base, SearchRoot(square)));
  }
  // The same from (x, y) to the end's position (px, py): a node of the key no
  // longer than base wins before the square is taken.
  [[gnu::always_inline]] void advanceToEnd(int32_t parent, const Link& e, int end, int64_t base, int64_t x, int64_t y,
                                           int64_t px, int64_t py) {
    const NavMesh2D_SearchGraph::EndKey& k = end_keys[2 * static_cast<size_t>(e.edge) + static_cast<size_t>(end)];
    if (endHolder(k) >= 0 && k.g <= base) return;
    advanceToEnd(parent, e, end, base, SearchSquare(x, y, px, py));
  }

  // The candidate where the line to the end crosses edge e, at length base +
  // `length`, which is SearchRoot(square) (-1 when not yet known).
  [[gnu::always_inline]] void advanceToCrossing(int32_t parent, const Link& e, const Seg& s, int64_t x, int64_t y,
                                                int64_t base, int64_t square, int64_t length) {
    // A crossing point that falls on an end of the edge is that end.
    for (int end = 0; end < 2; ++end) {
      if (x == (end == 0 ? s.ax : s.bx) && y == (end == 0 ? s.ay : s.by)) {
        if (length >= 0) return advanceToEnd(parent, e, end, WrapAdd(base, length));
        return advanceToEnd(parent, e, end, base, square);
      }
    }
    int32_t key = findCrossing(e.edge, x, y);
    const CrossingKey* held = key == kNoKey ? nullptr : &crossings[static_cast<size_t>(-1 - key)];
    if (held != nullptr && held->node < 0) held = nullptr;
    if (held != nullptr && length < 0 && SurelyAtLeast(square, held->g - base)) return;
    const int64_t g = WrapAdd(base, length >= 0 ? length : SearchRoot(square));
    if (held != nullptr && held->g <= g) return;
    const int64_t h = SearchDistance(x, y, end_x, end_y);
    if (has_end && WrapAdd(g, h) > end_length) return;
    if (key == kNoKey) key = newCrossing(e.edge, x, y);
    CrossingKey& k = crossings[static_cast<size_t>(-1 - key)];
    k.node = open_(parent, k.node, key, e.edge, g, h);
    k.g = g;
  }

  // From a node on a mesh point, end k of its edge.
  void expandFromPoint(int32_t node_index, const int64_t x, const int64_t y, const int64_t g,
                       const NavMesh2D_SearchGraph::Edge& from_edge, int k) {
    for (int32_t l = from_edge.link_begin; l < from_edge.link_end; ++l) {
      const Link& e = links[static_cast<size_t>(l)];
      const int where = e.from[k];
      if (where < NavMesh2D_SearchGraph::kOpposite) {
        advanceToEnd(node_index, e, where, g);
        continue;
      }
      const bool passable = e.border == 0 && (wall_mask & e.wall_mask) == 0;
      if (where < NavMesh2D_SearchGraph::kElsewhere) {
        NavMesh2D_SearchGraph::CrossingMemo& m =
            crossing_memos[2 * static_cast<size_t>(e.edge) + static_cast<size_t>(where - NavMesh2D_SearchGraph::kOpposite)];
        if (m.stamp != stamp) {
          m.stamp = stamp;
          m.crosses = passable && crossing(segOf(e), x, y, end_x, end_y, m.x, m.y) ? 1 : 0;
          if (m.crosses != 0) m.length = SearchDistance(x, y, m.x, m.y);
          m.visited = g;
        } else if (g < m.visited) {
          m.visited = g;
        } else if (!onTarget(e.edge)) {
          // Another node on this point has made the same candidates at no
          // greater length: each of them is held at that length or less
          // since, or (once its node was dropped by the pruning) costlier
          // than the best end node, so each of these loses. Only a node
          // taken as an end node frees its key without that; such nodes are
          // on the target triangle, whose edges are always visited.
          continue;
        }
        if (m.crosses != 0) {
          advanceToCrossing(node_index, e, segOf(e), m.x, m.y, g, 0, m.length);
          continue;
        }
      } else if (passable) {
        const Seg es = segOf(e);
        int64_t ix = 0, iy = 0;
        if (crossing(es, x, y, end_x, end_y, ix, iy)) {
          advanceToCrossing(node_index, e, es, ix, iy, g, SearchSquare(x, y, ix, iy), -1);
          continue;
        }
      }
      advanceToEnd(node_index, e, 0, WrapAdd(g, e.dist[k][0]));
      advanceToEnd(node_index, e, 1, WrapAdd(g, e.dist[k][1]));
    }
  }

  // From a node inside its edge, given by value: the expansion stores into
  // the node array, which would make a node read by reference be read again.
  void expandFromCrossing(int32_t node_index, const int64_t x, const int64_t y, const int64_t g,
                          const NavMesh2D_SearchGraph::Edge& from_edge) {
    for (int32_t l = from_edge.link_begin; l < from_edge.link_end; ++l) {
      const Link& e = links[static_cast<size_t>(l)];
      const Seg es = segOf(e);
      if (x == es.ax && y == es.ay) {
        advanceToEnd(node_index, e, 0, g);
        continue;
      }
      if (x == es.bx && y == es.by) {
        advanceToEnd(node_index, e, 1, g);
        continue;
      }
      if (e.border == 0 && (wall_mask & e.wall_mask) == 0) {
        int64_t ix = 0, iy = 0;
        if (crossing(es, x, y, end_x, end_y, ix, iy)) {
          advanceToCrossing(node_index, e, es, ix, iy, g, SearchSquare(x, y, ix, iy), -1);
          continue;
        }
      }
      advanceToEnd(node_index, e, 0, g, x, y, es.ax, es.ay);
      advanceToEnd(node_index, e, 1, g, x, y, es.bx, es.by);
    }
  }

  void expand(int32_t node_index) {
    // Field by field: the take has just stored the node's state, and a wider
    // read across that store would wait for it to reach the cache.
    const Node& node = nodes[static_cast<size_t>(node_index)];
    const int64_t g = node.g;
    const int32_t key = node.key;
    const NavMesh2D_SearchGraph::Edge& from_edge = edges[static_cast<size_t>(node.edge)];
    if (key < 0) {
      const CrossingKey& c = crossings[static_cast<size_t>(-1 - key)];
      expandFromCrossing(node_index, c.x, c.y, g, from_edge);
    } else if ((key & 1) == 0) {
      expandFromPoint(node_index, from_edge.ax, from_edge.ay, g, from_edge, 0);
    } else {
      expandFromPoint(node_index, from_edge.bx, from_edge.by, g, from_edge, 1);
    }
  }

  // Takes the open node of lowest cost (the lowest slot among equals) and
  // drops the open nodes costlier than the best end node found, in slot
  // order, before the taken one: the order in which slots are vacated decides
  // which slots later nodes take.
  int32_t pop() {
    const int best_slot = open.Lowest();
    const int32_t best = open.NodeAt(best_slot);
    if (has_end && end_unpruned) {
      end_unpruned = false;
      pruned.clear();
      open.RemoveCostlier(end_length, pruned);
      for (int32_t index : pruned) {
        Node& n = nodes[static_cast<size_t>(index)];
        n.state = kOut;
        release(n);
      }
    }
    Node& n = nodes[static_cast<size_t>(best)];
    if (n.state >= 0) open.RemoveLowest();  // unless pruned above; still the lowest if not
    n.state = kOut;
    return best;
  }

  bool onTarget(int32_t edge) const {
    return edge == target_edges[0] || edge == target_edges[1] || edge == target_edges[2];
  }

  // One take from the open list.
  void step() {
    const int32_t taken = pop();
    Node& node = nodes[static_cast<size_t>(taken)];
    if (onTarget(node.edge)) {
      // On the target triangle: an end node, not expanded and not closed.
      release(node);
      const int64_t total = WrapAdd(node.g, node.h);
      if (has_end && !(total < end_length)) return;
      has_end = true;
      end_length = total;
      end_parent = taken;
      end_unpruned = true;
      return;
    }
    expand(taken);
    Node& closed = nodes[static_cast<size_t>(taken)];
    closed.state = kClosed;
    ++closed_count;
    // A node pruned and taken in the same step is closed all the same.
    keyNode(closed.key) = taken;
    keyLength(closed.key) = closed.g;
  }
};

int NavMesh2D_PathFinder::pathfind_revision = 0;
const NavMesh2D_PathFinder* NavMesh2D_PathFinder::lists_owner = nullptr;

NavMesh2D_PathFinder::SearchCore& NavMesh2D_PathFinder::core() {
  static SearchCore c;
  return c;
}

int NavMesh2D_PathFinder::OpenCount() const { return lists_owner == this ? core().open.Count() : 0; }

int NavMesh2D_PathFinder::ClosedCount() const { return lists_owner == this ? core().closed_count : 0; }

bool NavMesh2D_PathFinder::HasEndNode() const { return lists_owner == this && core().has_end; }

size_t NavMesh2D_PathFinder::NodeBound(const NavMesh2D& mesh) {
  // The start node and up to two per start edge; then per step either one
  // end node or up to two per edge beside the taken node's edge.
  const size_t per_step = std::max<size_t>(1, 2 * static_cast<size_t>(std::max(mesh.max_edge_links, 0)));
  return 7 + static_cast<size_t>(max_step) * per_step + 2;
}

void NavMesh2D_PathFinder::takeLists(const NavMesh2D& mesh) {
  SearchCore& c = core();
  if (lists_owner != this) {
    c.clear();
    lists_owner = this;
  }
  const size_t bound = NodeBound(mesh);
  if (c.nodes.size() < bound) {
    c.nodes.resize(bound);
    c.crossings.reserve(bound);
    c.pruned.reserve(bound);
  }
  c.open.Reserve(bound);
  if (c.chain.capacity() < static_cast<size_t>(max_step) + 2) c.chain.reserve(static_cast<size_t>(max_step) + 2);
  // A result holds the start, at most one node per step and the end; an
  // agent without a path makes two.
  NavMesh2D_PathNode::ReservePool(static_cast<size_t>(max_step) + 4);
}

NavMesh2D_PathFinder::~NavMesh2D_PathFinder() { Reset(); }

void NavMesh2D_PathFinder::Reset() {
  if (lists_owner == this) {
    core().clear();
    lists_owner = nullptr;
  }
  NavMesh2D_PathNode::PushList(allocated_list);
  path_start = nullptr;
  path_end = nullptr;
  pathfind_cache = nullptr;
}

NavMesh2D_PathNode* NavMesh2D_PathFinder::Search(NavMesh2D& mesh, const Vector2& start,
                                                 const Vector2& end, int mask) {
  PrepareSearch(mesh, start, end, mask);
  if (state == SearchState::Success) return path_start;
  if (state == SearchState::Searching) {
    // SearchStep_Internal's steps, with the core looked up once.
    SearchCore& c = core();
    for (;;) {
      if (c.open.Count() == 0) {
        state = c.has_end ? SearchState::Success : SearchState::Fail;
        break;
      }
      if (++step > max_step) {
        LogSink::Error("too many step");
        state = SearchState::Fail;
        break;
      }
      c.step();
    }
  }
  return PostProcessSearch();
}

NavMesh2D_PathNode* NavMesh2D_PathFinder::SearchForAirUnit(NavMesh2D&, const Vector2& start,
                                                           const Vector2& end) {
  Reset();
  path_start = NavMesh2D_PathNode::create(start, nullptr, allocated_list);
  path_end = NavMesh2D_PathNode::create(end, nullptr, allocated_list);
  path_start->child = path_end;
  path_end->parent = path_start;
  state = SearchState::Success;
  return path_start;
}

// Moves a position that is on no triangle to the nearest mesh position.
bool NavMesh2D_PathFinder::placeOnMesh(Vector2& pos, NavMesh2D_Triangle*& tri,
                                       const char* message) {
  if (tri != nullptr) return true;
  Vector2 closest;
  // A position with every candidate too far keeps no triangle, and there is
  // nothing to search from: it fails like a position with no candidate.
  if (!nav_mesh->FindClosestSafePosition(pos, tri, closest) || tri == nullptr) {
    LogSink::Info(std::string(message) + pos.ToString());
    state = SearchState::Fail;
    return false;
  }
  pos = closest;
  return true;
}

void NavMesh2D_PathFinder::PrepareSearch(NavMesh2D& mesh, const Vector2& start, const Vector2& end,
                                         int mask) {
  Reset();
  takeLists(mesh);
  // Wraps instead of overflowing; only equality with a stamp is ever asked.
  pathfind_revision = static_cast<int>(static_cast<unsigned>(pathfind_revision) + 1u);
  nav_mesh = &mesh;
  start_pos = start;
  end_pos = end;
  wall_mask = mask;
  src_triangle = mesh.PickTriangle(start_pos);
  target_triangle = mesh.PickTriangle(end_pos);
  if (!placeOnMesh(start_pos, src_triangle, "can't pick triangle at start position : ")) return;
  if (!placeOnMesh(end_pos, target_triangle, "can't pick triangle at end position : ")) return;
  if (src_triangle == target_triangle) {
    path_start = NavMesh2D_PathNode::create(start_pos, nullptr, allocated_list);
    path_start->triangle = src_triangle;
    path_end = NavMesh2D_PathNode::create(end_pos, nullptr, allocated_list);
    path_end->triangle = target_triangle;
    path_start->child = path_end;
    path_end->parent = path_start;
    state = SearchState::Success;
    return;
  }
  pathfind_cache = mesh.getPathfindCache(src_triangle, target_triangle);
  if (pathfind_cache != nullptr) {
    for (NavMesh2D_Triangle* t : *pathfind_cache) t->revision_for_pathfind_cache = pathfind_revision;
  }
  SearchCore& c = core();
  c.graph = &mesh.SearchGraph();
  if (!c.graph->IsBuilt()) c.graph->Build(mesh);
  c.stamp = c.graph->NextStamp();
  c.edges = c.graph->edges.data();
  c.links = c.graph->links.data();
  c.end_keys = c.graph->end_nodes.data();
  c.crossing_heads = c.graph->crossing_heads.data();
  c.points = c.graph->points.data();
  c.crossing_memos = c.graph->crossing_memos.data();
  c.end_x = end_pos.x.value;
  c.end_y = end_pos.y.value;
  c.wall_mask = wall_mask;
  c.open.UseNarrowKeys(narrowCosts(*c.graph, start_pos.x.value, start_pos.y.value, c.end_x, c.end_y, max_step,
                                   NodeBound(mesh)));
  // A node on an edge of the target triangle is on an edge that lists it.
  for (int k = 0; k < 3; ++k) c.target_edges[k] = target_triangle->edges[static_cast<size_t>(k)]->index;
  path_start = NavMesh2D_PathNode::create(start_pos, nullptr, allocated_list);
  path_start->triangle = src_triangle;
  const int64_t sx = start_pos.x.value, sy = start_pos.y.value;
  for (NavMesh2D_Edge* e : src_triangle->edges) {
    const Link ge = linkTo(*e);
    const Seg s = c.segOf(ge);
    if (sx == s.ax && sy == s.ay) {
      c.openStart(ge, s.ax, s.ay, SearchDistance(s.ax, s.ay, sx, sy));
    } else if (sx == s.bx && sy == s.by) {
      c.openStart(ge, s.bx, s.by, SearchDistance(s.bx, s.by, sx, sy));
    } else {
      int64_t ix = 0, iy = 0;
      if (!e->IsWall(wall_mask) && crossing(s, sx, sy, c.end_x, c.end_y, ix, iy)) {
        c.openStart(ge, ix, iy, SearchDistance(ix, iy, sx, sy));
      } else {
        c.openStart(ge, s.ax, s.ay, SearchDistance(s.ax, s.ay, sx, sy));
        c.openStart(ge, s.bx, s.by, SearchDistance(s.bx, s.by, sx, sy));
      }
    }
  }
  step = 0;
  state = c.open.Count() > 0 ? SearchState::Searching : SearchState::Fail;
}

void NavMesh2D_PathFinder::SearchStep_Internal() {
  if (state == SearchState::Success || state == SearchState::Fail) return;
  SearchCore& c = core();
  if (c.open.Count() == 0) {
    state = c.has_end ? SearchState::Success : SearchState::Fail;
    return;
  }
  if (++step > max_step) {
    LogSink::Error("too many step");
    state = SearchState::Fail;
    return;
  }
  c.step();
}

NavMesh2D_PathNode* NavMesh2D_PathFinder::makeResultNode(int32_t node_index) {
  const SearchCore& c = core();
  const SearchCore::Node& n = c.nodes[static_cast<size_t>(node_index)];
  int64_t x = 0, y = 0;
  c.position(n.key, x, y);
  NavMesh2D_PathNode* r = NavMesh2D_PathNode::create(Vector2(IntFloat::makeNew(x), IntFloat::makeNew(y)),
                                                     nav_mesh->edges[static_cast<size_t>(n.edge)], allocated_list);
  r->path_length = IntFloat::makeNew(n.g);
  r->distance_to_end = IntFloat::makeNew(n.h);
  r->cost = IntFloat::makeNew(WrapAdd(n.g, n.h));
  return r;
}

NavMesh2D_PathNode* NavMesh2D_PathFinder::PostProcessSearch() {
  SearchCore& c = core();
  if (state == SearchState::Success && path_end != nullptr) return path_start;  // start and end in one triangle
  if (lists_owner != this || !c.has_end || (state != SearchState::Success && state != SearchState::Fail)) {
    return nullptr;
  }
  path_end = NavMesh2D_PathNode::create(end_pos, nullptr, allocated_list);
  path_end->path_length = IntFloat::makeNew(c.end_length);
  path_end->distance_to_end = IntFloat::zero;
  path_end->cost = IntFloat::makeNew(c.end_length);
  if (state != SearchState::Success) {
    // Stopped by the step cap: the end node keeps its chain back to the
    // start, with no child links.
    NavMesh2D_PathNode* n = path_end;
    for (int32_t p = c.end_parent; p != SearchCore::kStart; p = c.nodes[static_cast<size_t>(p)].parent) {
      n->parent = makeResultNode(p);
      n = n->parent;
    }
    n->parent = path_start;
    return nullptr;
  }
  path_end->triangle = target_triangle;
  // From the end back to the start, dropping every point within the
  // threshold of the point after it (never the start).
  c.chain.clear();
  Vector2 after_pos = end_pos;
  for (int32_t p = c.end_parent; p != SearchCore::kStart; p = c.nodes[static_cast<size_t>(p)].parent) {
    int64_t x = 0, y = 0;
    c.position(c.nodes[static_cast<size_t>(p)].key, x, y);
    const Vector2 pos(IntFloat::makeNew(x), IntFloat::makeNew(y));
    if (ShorterThan(pos - after_pos, point_threshold)) continue;
    c.chain.push_back(p);
    after_pos = pos;
  }
  NavMesh2D_PathNode* after = path_end;
  for (int32_t k : c.chain) {
    NavMesh2D_PathNode* r = makeResultNode(k);
    after->parent = r;
    r->child = after;
    after = r;
  }
  after->parent = path_start;
  path_start->child = after;
  return path_start;
}

}  // namespace Pathfind
