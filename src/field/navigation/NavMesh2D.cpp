/*
 * Finds where a position lies on the walkable triangles by mapping it to one grid cell and testing
 * that cell's triangles. When the cell is empty, the closest-position query uses a list gathered
 * from the occupied cells around the empty area and kept for later queries. Gathering stamps cells
 * and triangles with one shared revision number instead of clearing marks. Triangle lists are also
 * cached per start and end triangle until Reset, after which the grid must be refilled before
 * positions are looked up again.
 */
#include "field/navigation/NavMesh2D.h"

#include <algorithm>

#include "field/navigation/query/NavMesh2D_SearchGraph.h"
#include "foundation/rvo/RVOMath.h"

using intfloat_detail::WrapSub;
using RVO::Vector2;

namespace {

// Cell coordinate of a raw position, truncated toward zero, so positions up
// to one cell before the origin fall into cell 0.
bool gridCoordinate(int64_t pos, int64_t origin, int64_t cell_size, int64_t& out) {
  if (cell_size == 0) return false;
  out = intfloat_detail::WrapDiv(WrapSub(pos, origin), cell_size);
  return true;
}

}  // namespace

NavMesh2D::NavMesh2D() : search_graph_(std::make_unique<Pathfind::NavMesh2D_SearchGraph>()) {}

NavMesh2D::~NavMesh2D() = default;

// Cached lists are keyed by triangle index, so one kept across a rebuild would answer for
// different triangles of the new mesh.
void NavMesh2D::Reset() {
  points.clear();
  edges.clear();
  triangles.clear();
  pathfind_cache.clear();
  max_edge_links = 0;
  search_graph_->Invalidate();
  point_pool_.ReleaseAll();
  edge_pool_.ReleaseAll();
  triangle_pool_.ReleaseAll();
}

bool NavMesh2D::MakeGridPoint(const Vector2& pos, int& gx, int& gy) const {
  int64_t x = 0, y = 0;
  if (!gridCoordinate(pos.x.value, bound.min.x.value, grid_size_x.value, x) ||
      !gridCoordinate(pos.y.value, bound.min.y.value, grid_size_y.value, y)) {
    gx = gy = 0;
    return false;
  }
  bool inside = x >= 0 && x < grid_count_x && y >= 0 && y < grid_count_y;
  // Clamped, not just cast: a bare cast would turn cell 4294967296 into 0, while the clamp leaves
  // it far off the grid.
  gx = static_cast<int>(std::clamp<int64_t>(x, INT32_MIN, INT32_MAX));
  gy = static_cast<int>(std::clamp<int64_t>(y, INT32_MIN, INT32_MAX));
  return inside;
}

bool NavMesh2D::MakeSafeGridPoint(const Vector2& pos, int& gx, int& gy) const {
  int64_t x = 0, y = 0;
  gridCoordinate(pos.x.value, bound.min.x.value, grid_size_x.value, x);
  gridCoordinate(pos.y.value, bound.min.y.value, grid_size_y.value, y);
  // With 10 columns, -3 becomes 0 and 12 becomes 9. The inner max keeps the upper limit from
  // falling below 0 on an empty grid, which std::clamp does not allow.
  gx = static_cast<int>(std::clamp<int64_t>(x, 0, std::max(grid_count_x - 1, 0)));
  gy = static_cast<int>(std::clamp<int64_t>(y, 0, std::max(grid_count_y - 1, 0)));
  return true;
}

Vector2 NavMesh2D::makeFieldPoint(int gx, int gy) const {
  return Vector2(bound.min.x + grid_size_x * IntFloat(gx), bound.min.y + grid_size_y * IntFloat(gy));
}

NavMesh2D_Triangle* NavMesh2D::PickTriangle(const Vector2& pos) const {
  int gx = 0, gy = 0;
  if (!MakeGridPoint(pos, gx, gy)) return nullptr;
  size_t cell = static_cast<size_t>(gx + gy * grid_count_x);
  if (cell >= grid_triangles.size()) return nullptr;
  for (NavMesh2D_Triangle* t : grid_triangles[cell]) {
    if (t->Contains(pos)) return t;
  }
  return nullptr;
}

NavMesh2D_Edge* NavMesh2D::PickNearestEdge(const Vector2& pos) const {
  NavMesh2D_Triangle* t = PickTriangle(pos);
  return t == nullptr ? nullptr : t->PickNearestEdge(pos);
}

bool NavMesh2D::FindClosestSafePosition(const Vector2& pos, NavMesh2D_Triangle*& tri,
                                        Vector2& closest) {
  tri = nullptr;
  closest = pos;
  // An unbuilt mesh has no cells to look in.
  if (!hasCellArrays()) return false;
  int gx = 0, gy = 0;
  MakeSafeGridPoint(pos, gx, gy);
  size_t cell = static_cast<size_t>(gx + gy * grid_count_x);
  const TriangleList* candidates = &grid_triangles[cell];
  if (candidates->empty()) {
    // Built once per cell until the flag is set again; a search that found nothing is remembered
    // too.
    if (need_build_masks[cell]) {
      buildNearestTriangles(gx, gy);
      need_build_masks[cell] = false;
    }
    candidates = &grid_nearest_triangles[cell];
    if (candidates->empty()) return false;
  }
  for (NavMesh2D_Triangle* t : *candidates) {
    if (t->Contains(pos)) {
      tri = t;
      return true;
    }
  }
  IntFloat best = IntFloat::maxValue;
  for (NavMesh2D_Triangle* t : *candidates) {
    Vector2 c = t->FindClosestEdgePoint(pos);
    IntFloat d = RVO::RVOMath::absSq(c - pos);
    // Strictly less, so of equally near triangles the first in the list wins.
    if (d < best) {
      best = d;
      closest = c;
      tri = t;
    }
  }
  return true;
}

void NavMesh2D::buildNearestTriangles(int x, int y) {
  // A cell off the grid has no list to fill.
  if (!hasCellArrays() || x < 0 || y < 0 || x >= grid_count_x || y >= grid_count_y) return;
  // The new number makes the stamps of earlier searches stale at once. The list is appended to,
  // not emptied, so a second run on a filled one would add its triangles again.
  ++search_revision;
  TriangleList& list = grid_nearest_triangles[static_cast<size_t>(x + y * grid_count_x)];
  // Depth first like a recursive walk, but on an explicit stack: a large
  // empty area would otherwise recurse once per cell.
  search_stack_.clear();
  enterSearchCell(x, y, list);
  while (!search_stack_.empty()) {
    SearchFrame& frame = search_stack_.back();
    if (frame.next == 8) {
      search_stack_.pop_back();
      continue;
    }
    // Stepped before the call, which may push and so move the stack's storage; frame must not be
    // used after it.
    int i = frame.next++;
    enterSearchCell(frame.x + search_offset_x[i], frame.y + search_offset_y[i], list);
  }
}

// Marks the cell visited; an empty cell is pushed for its neighbours to be
// visited next, an occupied one gives its triangles not yet listed.
bool NavMesh2D::enterSearchCell(int x, int y, TriangleList& list) {
  if (x < 0 || y < 0 || x >= grid_count_x || y >= grid_count_y) return false;
  size_t cell = static_cast<size_t>(x + y * grid_count_x);
  if (search_masks[cell] == search_revision) return false;
  search_masks[cell] = search_revision;
  if (grid_triangles[cell].empty()) {
    search_stack_.push_back({x, y, 0});
    return true;
  }
  for (NavMesh2D_Triangle* t : grid_triangles[cell]) {
    // A triangle can be listed in several cells; its stamp lets only the first one reached add it.
    if (t->id_for_build != search_revision) {
      t->id_for_build = search_revision;
      list.push_back(t);
    }
  }
  return false;
}

bool NavMesh2D::hasCellArrays() const {
  const auto n = static_cast<size_t>(std::max(cellCount(), 0));
  return n > 0 && grid_triangles.size() >= n && grid_nearest_triangles.size() >= n &&
         need_build_masks.size() >= n && search_masks.size() >= n;
}

namespace {
uint64_t pathfindKey(const NavMesh2D_Triangle* a, const NavMesh2D_Triangle* b) {
  // Start in the high half, end in the low: 3 to 7 gives 0x300000007, 7 to 3 gives 0x700000003.
  // The inner cast keeps a negative end index from sign-extending over the start.
  return (static_cast<uint64_t>(static_cast<uint32_t>(a->index)) << 32) |
         static_cast<uint32_t>(b->index);
}
}  // namespace

const NavMesh2D::TriangleList* NavMesh2D::getPathfindCache(const NavMesh2D_Triangle* tri_start,
                                                           const NavMesh2D_Triangle* tri_end) const {
  auto it = pathfind_cache.find(pathfindKey(tri_start, tri_end));
  // Map entries stay put on insertion, so the pointer holds until the cache is cleared. Null means
  // nothing was saved, unlike an empty list.
  return it == pathfind_cache.end() ? nullptr : &it->second;
}

void NavMesh2D::savePathfindCache(const NavMesh2D_Triangle* tri_start,
                                  const NavMesh2D_Triangle* tri_end, TriangleList cache) {
  // emplace keeps the first list saved for a pair; a later one is dropped.
  pathfind_cache.emplace(pathfindKey(tri_start, tri_end), std::move(cache));
}

void NavMesh2D::BuildMesh(std::vector<Vector2f>& verts, std::vector<std::vector<int>>& tris_list,
                          std::vector<Vector4f>& color_list) const {
  for (const NavMesh2D_Point* p : points) verts.push_back(static_cast<Vector2f>(p->position));
  int color = -1;
  float factor = 1.0f;
  for (size_t i = 0; i < triangles.size();) {
    int section = triangles[i]->section_id;
    std::vector<int> run;
    // Takes at least triangle i, which is what moves the outer loop on. A section that comes back
    // later starts a new run.
    for (; i < triangles.size() && triangles[i]->section_id == section; ++i) {
      const NavMesh2D_Triangle* t = triangles[i];
      run.insert(run.end(), {t->points[2]->index, t->points[1]->index, t->points[0]->index});
    }
    tris_list.push_back(std::move(run));
    // Runs 1 to 5 take the colours at factor 1, 6 to 10 at 0.7, 11 to 15 at 0.49.
    if (++color == 5) {
      color = 0;
      factor *= 0.7f;
    }
    color_list.push_back(section_colors[color] * factor);
  }
}
