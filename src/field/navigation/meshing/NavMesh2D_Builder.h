#pragma once
// Turns the clipped free area and the team wall areas into a navigation mesh:
// triangulates each polygon, links points, edges and triangles, and buckets
// the triangles into the grid. Everything it keeps is reused by the next
// build, so a warm rebuild allocates little.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include <polyclipping/clipper.hpp>

#include "field/navigation/NavMesh2D.h"
#include "field/navigation/meshing/NavMesh2D_KeyMap.h"
#include "field/navigation/meshing/Triangulator.h"

class NavMesh2D_Builder {
 public:
  static constexpr int SubGridDivision = 1;

  // The state of one build.
  struct BuildContext {
    NavMesh2D_KeyMap<NavMesh2D_Point> point_dic;  // by coordinates
    NavMesh2D_KeyMap<NavMesh2D_Edge> edge_dic;    // by the two point indices, either order
    int GridCount_X = 0, GridCount_Y = 0;
    IntFloat GridSize_X, GridSize_Y;
    // The grid the triangles are bucketed into: the grid itself, since it is
    // divided by SubGridDivision = 1.
    int SubGridCount_X = 0, SubGridCount_Y = 0;
    IntFloat SubGridSize_X, SubGridSize_Y;
    NavMesh2D_Bound Bound;
    NavMesh2D* nav_mesh = nullptr;
  };

  // `wall_team0` and `wall_team1` may be null when a team has no walls.
  void Build(const ClipperLib::PolyTree& solution, const ClipperLib::PolyTree* wall_team0,
             const ClipperLib::PolyTree* wall_team1, NavMesh2D& nav_mesh,
             const RVO::Vector2& field_begin, const RVO::Vector2& grid_size, int grid_count_x,
             int grid_count_y);

 private:
  // One polygon of a pass with its triangles. When another polygon's cut put
  // corners on this one's contours, `contours` holds the contours with those
  // corners inserted (outer first) and the triangles are made from them.
  struct Polygon {
    const ClipperLib::Path* outer = nullptr;
    std::vector<const ClipperLib::Path*> holes;
    // The first `contour_count` (0 when none was widened this build); the
    // rest keep their room for later builds.
    std::vector<ClipperLib::Path> contours;
    size_t contour_count = 0;
    std::vector<TriangulatorPoint> corners;
    bool triangulated = false;
    std::string error;  // the library's message when it failed
  };
  // The free area (mask 0) or the walls of one team (mask 1, 2).
  struct Pass {
    int wall_mask = 0;
    std::vector<Polygon> polygons;  // first `used` are this build's
    size_t used = 0;
  };

  void BuildStart(const RVO::Vector2& field_begin, const RVO::Vector2& grid_size, int gx, int gy,
                  NavMesh2D& mesh);
  void MakePolygonSet(const ClipperLib::PolyTree& tree, Pass& pass);
  void triangulate(Polygon& polygon);
  void shareCutCorners();
  bool insertSharedCorners(Polygon& polygon);
  void SetupPolygons(const Pass& pass);
  void AddTriangle(const TriangulatorPoint* corners, int wall_mask, int polygon_number);
  NavMesh2D_Point* AddPoint(const TriangulatorPoint& p);
  NavMesh2D_Edge* AddEdge(NavMesh2D_Point* p1, NavMesh2D_Point* p2, int wall_mask);
  void BuildEdgeConnections();
  void BuildGrid();
  void bucketTriangle(NavMesh2D_Triangle* t);

  BuildContext context_;
  Triangulator triangulator_;
  std::array<Pass, 3> passes_;
  size_t pass_count_ = 0;
  std::vector<std::pair<const ClipperLib::PolyNode*, size_t>> node_polygons_;
  // Corners that a cut added on polygon contours, by pointKey, sorted.
  std::vector<int64_t> cut_corners_;
  // Where a cut corner goes on a polygon's contours.
  struct ContourPlace {
    size_t contour;
    size_t edge;
    int64_t along;  // projection on the edge, for the order of several corners
    ClipperLib::IntPoint point;
  };
  static bool placeOnContours(const std::vector<const ClipperLib::Path*>& contours, ClipperLib::IntPoint v,
                              ContourPlace& place);

  std::vector<int64_t> keys_;  // scratch
  // Scratch of triangulate and insertSharedCorners.
  std::vector<const ClipperLib::Path*> holes_;
  std::vector<const ClipperLib::Path*> contour_list_;
  std::vector<ContourPlace> places_;
  // Scratch of one build, grown to the largest grid seen.
  std::vector<bool> valid_mask;  // per cell: has a triangle
  std::vector<int> grid_mask;    // per cell: last triangle bucketed there
};
