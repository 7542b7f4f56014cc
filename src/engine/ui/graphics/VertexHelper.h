#pragma once
// The mesh a graphic fills in its mesh callback: vertices and triangle
// indices, three per triangle. Clearing keeps the capacity.

#include <cstddef>
#include <vector>

#include "engine/ui/graphics/UIVertex.h"

namespace engine {

class VertexHelper {
 public:
  void Clear() {
    vertices_.clear();
    indices_.clear();
  }
  void AddVert(const UIVertex& v) { vertices_.push_back(v); }
  void AddTriangle(int a, int b, int c) {
    indices_.push_back(a);
    indices_.push_back(b);
    indices_.push_back(c);
  }
  // Appends a vertex list and its triangle indices (which count from the
  // list's first vertex) as one stream.
  void AddUIVertexStream(const std::vector<UIVertex>& vertices, const std::vector<int>& indices) {
    const int base = static_cast<int>(vertices_.size());
    vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
    for (int i : indices) indices_.push_back(base + i);
  }

  int currentVertCount() const { return static_cast<int>(vertices_.size()); }
  int currentIndexCount() const { return static_cast<int>(indices_.size()); }
  const std::vector<UIVertex>& vertices() const { return vertices_; }
  const std::vector<int>& indices() const { return indices_; }

 private:
  std::vector<UIVertex> vertices_;
  std::vector<int> indices_;
};

}  // namespace engine
