#pragma once
// A renderer of one sprite: the sprite's name, a tint colour and flips.

#include <string>
#include <utility>

#include "engine/Color.h"
#include "engine/rendering/Renderer.h"

namespace engine {

class SpriteRenderer : public Renderer {
 public:
  const std::string& sprite() const { return sprite_; }
  void set_sprite(std::string name) { sprite_ = std::move(name); }

  Color color() const { return color_; }
  void set_color(Color color) { color_ = color; }

  bool flipX() const { return flip_x_; }
  void set_flipX(bool flip) { flip_x_ = flip; }
  bool flipY() const { return flip_y_; }
  void set_flipY(bool flip) { flip_y_ = flip; }

 private:
  std::string sprite_;
  Color color_{1.0f, 1.0f, 1.0f, 1.0f};
  bool flip_x_ = false;
  bool flip_y_ = false;
};

}  // namespace engine
