#pragma once
// Holds the mesh that the mesh renderer of the same object draws.

#include <memory>
#include <utility>

#include "engine/scene/Component.h"
#include "engine/rendering/Mesh.h"

namespace engine {

class MeshFilter : public Component {
 public:
  // None until one is set.
  Mesh* mesh() const { return mesh_.get(); }
  void set_mesh(std::shared_ptr<Mesh> mesh) { mesh_ = std::move(mesh); }

 private:
  std::shared_ptr<Mesh> mesh_;
};

}  // namespace engine
