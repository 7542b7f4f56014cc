/*
 * Cuts a polygon with holes into triangles through the GEOS C API. Triangulate builds closed rings
 * with makeRing, joins them into a polygon, runs the constrained Delaunay triangulation and lets
 * appendTriangles copy the result out as three corners per triangle. The calls share one GEOS
 * context, and the ring and coordinate buffers are reused between calls.
 */
#include "field/navigation/Triangulator.h"

#include <cstdarg>
#include <cstdio>
#include <string>

#include <geos_c.h>

#include "foundation/LogSink.h"


namespace {

void logGeosMessage(const char* fmt, ...) {
  char line[512];
  va_list args;
  va_start(args, fmt);
  // Messages beyond 511 characters are cut; the result stays terminated.
  std::vsnprintf(line, sizeof line, fmt, args);
  va_end(args);
  LogSink::Error(std::string("triangulation: ") + line);
}

void ignoreGeosNotice(const char*, ...) {}

}  // namespace

Triangulator::Triangulator() : context_(GEOS_init_r()) {
  GEOSContext_setNoticeHandler_r(context_, ignoreGeosNotice);
  GEOSContext_setErrorHandler_r(context_, logGeosMessage);
}

Triangulator::~Triangulator() { GEOS_finish_r(context_); }

GEOSGeom_t* Triangulator::makeRing(const ClipperLib::Path& contour) {
  if (contour.size() < 3) return nullptr;
  buffer_.clear();
  for (const ClipperLib::IntPoint& p : contour) {
    buffer_.push_back(static_cast<double>(p.X));
    buffer_.push_back(static_cast<double>(p.Y));
  }
  // GEOS accepts only closed rings, so the first point is repeated: three corners become four
  // coordinates.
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
  GEOSGeometry* shell = makeRing(outer);
  if (shell == nullptr) return false;
  // Drops stale pointers only; the rings belonged to an earlier polygon.
  hole_rings_.clear();
  for (const ClipperLib::Path* hole : holes) {
    GEOSGeometry* ring = makeRing(*hole);
    // A hole with fewer than three points is skipped, leaving its area filled.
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
  // The polygon owns its shell and holes, so this frees them too; the triangles are separate
  // geometry.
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
    // Triangle, ring and sequence are borrowed from the collection and must not be destroyed here.
    const GEOSGeometry* triangle = GEOSGetGeometryN_r(context_, collection, i);
    const GEOSGeometry* ring = triangle ? GEOSGetExteriorRing_r(context_, triangle) : nullptr;
    const GEOSCoordSequence* seq = ring ? GEOSGeom_getCoordSeq_r(context_, ring) : nullptr;
    unsigned size = 0;
    if (seq == nullptr || !GEOSCoordSeq_getSize_r(context_, seq, &size) || size < 3) {
      // Rolls back this call's corners: with 6 on entry and one triangle added, 9 shrink back to
      // 6.
      corners.resize(first);
      return false;
    }
    // The ring's closing point repeats the first, so three are enough.
    for (unsigned k = 0; k < 3; ++k) {
      TriangulatorPoint p;
      GEOSCoordSeq_getXY_r(context_, seq, k, &p.x, &p.y);
      corners.push_back(p);
    }
  }
  return true;
}


