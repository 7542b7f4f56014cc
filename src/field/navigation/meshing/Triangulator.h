#pragma once
// Constrained Delaunay triangulation of one polygon with holes. The order in
// which triangles and their corners come out fixes the indices of the
// navigation mesh and with them the tie-breaks of every mesh query, so every
// client must triangulate through this one module and this one library.

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include <polyclipping/clipper.hpp>

struct GEOSContextHandle_HS;
struct GEOSGeom_t;
struct GEOSCoordSeq_t;



// One triangle corner as the triangulation reports it.
struct TriangulatorPoint {
  double x = 0.0;
  double y = 0.0;
};

class Triangulator {
 public:
  Triangulator();
  ~Triangulator();
  Triangulator(const Triangulator&) = delete;
  Triangulator& operator=(const Triangulator&) = delete;

  // Appends three corners per triangle of the polygon `outer` minus `holes`
  // to `corners`, triangles and corners in the library's order. Contours are
  // closed implicitly (the first point is not repeated). Returns false, and
  // appends nothing, when the polygon cannot be triangulated.
  //
  // The library's hole joining fails on some valid polygons with many holes
  // ("Unable to find a convex corner"). Such a polygon is cut in two across
  // its longer side and each part, with fewer holes, is triangulated on its
  // own (cut again where needed), the lower or left part first. The cuts add
  // vertices on whole units where they cross the boundary.
  bool Triangulate(const ClipperLib::Path& outer, std::span<const ClipperLib::Path* const> holes,
                   std::vector<TriangulatorPoint>& corners);

  // The library's message of the last failure, for the caller's log.
  const std::string& LastError() const { return last_error_; }
  // Whether the last successful Triangulate had to cut the polygon, and so
  // may have put corners on its contours that the contours did not list.
  bool LastCut() const { return last_cut_; }

  // The triangles depend on the library's version: the one this build was
  // compiled against, as the build found it, and the one loaded at run time.
  static const char* BuiltVersion();
  static const char* LoadedVersion();

 private:
  static constexpr int max_cut_depth = 8;

  bool triangulateWhole(const ClipperLib::Path& outer,
                        std::span<const ClipperLib::Path* const> holes,
                        std::vector<TriangulatorPoint>& corners);
  bool triangulateCut(const ClipperLib::Path& outer, std::span<const ClipperLib::Path* const> holes,
                      std::vector<TriangulatorPoint>& corners, int depth);
  GEOSGeom_t* makeRing(const ClipperLib::Path& contour);
  bool appendTriangles(const GEOSGeom_t* collection, std::vector<TriangulatorPoint>& corners);
  static void onError(const char* message, void* self);

  GEOSContextHandle_HS* context_ = nullptr;
  std::string last_error_;
  bool last_cut_ = false;
  std::vector<double> buffer_;           // ring coordinates, reused
  std::vector<GEOSGeom_t*> hole_rings_;  // reused
  // Per cut depth, reused: the window of the part and the holes of a piece.
  struct CutScratch {
    ClipperLib::Path window;
    std::vector<const ClipperLib::Path*> piece_holes;
  };
  std::array<CutScratch, max_cut_depth> cut_scratch_;
};


