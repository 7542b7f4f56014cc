#pragma once
// The renderer of a particle emitter: its particles' material and the
// material of the trails its particles may draw.

#include <memory>
#include <utility>

#include "engine/rendering/Renderer.h"

namespace engine {

class ParticleSystemRenderer : public Renderer {
 public:
  const std::shared_ptr<Material>& trailMaterial() const { return trail_material_; }
  void set_trailMaterial(std::shared_ptr<Material> material) { trail_material_ = std::move(material); }

 private:
  std::shared_ptr<Material> trail_material_;
};

}  // namespace engine
