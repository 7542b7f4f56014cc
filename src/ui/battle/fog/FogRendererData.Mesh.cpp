// The fog overlay mesh of a fog build, on the worker: the union of the
// hidden cells as polygons (the always-hidden outer ring of the view grid
// bounds it), the outlines of revealed areas smoothed, triangulated in the fog
// colour, and a soft band 15 field units wide along each outline that fades
// to transparent.
//
// Polygon units are hundredths of a field unit; the mesh is in field units
// with the view grid's lower-left corner at the origin.

#include <stdexcept>

#include "engine/log/Log.h"
#include "ui/battle/fog/FogRendererData.h"

namespace {

constexpr double kPolygonScale = 100.0;
constexpr float kSmoothPathPull = 0.8f;
constexpr float kSmoothMidPull = 0.7f;

// Two points whose coordinates truncate to the same whole field units share
// a key, and so a vertex.
int VertexKey(double x, double y) {
  return static_cast<int>(x / kPolygonScale) * 10000 + static_cast<int>(y / kPolygonScale);
}

}  // namespace

void FogRendererData::buildFogMesh(std::vector<engine::UIVertex>& verts, std::vector<int>& indices) {
  verts.clear();
  indices.clear();
  _mesh_vert_dic.clear();
  if (_all_revealed) return;
  PolygonFromFogData();
  SmoothHoles();
  Triangulate(_fog_polygon);
  AppendPolygonTriangle(verts, indices, false);
  MakeSmoothEdge(verts, indices);
}

void FogRendererData::PolygonFromFogData() {
  _clipper.Clear();
  for (int x = 0; x < _count_x; ++x) {
    int s = -1;
    for (int y = 0; y < _count_y; ++y) {
      const bool ring = y == 0 || x == 0 || y == _count_y - 1 || x == _count_x - 1;
      const bool fog = ring || _fog_data[Index(x, y)] == kHidden;
      if (fog) {
        if (s < 0) s = y;
      } else if (s >= 0) {
        AppendFogPolygon(x, s, x + 1, y);
        s = -1;
      }
    }
    if (s >= 0) AppendFogPolygon(x, s, x + 1, _count_y);
  }
  _fog_polygon.Clear();
  _clipper.Execute(ClipperLib::ctUnion, _fog_polygon, ClipperLib::pftNonZero, ClipperLib::pftNonZero);
}

ClipperLib::IntPoint FogRendererData::CornerPoint(int column, int row) const {
  return {static_cast<ClipperLib::cInt>(_size_x * static_cast<float>(column) * 100.0f),
          static_cast<ClipperLib::cInt>(_size_y * static_cast<float>(row) * 100.0f)};
}

void FogRendererData::AppendFogPolygon(int begin_x, int begin_y, int end_x, int end_y) {
  ClipperLib::Path rect{CornerPoint(begin_x, begin_y), CornerPoint(begin_x, end_y), CornerPoint(end_x, end_y),
                        CornerPoint(end_x, begin_y)};
  _clipper.AddPath(rect, ClipperLib::ptSubject, true);
}

void FogRendererData::SmoothHoles() {
  // Only the outlines of revealed areas (or a lone fog polygon) are smoothed;
  // islands inside holes keep their cell corners.
  for (ClipperLib::PolyNode* node : _fog_polygon.Childs) {
    if (node->ChildCount() > 0) {
      for (ClipperLib::PolyNode* child : node->Childs) {
        if (child->IsHole()) SmoothPolygon(child->Contour, _smooth_points);
      }
    } else {
      SmoothPolygon(node->Contour, _smooth_points);
    }
  }
}

void FogRendererData::SmoothPolygon(ClipperLib::Path& path, std::vector<Vector2f>& l) {
  const size_t n = path.size();
  if (n == 0) return;
  l.clear();
  for (size_t i = 0; i < n; ++i) {
    const ClipperLib::IntPoint& p = path[i];
    const ClipperLib::IntPoint& q = path[(i + 1) % n];
    l.push_back({static_cast<float>(p.X), static_cast<float>(p.Y)});
    l.push_back({(static_cast<float>(p.X) + static_cast<float>(q.X)) / 2.0f,
                 (static_cast<float>(p.Y) + static_cast<float>(q.Y)) / 2.0f});
  }
  const size_t m = l.size();
  for (size_t i = 0; i < n; ++i) {
    Vector2f& p = l[2 * i];
    const Vector2f mid = (l[(2 * i + m - 1) % m] + l[2 * i + 1]) / 2.0f;
    p = p + (mid - p) * kSmoothPathPull;
  }
  for (size_t i = 0; i < n; ++i) {
    Vector2f& p = l[2 * i + 1];
    const Vector2f mid = (l[2 * i] + l[(2 * i + 2) % m]) / 2.0f;
    p = p + (mid - p) * kSmoothMidPull;
  }
  path.resize(m);
  for (size_t i = 0; i < m; ++i) {
    path[i] = {static_cast<ClipperLib::cInt>(l[i].x), static_cast<ClipperLib::cInt>(l[i].y)};
  }
}

void FogRendererData::Triangulate(const ClipperLib::PolyTree& tree) {
  // Outer polygons with their holes, in the tree's depth-first order; the
  // polygon records are reused across builds.
  _polygon_count = 0;
  _polygon_of_node.clear();
  for (const ClipperLib::PolyNode* node = tree.GetFirst(); node != nullptr; node = node->GetNext()) {
    if (node->IsHole()) {
      FogPolygon* parent = nullptr;
      for (const auto& [known, index] : _polygon_of_node) {
        if (known == node->Parent) parent = &_polygons[index];
      }
      if (parent == nullptr) {
        engine::LogError("can't find parent node");
        continue;
      }
      parent->holes.push_back(&node->Contour);
      continue;
    }
    if (_polygon_count == _polygons.size()) _polygons.emplace_back();
    FogPolygon& polygon = _polygons[_polygon_count];
    polygon.outer = &node->Contour;
    polygon.holes.clear();
    _polygon_of_node.emplace_back(node, _polygon_count);
    ++_polygon_count;
  }
  _corners.clear();
  for (size_t i = 0; i < _polygon_count; ++i) {
    const FogPolygon& polygon = _polygons[i];
    if (!_triangulator.Triangulate(*polygon.outer, polygon.holes, _corners)) {
      throw std::runtime_error("fog triangulation failed: " + _triangulator.LastError());
    }
  }
}

void FogRendererData::AppendPolygonTriangle(std::vector<engine::UIVertex>& verts, std::vector<int>& indices,
                                            bool is_edge) {
  const engine::Color32 color = engine::Color32::FromColor(is_edge ? _color_edge : _color_fog);
  for (const TriangulatorPoint& p : _corners) {
    const int key = VertexKey(p.x, p.y);
    if (const int known = _mesh_vert_dic.find(key); known != FogVertexKeyMap::kNone) {
      indices.push_back(known);
      continue;
    }
    engine::UIVertex v = engine::UIVertex::simpleVert();
    v.position = {static_cast<float>(p.x / kPolygonScale), static_cast<float>(p.y / kPolygonScale), 0.0f};
    v.color = color;
    const int index = static_cast<int>(verts.size());
    verts.push_back(v);
    // Only fog vertices are shared: an edge band's outer corners stay its own.
    if (!is_edge) _mesh_vert_dic.insert(key, index);
    indices.push_back(index);
  }
}

void FogRendererData::MakeSmoothEdge(std::vector<engine::UIVertex>& verts, std::vector<int>& indices) {
  for (const ClipperLib::PolyNode* node : _fog_polygon.Childs) {
    if (node->ChildCount() > 0) {
      for (const ClipperLib::PolyNode* child : node->Childs) MakeSmoothEdge(*child, true, verts, indices);
    } else {
      MakeSmoothEdge(*node, false, verts, indices);
    }
  }
}

void FogRendererData::MakeSmoothEdge(const ClipperLib::PolyNode& node, bool inner,
                                     std::vector<engine::UIVertex>& verts, std::vector<int>& indices) {
  const double band = kFogEdgeOffset * kPolygonScale;
  _clipper.Clear();
  _clipper_offset.Clear();
  _offset_paths.clear();
  _clipper_offset.AddPath(node.Contour, ClipperLib::jtMiter, ClipperLib::etClosedPolygon);
  // The offsetter takes a lone hole for an outer polygon, so a negative
  // offset shrinks it into the revealed area.
  _clipper_offset.Execute(_offset_paths, inner ? -band : band);
  if (inner) {
    _clipper.AddPath(node.Contour, ClipperLib::ptSubject, true);
    _clipper.AddPaths(_offset_paths, ClipperLib::ptClip, true);
  } else {
    _clipper.AddPaths(_offset_paths, ClipperLib::ptSubject, true);
    _clipper.AddPath(node.Contour, ClipperLib::ptClip, true);
  }
  _fog_polygon_edge.Clear();
  _clipper.Execute(ClipperLib::ctDifference, _fog_polygon_edge, ClipperLib::pftNonZero, ClipperLib::pftNonZero);
  Triangulate(_fog_polygon_edge);
  AppendPolygonTriangle(verts, indices, true);
}
