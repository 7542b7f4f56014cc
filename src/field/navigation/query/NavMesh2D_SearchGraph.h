#pragma once
// The mesh's edges as the path search reads them: end positions, point and
// triangle counts, wall bits and the edges beside each edge, in flat arrays,
// with the search distance between the ends of an edge and the ends of every
// edge beside it (two edges of one triangle: every such pair of ends is one
// point or the two ends of a third edge of that triangle, so the distances are
// known once the mesh is). The search's per-point and per-edge stamps live
// here as well, so that a rebuild sizes them in the rebuild frame.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "foundation/maths/IntFloat.h"
#include "foundation/maths/SimMath.h"
#include "foundation/rvo/Vector2.h"

class NavMesh2D;

namespace Pathfind {

// The search's distance between two raw positions: each square truncated on
// its own (the fixed-point product), summed, and the one double square root,
// as the node's GetDistance computes it. SearchSquare is the sum under the root.
inline int64_t SearchSquare(int64_t ax, int64_t ay, int64_t bx, int64_t by) {
  using intfloat_detail::WrapAdd;
  using intfloat_detail::WrapMul;
  using intfloat_detail::WrapSub;
  const int64_t dx = WrapSub(ax, bx), dy = WrapSub(ay, by);
  return WrapAdd(WrapMul(dx, dx) / IntFloat::precision, WrapMul(dy, dy) / IntFloat::precision);
}
// SqrtRaw without its guards: below 0 the root is NaN, which truncates to 0;
// from 0 up it is finite and at most about 3e11, inside int64's range.
inline int64_t SearchRoot(int64_t square) {
  if (square < 0) return 0;
  return static_cast<int64_t>(SimMath::Sqrt(static_cast<double>(square) * IntFloat::inv_precision_f) *
                              IntFloat::precision_f);
}
inline int64_t SearchDistance(int64_t ax, int64_t ay, int64_t bx, int64_t by) {
  return SearchRoot(SearchSquare(ax, ay, bx, by));
}

// True only when SearchRoot(square) >= bound for certain, decided without the
// root: then sqrt(square * precision) >= bound + 1, and the root's few
// roundings (well under one raw unit below 2^50) cannot bring it below bound.
// False says nothing. A negative square has a root of 0.
inline bool SurelyAtLeast(int64_t square, int64_t bound) {
  __extension__ typedef __int128 Wide;
  if (bound <= 0) return true;
  if (square < 0 || bound >= (int64_t{1} << 50)) return false;
  const Wide b = static_cast<Wide>(bound) + 1;
  return static_cast<Wide>(square) * IntFloat::precision >= b * b;
}

// Whether d.magnitude() < limit, from the square alone unless it lies in the
// band where the root's truncation decides. The magnitude truncates
// sqrt(q * precision) for q = (x² + y²) / precision, each step correctly
// rounded: the roundings move it by far less than one raw unit near limit,
// so q * precision < (limit - 1)² puts it below limit and
// q * precision >= (limit + 1)² at limit or above. A negative q has
// magnitude 0. With limit 10 raw, a multiple of precision is never in the band.
inline bool ShorterThan(const RVO::Vector2& d, IntFloat limit) {
  __extension__ typedef __int128 Wide;
  const int64_t l = limit.value;
  if (l <= 0) return false;
  using intfloat_detail::WrapAdd;
  using intfloat_detail::WrapMul;
  const int64_t q = WrapAdd(WrapMul(d.x.value, d.x.value), WrapMul(d.y.value, d.y.value)) / IntFloat::precision;
  const Wide scaled = static_cast<Wide>(q) * IntFloat::precision;
  if (scaled < static_cast<Wide>(l - 1) * (l - 1)) return true;
  if (scaled >= static_cast<Wide>(l + 1) * (l + 1)) return false;
  return d.magnitude() < limit;
}

class NavMesh2D_SearchGraph {
 public:
  struct Edge {
    int64_t ax, ay, bx, by;  // raw positions of points[0] and points[1]
    int32_t link_begin, link_end;  // range of `links`: the edges beside, in the mesh's order
  };
  // An edge beside another, with what the search reads of it, so that one
  // expansion reads its links in a row rather than each edge's record. The
  // ends' positions are in `points`, a small array that stays in the cache.
  struct Link {
    // dist[k][j]: from end k of the linking edge to end j of this one, the
    // search's distance (the fixed-point length with its one square root).
    int64_t dist[2][2];
    int32_t edge;
    int32_t pa, pb;     // point indices of the ends, points[0] and points[1]
    int32_t wall_mask;
    int8_t border;  // 1 when the edge has a single triangle: a wall for every mover
    // from[k]: where end k of the linking edge lies for this edge: 0 or 1 on
    // that end of this edge (the same position), else kOpposite plus the
    // side (the index in the edge's triangles) of the triangle whose third
    // point it is, or kElsewhere when no triangle of this edge holds it.
    int8_t from[2];
  };
  static constexpr int8_t kOpposite = 2;
  static constexpr int8_t kElsewhere = 4;
  // The line from a mesh point to the search's end against an edge opposite
  // the point in one of the edge's triangles, for the search stamped in it:
  // every node on that point (one per edge that has it as an end) meets the
  // same edge, so the test and the distance to the crossing are made once.
  // `visited` is the shortest path length at which a node on the point has
  // made its candidates on the edge in this search.
  struct CrossingMemo {
    uint32_t stamp;
    int32_t crosses;  // 1 when the segment meets the edge
    int64_t x, y;     // the crossing point
    int64_t length;   // the search's distance from the mesh point to it
    int64_t visited;
  };
  // A per-edge entry that counts only for the search stamped in it.
  struct Stamped {
    uint32_t stamp;
    int32_t value;
  };
  // Per edge end, for the search stamped in it: the node that holds the end
  // (-1 for none) and its path length.
  struct EndKey {
    uint32_t stamp;
    int32_t node;
    int64_t g;
  };

  // Reads the mesh as it is now. Main thread only.
  void Build(const NavMesh2D& mesh);
  // The mesh is being refilled: Build again before searching.
  void Invalidate() { built_ = false; }
  bool IsBuilt() const { return built_; }

  // A stamp no entry of the arrays below holds yet.
  uint32_t NextStamp();

  std::vector<Edge> edges;
  std::vector<Link> links;
  // The box of the mesh's points, raw (empty: min above max).
  int64_t min_x = 0, min_y = 0, max_x = -1, max_y = -1;
  // Per mesh point: its raw position and, for the search stamped there, the
  // distance to the search's end.
  struct Point {
    int64_t x, y;
    int64_t to_end;
    uint32_t stamp;
  };
  std::vector<Point> points;
  // 2 per edge, in the order of the edge's points.
  std::vector<EndKey> end_nodes;
  // Per edge: the first of the search's crossing points on the edge.
  std::vector<Stamped> crossing_heads;
  // 2 per edge, by the side of the triangle whose third point the line starts at.
  std::vector<CrossingMemo> crossing_memos;

 private:
  bool built_ = false;
  uint32_t stamp_ = 0;
};

}  // namespace Pathfind
