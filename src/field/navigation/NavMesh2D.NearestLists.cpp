#include "field/navigation/NavMesh2D.h"

namespace {
// Room per cell's list: the triangles around a building's footprint number
// a few dozen at most; a longer list grows once and keeps its room.
constexpr size_t kNearestTriangles = 32;
}  // namespace

// Which cells are empty changes with every rebuild (a cell is empty when no
// triangle's box reaches it), so every cell keeps room for a list, made
// when the grid first reaches its size.
void NavMesh2D::PrepareNearestLists() {
  if (!hasCellArrays()) return;
  const auto n = static_cast<size_t>(cellCount());
  for (size_t i = 0; i < n; ++i) {
    TriangleList& list = grid_nearest_triangles[i];
    if (list.capacity() < kNearestTriangles) list.reserve(kNearestTriangles);
  }
  // Each cell enters a search at most once.
  if (search_stack_.capacity() < n) search_stack_.reserve(n);
}
