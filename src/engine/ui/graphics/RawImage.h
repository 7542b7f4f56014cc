#pragma once
// An interface image that shows a texture as it is (a render texture, a
// downloaded picture), tinted by its colour.

#include <memory>

#include "engine/rendering/Texture.h"
#include "engine/ui/graphics/Graphic.h"

namespace engine {

class RawImage : public Graphic {
 public:
  const std::shared_ptr<Texture>& texture() const { return texture_; }
  void set_texture(std::shared_ptr<Texture> texture) { texture_ = std::move(texture); }

 private:
  std::shared_ptr<Texture> texture_;
};

}  // namespace engine
