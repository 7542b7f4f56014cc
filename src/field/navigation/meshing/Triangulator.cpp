/*
 * Turns integer contours into GEOS polygons and appends the corners of their constrained Delaunay
 * triangles. Triangulate tries the polygon whole; if that fails, Clipper intersects it with two
 * half windows, and pieces that still fail are halved again. The methods share one GEOS context,
 * the coordinate buffer and the hole list, so an instance serves one call at a time.
 */
#include "field/navigation/meshing/Triangulator.h"

#include <algorithm>

#include <geos_c.h>


Triangulator::Triangulator() : context_(GEOS_init_r()) {
  // The context keeps this object's address for the handler, so the object must stay in place
  // while the context lives.
  GEOSContext_setErrorMessageHandler_r(context_, &Triangulator::onError, this);
}

void Triangulator::onError(const char* message, void* self) {
  static_cast<Triangulator*>(self)->last_error_ = message != nullptr ? message : "";
}

Triangulator::~Triangulator() { GEOS_finish_r(context_); }

GEOSGeom_t* Triangulator::makeRing(const ClipperLib::Path& contour) {
  // A null result fails the polygon when this is its shell, but a hole is just left out.
  if (contour.size() < 3) return nullptr;
  buffer_.clear();
  for (const ClipperLib::IntPoint& p : contour) {
    buffer_.push_back(static_cast<double>(p.X));
    buffer_.push_back(static_cast<double>(p.Y));
  }
  // GEOS wants a closed ring, so the first point is repeated: 3 points become 4 coordinates, 8
  // doubles.
  buffer_.push_back(static_cast<double>(contour.front().X));
  buffer_.push_back(static_cast<double>(contour.front().Y));
  GEOSCoordSequence* seq = GEOSCoordSeq_copyFromBuffer_r(
      context_, buffer_.data(), static_cast<unsigned>(contour.size() + 1), 0, 0);
  if (seq == nullptr) return nullptr;
  return GEOSGeom_createLinearRing_r(context_, seq);  // takes the sequence
}

bool Triangulator::Triangulate(const ClipperLib::Path& outer,
                               std::span<const ClipperLib::Path* const> holes,
                               std::vector<TriangulatorPoint>& corners) {
  // Cleared only here: after a successful cut, the message of the failed whole attempt is still
  // readable.
  last_error_.clear();
  last_cut_ = false;
  if (triangulateWhole(outer, holes, corners)) return true;
  const size_t first = corners.size();
  // triangulateCut reads outer[0], so an empty contour must not reach it.
  if (outer.size() >= 3 && triangulateCut(outer, holes, corners, 0)) {
    last_cut_ = true;
    return true;
  }
  // Pieces finished before the failing one have already appended corners; this takes them back.
  corners.resize(first);
  return false;
}

const char* Triangulator::BuiltVersion() {
#ifdef NAV_TRIANGULATION_LIBRARY_VERSION
  return NAV_TRIANGULATION_LIBRARY_VERSION;
#else
  return GEOS_VERSION;
#endif
}

const char* Triangulator::LoadedVersion() { return GEOSversion(); }

bool Triangulator::triangulateCut(const ClipperLib::Path& outer,
                                  std::span<const ClipperLib::Path* const> holes,
                                  std::vector<TriangulatorPoint>& corners, int depth) {
  // Depth also indexes cut_scratch_, so the last usable value is 7.
  if (depth >= max_cut_depth) return false;
  ClipperLib::IntRect box = {outer[0].X, outer[0].Y, outer[0].X, outer[0].Y};
  for (const ClipperLib::IntPoint& p : outer) {
    box.left = std::min(box.left, p.X);
    box.right = std::max(box.right, p.X);
    box.bottom = std::min(box.bottom, p.Y);
    box.top = std::max(box.top, p.Y);
  }
  const bool across_x = box.right - box.left >= box.top - box.bottom;
  const ClipperLib::cInt lo = across_x ? box.left : box.bottom;
  const ClipperLib::cInt hi = across_x ? box.right : box.top;
  // With an extent of 1, say 3 to 4, mid would be 3 and the first window empty. An extent from 0
  // to 5 gives mid 2 and windows 0 to 2 and 2 to 5, which share the cut line and leave no gap.
  if (hi - lo < 2) return false;
  const ClipperLib::cInt mid = lo + (hi - lo) / 2;
  // One scratch per depth: the recursion below reads this level's piece_holes while it fills its
  // own.
  CutScratch& scratch = cut_scratch_[static_cast<size_t>(depth)];
  for (int part = 0; part < 2; ++part) {
    ClipperLib::cInt a = part == 0 ? lo : mid, b = part == 0 ? mid : hi;
    ClipperLib::Path& window = scratch.window;
    window.clear();
    auto corner = [&](ClipperLib::cInt x, ClipperLib::cInt y) { window.push_back(ClipperLib::IntPoint(x, y)); };
    if (across_x) {
      corner(a, box.bottom);
      corner(b, box.bottom);
      corner(b, box.top);
      corner(a, box.top);
    } else {
      corner(box.left, a);
      corner(box.right, a);
      corner(box.right, b);
      corner(box.left, b);
    }
    ClipperLib::Clipper clipper;
    clipper.AddPath(outer, ClipperLib::ptSubject, true);
    for (const ClipperLib::Path* hole : holes) clipper.AddPath(*hole, ClipperLib::ptSubject, true);
    clipper.AddPath(window, ClipperLib::ptClip, true);
    ClipperLib::PolyTree pieces;
    // Even-odd filling makes the holes count as outside whatever their winding direction: a point
    // in a hole lies within two contours.
    if (!clipper.Execute(ClipperLib::ctIntersection, pieces, ClipperLib::pftEvenOdd,
                         ClipperLib::pftNonZero)) {
      return false;
    }
    // GetNext walks the whole tree, so an island inside a hole comes up as an outer of its own,
    // and an outer's direct children are just its holes.
    for (const ClipperLib::PolyNode* node = pieces.GetFirst(); node; node = node->GetNext()) {
      if (node->IsHole()) continue;
      std::vector<const ClipperLib::Path*>& piece_holes = scratch.piece_holes;
      piece_holes.clear();
      for (const ClipperLib::PolyNode* child : node->Childs) piece_holes.push_back(&child->Contour);
      // A failed whole attempt appends nothing, so the deeper cut can carry on from the same end
      // of corners.
      if (!triangulateWhole(node->Contour, piece_holes, corners) &&
          !triangulateCut(node->Contour, piece_holes, corners, depth + 1)) {
        return false;
      }
    }
  }
  return true;
}

bool Triangulator::triangulateWhole(const ClipperLib::Path& outer,
                                    std::span<const ClipperLib::Path* const> holes,
                                    std::vector<TriangulatorPoint>& corners) {
  GEOSGeometry* shell = makeRing(outer);
  if (shell == nullptr) return false;
  hole_rings_.clear();
  // With headroom: the next obstacle set may split the free area into a
  // polygon with a few more holes.
  if (hole_rings_.capacity() < holes.size()) hole_rings_.reserve(2 * holes.size());
  for (const ClipperLib::Path* hole : holes) {
    GEOSGeometry* ring = makeRing(*hole);
    if (ring != nullptr) hole_rings_.push_back(ring);
  }
  GEOSGeometry* polygon = GEOSGeom_createPolygon_r(context_, shell, hole_rings_.data(),
                                                   static_cast<unsigned>(hole_rings_.size()));
  if (polygon == nullptr) {
    GEOSGeom_destroy_r(context_, shell);
    for (GEOSGeometry* ring : hole_rings_) GEOSGeom_destroy_r(context_, ring);
    return false;
  }
  GEOSGeometry* triangles = GEOSConstrainedDelaunayTriangulation_r(context_, polygon);
  // The polygon owns its shell and hole rings, so this frees them too; hole_rings_ keeps only
  // stale pointers until the next call clears it.
  GEOSGeom_destroy_r(context_, polygon);
  if (triangles == nullptr) return false;
  bool ok = appendTriangles(triangles, corners);
  GEOSGeom_destroy_r(context_, triangles);
  return ok;
}

bool Triangulator::appendTriangles(const GEOSGeometry* collection,
                                   std::vector<TriangulatorPoint>& corners) {
  const size_t first = corners.size();
  const int count = GEOSGetNumGeometries_r(context_, collection);
  for (int i = 0; i < count; ++i) {
    // The triangle, its ring and its sequence are borrowed from the collection: they are not
    // destroyed here, and their coordinates are copied out before the caller frees it.
    const GEOSGeometry* triangle = GEOSGetGeometryN_r(context_, collection, i);
    const GEOSGeometry* ring = triangle ? GEOSGetExteriorRing_r(context_, triangle) : nullptr;
    const GEOSCoordSequence* seq = ring ? GEOSGeom_getCoordSeq_r(context_, ring) : nullptr;
    unsigned size = 0;
    if (seq == nullptr || !GEOSCoordSeq_getSize_r(context_, seq, &size) || size < 3) {
      // Drops the triangles already appended from this collection, so that a failure leaves
      // corners as it found them.
      corners.resize(first);
      return false;
    }
    // A triangle's ring has four coordinates, the last repeating the first, so three are taken.
    for (unsigned k = 0; k < 3; ++k) {
      TriangulatorPoint p;
      GEOSCoordSeq_getXY_r(context_, seq, k, &p.x, &p.y);
      corners.push_back(p);
    }
  }
  return true;
}


