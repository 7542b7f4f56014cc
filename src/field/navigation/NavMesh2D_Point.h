#pragma once
// A vertex of the navigation mesh with the edges and triangles that use it.

#include <vector>

#include "foundation/maths/IntFloat.h"
#include "foundation/rvo/Vector2.h"

class NavMesh2D_Edge;
class NavMesh2D_Triangle;

class NavMesh2D_Point {
 public:
  int index = 0;
  RVO::Vector2 position;
  std::vector<NavMesh2D_Edge*> edges;          // ending here, each once, in creation order
  std::vector<NavMesh2D_Triangle*> triangles;  // using this point, each once, in creation order

  void reset() {
    edges.clear();
    triangles.clear();
  }

  operator RVO::Vector2() const { return position; }
};
