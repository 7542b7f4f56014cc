/*
 * Turns Clipper polygon trees into a triangle mesh with shared points and edges, then sorts the
 * triangles into grid cells. Build runs the stages in a fixed order: set up the context,
 * triangulate the main tree and the optional wall trees, link neighbouring edges, fill the grid.
 * The lookup tables in context_ are what join triangles together: corners at one position become
 * one point, and sides with the same two points become one edge. An object's index is its place in
 * the mesh's list, which the edge keys and the grid rely on.
 */
#include "field/navigation/NavMesh2D_Builder.h"

#include <algorithm>

#include "foundation/LogSink.h"

using RVO::Vector2;

namespace {

// Keeps the list free of duplicates and in order of first insertion. The search is linear, which
// suits short neighbour lists.
template <class T>
void appendOnce(std::vector<T*>& list, T* item) {
  if (std::find(list.begin(), list.end(), item) == list.end()) list.push_back(item);
}

// Whole field units are exact in both number types, so the key of a vertex
// is its pair of integer coordinates; 64 bits keep far-apart vertices apart.
int64_t pointKey(const Vector2& p) {
  return static_cast<int64_t>((static_cast<uint64_t>(static_cast<uint32_t>(static_cast<int>(p.x))) << 32) |
                              static_cast<uint32_t>(static_cast<int>(p.y)));
}

// The smaller index goes in the high half, so both directions of a side share one key: points 3
// and 7 give (3 << 32) | 7 from either triangle.
int64_t edgeKey(const NavMesh2D_Point* a, const NavMesh2D_Point* b) {
  auto lo = static_cast<uint32_t>(std::min(a->index, b->index));
  auto hi = static_cast<uint32_t>(std::max(a->index, b->index));
  return static_cast<int64_t>((static_cast<uint64_t>(lo) << 32) | hi);
}

// Cell column or row of a raw coordinate, truncated toward zero.
int64_t cellOf(int64_t coordinate, int64_t origin, int64_t cell_size) {
  return intfloat_detail::WrapDiv(intfloat_detail::WrapSub(coordinate, origin), cell_size);
}

}  // namespace

// Either wall tree may be null. New objects are appended to nav_mesh's lists, whose earlier
// entries stay.
void NavMesh2D_Builder::Build(const ClipperLib::PolyTree& solution,
                              const ClipperLib::PolyTree* wall_team0,
                              const ClipperLib::PolyTree* wall_team1, NavMesh2D& nav_mesh,
                              const Vector2& field_begin, const Vector2& grid_size,
                              int grid_count_x, int grid_count_y) {
  BuildStart(field_begin, grid_size, grid_count_x, grid_count_y, nav_mesh);
  SetupPolygons(solution, 0);
  if (wall_team0 != nullptr) SetupPolygons(*wall_team0, 1);
  if (wall_team1 != nullptr) SetupPolygons(*wall_team1, 2);
  // Needs the triangles of all trees in place, because a wall triangle can still join an edge made
  // by an earlier tree.
  BuildEdgeConnections();
  BuildGrid();
  context_.nav_mesh = nullptr;
}

void NavMesh2D_Builder::BuildStart(const Vector2& field_begin, const Vector2& grid_size, int gx,
                                   int gy, NavMesh2D& mesh) {
  BuildContext& c = context_;
  c.point_dic.Clear();
  c.edge_dic.Clear();
  c.Bound = NavMesh2D_Bound();
  c.GridSize_X = grid_size.x;
  c.GridSize_Y = grid_size.y;
  // A negative count becomes zero and gives an empty grid; otherwise it would turn into a huge
  // size_t in BuildGrid.
  c.GridCount_X = std::max(gx, 0);
  c.GridCount_Y = std::max(gy, 0);
  c.Bound.min = field_begin;
  c.Bound.max = field_begin + Vector2(grid_size.x * IntFloat(gx), grid_size.y * IntFloat(gy));
  c.Bound.size = c.Bound.max - c.Bound.min;
  c.SubGridCount_X = c.GridCount_X * SubGridDivision;
  c.SubGridCount_Y = c.GridCount_Y * SubGridDivision;
  c.SubGridSize_X = c.GridSize_X / IntFloat(SubGridDivision);
  c.SubGridSize_Y = c.GridSize_Y / IntFloat(SubGridDivision);
  c.nav_mesh = &mesh;
}

void NavMesh2D_Builder::SetupPolygons(const ClipperLib::PolyTree& tree, int wall_mask) {
  MakePolygonSet(tree);
  for (size_t i = 0; i < polygons_used_; ++i) {
    const Polygon& polygon = polygons_[i];
    corners_.clear();
    if (!triangulator_.Triangulate(*polygon.outer, polygon.holes, corners_)) {
      LogSink::Error("can't triangulate polygon: " + triangulator_.LastError());
      continue;
    }
    for (size_t k = 0; k + 2 < corners_.size(); k += 3) {
      // Numbers start at 1 in each tree, so polygons of different trees can share a section_id. A
      // polygon that failed above leaves its number unused.
      AddTriangle(&corners_[k], wall_mask, static_cast<int>(i) + 1);
    }
  }
}

// Stores pointers to the tree's own contours, so the tree must stay alive and unchanged until
// SetupPolygons is done with them. An outer contour lying inside a hole starts a polygon of its
// own.
void NavMesh2D_Builder::MakePolygonSet(const ClipperLib::PolyTree& tree) {
  polygons_used_ = 0;
  node_polygons_.clear();
  // Clipper visits a parent before its children, so an outer contour is already listed when its
  // holes look it up.
  for (const ClipperLib::PolyNode* node = tree.GetFirst(); node != nullptr; node = node->GetNext()) {
    if (!node->IsHole()) {
      // Entries left from earlier trees are reused; polygons_used_ tells how many belong to this
      // one.
      if (polygons_used_ == polygons_.size()) polygons_.emplace_back();
      Polygon& polygon = polygons_[polygons_used_];
      polygon.outer = &node->Contour;
      polygon.holes.clear();
      node_polygons_.emplace_back(node, polygons_used_++);
      continue;
    }
    auto parent = std::find_if(node_polygons_.begin(), node_polygons_.end(),
                               [&](const auto& entry) { return entry.first == node->Parent; });
    if (parent == node_polygons_.end()) {
      LogSink::Error("can't find parent node");
      continue;
    }
    polygons_[parent->second].holes.push_back(&node->Contour);
  }
}

void NavMesh2D_Builder::AddTriangle(const TriangulatorPoint* corners, int wall_mask,
                                    int polygon_number) {
  NavMesh2D& mesh = *context_.nav_mesh;
  NavMesh2D_Triangle* t = mesh.takeTriangle();
  for (int i = 0; i < 3; ++i) t->points[i] = AddPoint(corners[i]);
  // The points must exist first, since the edge key is made from their indices. The modulo closes
  // the last side back to corner 0.
  for (int i = 0; i < 3; ++i) t->edges[i] = AddEdge(t->points[i], t->points[(i + 1) % 3], wall_mask);
  // Read before the push_back, so it equals the triangle's place in the list.
  t->index = static_cast<int>(mesh.triangles.size());
  t->id_for_build = 0;
  t->wall_mask = wall_mask;
  t->section_id = polygon_number;
  t->CalcCache();
  mesh.triangles.push_back(t);
  for (NavMesh2D_Point* p : t->points) appendOnce(p->triangles, t);
  for (NavMesh2D_Edge* e : t->edges) appendOnce(e->triangles, t);
}

NavMesh2D_Point* NavMesh2D_Builder::AddPoint(const TriangulatorPoint& corner) {
  Vector2 position(IntFloat(corner.x), IntFloat(corner.y));
  int64_t key = pointKey(position);
  if (NavMesh2D_Point* existing = context_.point_dic.Find(key)) return existing;
  NavMesh2D& mesh = *context_.nav_mesh;
  NavMesh2D_Point* p = mesh.takePoint();
  p->reset();
  p->index = static_cast<int>(mesh.points.size());
  p->position = position;
  mesh.points.push_back(p);
  context_.point_dic.Add(key, p);
  return p;
}

NavMesh2D_Edge* NavMesh2D_Builder::AddEdge(NavMesh2D_Point* p1, NavMesh2D_Point* p2, int wall_mask) {
  int64_t key = edgeKey(p1, p2);
  if (NavMesh2D_Edge* existing = context_.edge_dic.Find(key)) {
    // The order of the triangles does not matter: a side shared by mask 0 and mask 1 ends as 1,
    // one shared by masks 1 and 2 as 3.
    existing->wall_mask |= wall_mask;
    return existing;
  }
  NavMesh2D& mesh = *context_.nav_mesh;
  NavMesh2D_Edge* e = mesh.takeEdge();
  // Clears only the two neighbour lists, so points, index and wall_mask are all assigned below.
  e->reset();
  e->points = {p1, p2};
  e->index = static_cast<int>(mesh.edges.size());
  e->wall_mask = wall_mask;
  mesh.edges.push_back(e);
  context_.edge_dic.Add(key, e);
  appendOnce(p1->edges, e);
  appendOnce(p2->edges, e);
  return e;
}

// An edge with two triangles gets up to four neighbours here. The path search moves from edge to
// edge along these links.
void NavMesh2D_Builder::BuildEdgeConnections() {
  for (NavMesh2D_Edge* edge : context_.nav_mesh->edges) {
    for (NavMesh2D_Triangle* t : edge->triangles) {
      for (NavMesh2D_Edge* other : t->edges) {
        if (other != edge) appendOnce(edge->edges, other);
      }
    }
  }
}

void NavMesh2D_Builder::BuildGrid() {
  BuildContext& c = context_;
  NavMesh2D& mesh = *c.nav_mesh;
  mesh.grid_count_x = c.GridCount_X;
  mesh.grid_count_y = c.GridCount_Y;
  mesh.grid_size_x = c.GridSize_X;
  mesh.grid_size_y = c.GridSize_Y;
  mesh.bound = c.Bound;
  const size_t n = static_cast<size_t>(c.GridCount_X) * static_cast<size_t>(c.GridCount_Y);
  // The arrays only grow. After a larger grid they hold more than n entries, and just the first n
  // are reset and belong to this grid.
  if (valid_mask.size() < n) valid_mask.resize(n);
  if (mesh.need_build_masks.size() < n) mesh.need_build_masks.resize(n);
  if (mesh.search_masks.size() < n) mesh.search_masks.resize(n);
  if (grid_mask.size() < n) grid_mask.resize(n);
  std::fill_n(valid_mask.begin(), n, false);
  std::fill_n(mesh.need_build_masks.begin(), n, true);
  std::fill_n(mesh.search_masks.begin(), n, 0);
  // Below any triangle index, so that triangle 0 passes the test in bucketTriangle.
  std::fill_n(grid_mask.begin(), n, -1);
  mesh.search_revision = 0;
  for (auto* lists : {&mesh.grid_triangles, &mesh.grid_nearest_triangles}) {
    for (size_t i = 0; i < std::min(n, lists->size()); ++i) (*lists)[i].clear();
    if (lists->size() < n) lists->resize(n);
  }
  if (c.SubGridSize_X.value == 0 || c.SubGridSize_Y.value == 0) return;
  for (NavMesh2D_Triangle* t : mesh.triangles) bucketTriangle(t);
}

// The mesh's per-cell arrays are indexed by grid cell, so bucketing on a
// finer sub-grid would need arrays of its own.
static_assert(NavMesh2D_Builder::SubGridDivision == 1);

// Files the triangle under the cells its bounding box touches, so a cell may list a triangle that
// only reaches it with its box.
void NavMesh2D_Builder::bucketTriangle(NavMesh2D_Triangle* t) {
  BuildContext& c = context_;
  NavMesh2D& mesh = *c.nav_mesh;
  NavMesh2D_Bound box;
  box.Build(t->points);
  // With cells 10 wide starting at 0, a box from x = 12 to 25 covers columns 1 to 2. Clamping
  // trims a box that sticks out, and one wholly past the last column gets x0 > x1 and enters no
  // cell.
  int64_t x0 = std::max<int64_t>(cellOf(box.min.x.value, c.Bound.min.x.value, c.SubGridSize_X.value), 0);
  int64_t y0 = std::max<int64_t>(cellOf(box.min.y.value, c.Bound.min.y.value, c.SubGridSize_Y.value), 0);
  int64_t x1 = std::min<int64_t>(cellOf(box.max.x.value, c.Bound.min.x.value, c.SubGridSize_X.value),
                                 c.SubGridCount_X - 1);
  int64_t y1 = std::min<int64_t>(cellOf(box.max.y.value, c.Bound.min.y.value, c.SubGridSize_Y.value),
                                 c.SubGridCount_Y - 1);
  for (int64_t x = x0; x <= x1; ++x) {
    for (int64_t y = y0; y <= y1; ++y) {
      // Cells are stored row by row: with 4 columns, x = 1 and y = 2 give cell 9.
      size_t cell = static_cast<size_t>(x + y * c.SubGridCount_X);
      // Holds the index of the last triangle put in this cell. Triangles arrive in rising index
      // order, so a value this high means t is already listed.
      if (grid_mask[cell] >= t->index) continue;
      grid_mask[cell] = t->index;
      if (!valid_mask[cell]) {
        valid_mask[cell] = true;
        mesh.need_build_masks[cell] = false;
      }
      mesh.grid_triangles[cell].push_back(t);
    }
  }
}
