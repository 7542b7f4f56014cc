#pragma once
// A renderer of a mesh deformed by bones: animated models such as castle
// backdrops and hero skins. The mesh is known by name; a colour tints it.
// Not a kind of `MeshRenderer`: a search for mesh renderers does not find the
// skinned ones, and the other way round.

#include <string>
#include <utility>

#include "engine/Color.h"
#include "engine/rendering/Renderer.h"

namespace engine {

class SkinnedMeshRenderer : public Renderer {
 public:
  const std::string& mesh() const { return mesh_; }
  void set_mesh(std::string name) { mesh_ = std::move(name); }

  Color color() const { return color_; }
  void set_color(Color color) { color_ = color; }

 private:
  std::string mesh_;
  Color color_{1.0f, 1.0f, 1.0f, 1.0f};
};

}  // namespace engine
