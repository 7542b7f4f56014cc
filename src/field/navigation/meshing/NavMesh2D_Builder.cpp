#include "field/navigation/meshing/NavMesh2D_Builder.h"

#include <algorithm>

#include "field/navigation/query/NavMesh2D_SearchGraph.h"
#include "foundation/LogSink.h"

using RVO::Vector2;

namespace {

// Room each element's lists get when first used, so that later builds of
// other obstacle sets fill them in place: an edge has at most two triangles
// and four other edges; a point and a cell take what the busiest fans and
// cells of a crowded field reach (about 20), with headroom.
constexpr size_t kPointLinks = 32;
constexpr size_t kEdgeTriangles = 2;
constexpr size_t kEdgeLinks = 4;
constexpr size_t kCellTriangles = 32;
// The same for a polygon's triangle corners: a building's wall polygon has
// a few dozen; the open ground, much larger, reaches its size once.
constexpr size_t kPolygonCorners = 3 * 64;

template <class T>
void reserveAtLeast(std::vector<T>& list, size_t n) {
  if (list.capacity() < n) list.reserve(n);
}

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

// The same key from whole contour coordinates.
int64_t contourKey(int64_t x, int64_t y) {
  return static_cast<int64_t>((static_cast<uint64_t>(static_cast<uint32_t>(x)) << 32) |
                              static_cast<uint32_t>(y));
}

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

void NavMesh2D_Builder::Build(const ClipperLib::PolyTree& solution,
                              const ClipperLib::PolyTree* wall_team0,
                              const ClipperLib::PolyTree* wall_team1, NavMesh2D& nav_mesh,
                              const Vector2& field_begin, const Vector2& grid_size,
                              int grid_count_x, int grid_count_y) {
  BuildStart(field_begin, grid_size, grid_count_x, grid_count_y, nav_mesh);
  pass_count_ = 0;
  const std::pair<const ClipperLib::PolyTree*, int> trees[] = {
      {&solution, 0}, {wall_team0, 1}, {wall_team1, 2}};
  for (const auto& [tree, mask] : trees) {
    if (tree == nullptr) continue;
    Pass& pass = passes_[pass_count_++];
    pass.wall_mask = mask;
    MakePolygonSet(*tree, pass);
  }
  cut_corners_.clear();
  for (size_t i = 0; i < pass_count_; ++i) {
    for (size_t k = 0; k < passes_[i].used; ++k) triangulate(passes_[i].polygons[k]);
  }
  shareCutCorners();
  for (size_t i = 0; i < pass_count_; ++i) SetupPolygons(passes_[i]);
  BuildEdgeConnections();
  BuildGrid();
  nav_mesh.SearchGraph().Build(nav_mesh);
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

void NavMesh2D_Builder::MakePolygonSet(const ClipperLib::PolyTree& tree, Pass& pass) {
  pass.used = 0;
  node_polygons_.clear();
  for (const ClipperLib::PolyNode* node = tree.GetFirst(); node != nullptr; node = node->GetNext()) {
    if (!node->IsHole()) {
      if (pass.used == pass.polygons.size()) pass.polygons.emplace_back();
      Polygon& polygon = pass.polygons[pass.used];
      polygon.outer = &node->Contour;
      polygon.holes.clear();
      polygon.contour_count = 0;
      node_polygons_.emplace_back(node, pass.used++);
      continue;
    }
    auto parent = std::find_if(node_polygons_.begin(), node_polygons_.end(),
                               [&](const auto& entry) { return entry.first == node->Parent; });
    if (parent == node_polygons_.end()) {
      LogSink::Error("can't find parent node");
      continue;
    }
    pass.polygons[parent->second].holes.push_back(&node->Contour);
  }
}

// Triangulates the polygon (from its widened contours when it has them) and
// notes the corners a cut added, which lie on its contours but were not
// listed there.
void NavMesh2D_Builder::triangulate(Polygon& polygon) {
  polygon.corners.clear();
  reserveAtLeast(polygon.corners, kPolygonCorners);
  const ClipperLib::Path* outer = polygon.outer;
  std::vector<const ClipperLib::Path*>& holes = holes_;
  holes.assign(polygon.holes.begin(), polygon.holes.end());
  if (polygon.contour_count > 0) {
    outer = &polygon.contours[0];
    for (size_t i = 0; i < holes.size(); ++i) holes[i] = &polygon.contours[i + 1];
  }
  polygon.triangulated = triangulator_.Triangulate(*outer, holes, polygon.corners);
  if (!polygon.triangulated) {
    polygon.error = triangulator_.LastError();
    return;
  }
  if (!triangulator_.LastCut()) return;
  keys_.clear();
  for (const ClipperLib::IntPoint& p : *outer) keys_.push_back(contourKey(p.X, p.Y));
  for (const ClipperLib::Path* hole : holes) {
    for (const ClipperLib::IntPoint& p : *hole) keys_.push_back(contourKey(p.X, p.Y));
  }
  std::sort(keys_.begin(), keys_.end());
  for (const TriangulatorPoint& c : polygon.corners) {
    const int64_t key = contourKey(static_cast<int64_t>(c.x), static_cast<int64_t>(c.y));
    if (std::binary_search(keys_.begin(), keys_.end(), key)) continue;
    auto at = std::lower_bound(cut_corners_.begin(), cut_corners_.end(), key);
    if (at == cut_corners_.end() || *at != key) cut_corners_.insert(at, key);
  }
}

// A polygon that fails in the library is cut in two, and the cut puts corners
// where it crosses the contours. A contour of one pass is often a contour of
// another too (a team wall's outline is a hole of the open ground and the
// outline of the wall pass), so every pass must have those corners: else the
// two sides of the outline meet in a T-junction, the edges on both sides get
// a single triangle and count as walls for every mover. Polygons with a cut
// corner on a contour are triangulated again with the corner inserted; their
// own cuts may add corners again, hence the rounds.
void NavMesh2D_Builder::shareCutCorners() {
  for (int round = 0; round < 4 && !cut_corners_.empty(); ++round) {
    const size_t known = cut_corners_.size();
    for (size_t i = 0; i < pass_count_; ++i) {
      for (size_t k = 0; k < passes_[i].used; ++k) {
        Polygon& polygon = passes_[i].polygons[k];
        if (insertSharedCorners(polygon)) triangulate(polygon);
      }
    }
    if (cut_corners_.size() == known) return;
  }
}

// Where on the contours a cut corner goes: the edge it lies on strictly
// between the ends, within one unit (a cut rounds the crossing point to whole
// units, so on a slanted edge it may sit just off the line), the nearest edge
// when there are several.
bool NavMesh2D_Builder::placeOnContours(const std::vector<const ClipperLib::Path*>& contours,
                                        ClipperLib::IntPoint v, ContourPlace& place) {
  bool found = false;
  double best = 0.0;
  for (size_t c = 0; c < contours.size(); ++c) {
    const ClipperLib::Path& path = *contours[c];
    for (size_t e = 0; e < path.size(); ++e) {
      const ClipperLib::IntPoint a = path[e];
      const ClipperLib::IntPoint b = path[(e + 1) % path.size()];
      const int64_t dx = b.X - a.X, dy = b.Y - a.Y;
      const int64_t len_sq = dx * dx + dy * dy;
      const int64_t along = (v.X - a.X) * dx + (v.Y - a.Y) * dy;
      if (len_sq == 0 || along <= 0 || along >= len_sq) continue;
      const int64_t cross = dx * (v.Y - a.Y) - dy * (v.X - a.X);
      const double distance_sq = static_cast<double>(cross) * static_cast<double>(cross) /
                                 static_cast<double>(len_sq);
      if (distance_sq >= 1.0 || (found && !(distance_sq < best))) continue;
      found = true;
      best = distance_sq;
      place = {c, e, along, v};
    }
  }
  return found;
}

bool NavMesh2D_Builder::insertSharedCorners(Polygon& polygon) {
  std::vector<const ClipperLib::Path*>& contours = contour_list_;
  contours.assign(1, polygon.outer);
  contours.insert(contours.end(), polygon.holes.begin(), polygon.holes.end());
  keys_.clear();
  for (const TriangulatorPoint& c : polygon.corners) {
    keys_.push_back(contourKey(static_cast<int64_t>(c.x), static_cast<int64_t>(c.y)));
  }
  std::sort(keys_.begin(), keys_.end());
  std::vector<ContourPlace>& places = places_;
  places.clear();
  bool missing = false;
  for (int64_t key : cut_corners_) {
    const ClipperLib::IntPoint v(static_cast<int32_t>(key >> 32), static_cast<int32_t>(key & 0xffffffff));
    ContourPlace place;
    if (!placeOnContours(contours, v, place)) continue;
    places.push_back(place);
    if (!std::binary_search(keys_.begin(), keys_.end(), key)) missing = true;
  }
  if (!missing) return false;
  std::sort(places.begin(), places.end(), [](const ContourPlace& a, const ContourPlace& b) {
    if (a.contour != b.contour) return a.contour < b.contour;
    if (a.edge != b.edge) return a.edge < b.edge;
    return a.along < b.along;
  });
  // Always widened from the polygon's own contours (never from an earlier
  // round's), into paths kept from earlier builds.
  const size_t n = contours.size();
  if (polygon.contours.size() < n) polygon.contours.resize(n);
  for (size_t c = 0; c < n; ++c) polygon.contours[c].clear();
  size_t next = 0;
  for (size_t c = 0; c < contours.size(); ++c) {
    const ClipperLib::Path& path = *contours[c];
    for (size_t e = 0; e < path.size(); ++e) {
      polygon.contours[c].push_back(path[e]);
      for (; next < places.size() && places[next].contour == c && places[next].edge == e; ++next) {
        polygon.contours[c].push_back(places[next].point);
      }
    }
  }
  polygon.contour_count = n;
  return true;
}

void NavMesh2D_Builder::SetupPolygons(const Pass& pass) {
  for (size_t i = 0; i < pass.used; ++i) {
    const Polygon& polygon = pass.polygons[i];
    if (!polygon.triangulated) {
      LogSink::Error("can't triangulate polygon: " + polygon.error);
      continue;
    }
    for (size_t k = 0; k + 2 < polygon.corners.size(); k += 3) {
      AddTriangle(&polygon.corners[k], pass.wall_mask, static_cast<int>(i) + 1);
    }
  }
}

void NavMesh2D_Builder::AddTriangle(const TriangulatorPoint* corners, int wall_mask,
                                    int polygon_number) {
  NavMesh2D& mesh = *context_.nav_mesh;
  NavMesh2D_Triangle* t = mesh.takeTriangle();
  for (int i = 0; i < 3; ++i) t->points[i] = AddPoint(corners[i]);
  for (int i = 0; i < 3; ++i) t->edges[i] = AddEdge(t->points[i], t->points[(i + 1) % 3], wall_mask);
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
  reserveAtLeast(p->edges, kPointLinks);
  reserveAtLeast(p->triangles, kPointLinks);
  p->index = static_cast<int>(mesh.points.size());
  p->position = position;
  mesh.points.push_back(p);
  context_.point_dic.Add(key, p);
  return p;
}

NavMesh2D_Edge* NavMesh2D_Builder::AddEdge(NavMesh2D_Point* p1, NavMesh2D_Point* p2, int wall_mask) {
  int64_t key = edgeKey(p1, p2);
  if (NavMesh2D_Edge* existing = context_.edge_dic.Find(key)) {
    existing->wall_mask |= wall_mask;
    return existing;
  }
  NavMesh2D& mesh = *context_.nav_mesh;
  NavMesh2D_Edge* e = mesh.takeEdge();
  e->reset();
  reserveAtLeast(e->triangles, kEdgeTriangles);
  reserveAtLeast(e->edges, kEdgeLinks);
  e->points = {p1, p2};
  e->index = static_cast<int>(mesh.edges.size());
  e->wall_mask = wall_mask;
  mesh.edges.push_back(e);
  context_.edge_dic.Add(key, e);
  appendOnce(p1->edges, e);
  appendOnce(p2->edges, e);
  return e;
}

void NavMesh2D_Builder::BuildEdgeConnections() {
  for (NavMesh2D_Edge* edge : context_.nav_mesh->edges) {
    for (NavMesh2D_Triangle* t : edge->triangles) {
      for (NavMesh2D_Edge* other : t->edges) {
        if (other != edge) appendOnce(edge->edges, other);
      }
    }
    NavMesh2D& mesh = *context_.nav_mesh;
    mesh.max_edge_links = std::max(mesh.max_edge_links, static_cast<int>(edge->edges.size()));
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
  if (valid_mask.size() < n) valid_mask.resize(n);
  if (mesh.need_build_masks.size() < n) mesh.need_build_masks.resize(n);
  if (mesh.search_masks.size() < n) mesh.search_masks.resize(n);
  if (grid_mask.size() < n) grid_mask.resize(n);
  std::fill_n(valid_mask.begin(), n, false);
  std::fill_n(mesh.need_build_masks.begin(), n, true);
  std::fill_n(mesh.search_masks.begin(), n, 0);
  std::fill_n(grid_mask.begin(), n, -1);
  mesh.search_revision = 0;
  for (auto* lists : {&mesh.grid_triangles, &mesh.grid_nearest_triangles}) {
    for (size_t i = 0; i < std::min(n, lists->size()); ++i) (*lists)[i].clear();
    if (lists->size() < n) lists->resize(n);
  }
  for (size_t i = 0; i < n; ++i) reserveAtLeast(mesh.grid_triangles[i], kCellTriangles);
  if (c.SubGridSize_X.value == 0 || c.SubGridSize_Y.value == 0) return;
  for (NavMesh2D_Triangle* t : mesh.triangles) bucketTriangle(t);
  mesh.PrepareNearestLists();
}

// The mesh's per-cell arrays are indexed by grid cell, so bucketing on a
// finer sub-grid would need arrays of its own.
static_assert(NavMesh2D_Builder::SubGridDivision == 1);

void NavMesh2D_Builder::bucketTriangle(NavMesh2D_Triangle* t) {
  BuildContext& c = context_;
  NavMesh2D& mesh = *c.nav_mesh;
  NavMesh2D_Bound box;
  box.Build(t->points);
  int64_t x0 = std::max<int64_t>(cellOf(box.min.x.value, c.Bound.min.x.value, c.SubGridSize_X.value), 0);
  int64_t y0 = std::max<int64_t>(cellOf(box.min.y.value, c.Bound.min.y.value, c.SubGridSize_Y.value), 0);
  int64_t x1 = std::min<int64_t>(cellOf(box.max.x.value, c.Bound.min.x.value, c.SubGridSize_X.value),
                                 c.SubGridCount_X - 1);
  int64_t y1 = std::min<int64_t>(cellOf(box.max.y.value, c.Bound.min.y.value, c.SubGridSize_Y.value),
                                 c.SubGridCount_Y - 1);
  for (int64_t x = x0; x <= x1; ++x) {
    for (int64_t y = y0; y <= y1; ++y) {
      size_t cell = static_cast<size_t>(x + y * c.SubGridCount_X);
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
