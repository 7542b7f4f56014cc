#pragma once
// A mesh built at run time: vertices, texture coordinates and triangle
// indices, three per triangle. The headless build draws nothing; the arrays
// are kept for the code and tests that read them.

#include <vector>

#include "foundation/maths/FloatVector.h"

namespace engine {

class Mesh {
 public:
  void Clear() {
    vertices_.clear();
    uv_.clear();
    triangles_.clear();
  }
  // Tells the renderer the mesh changes often.
  void MarkDynamic() { dynamic_ = true; }
  bool isDynamic() const { return dynamic_; }

  void SetVertices(const std::vector<Vector3f>& v) { vertices_ = v; }
  void SetUVs(const std::vector<Vector2f>& uv) { uv_ = uv; }
  void SetTriangles(const std::vector<int>& t) { triangles_ = t; }
  const std::vector<Vector3f>& vertices() const { return vertices_; }
  const std::vector<Vector2f>& uv() const { return uv_; }
  const std::vector<int>& triangles() const { return triangles_; }

 private:
  std::vector<Vector3f> vertices_;
  std::vector<Vector2f> uv_;
  std::vector<int> triangles_;
  bool dynamic_ = false;
};

}  // namespace engine
