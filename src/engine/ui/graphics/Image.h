#pragma once
// An interface image held headless: the sprite it shows, how much of it is
// filled (gauges), and the material it is drawn with, chosen by name.

#include <algorithm>
#include <string>

#include "engine/ui/graphics/Graphic.h"

namespace engine {

class Image : public Graphic {
 public:
  const std::string& sprite() const { return sprite_; }
  void set_sprite(std::string name) { sprite_ = std::move(name); }
  // 0 … 1; values outside are clamped, as a drawn fill cannot pass its ends.
  float fillAmount() const { return fill_amount_; }
  void set_fillAmount(float amount) { fill_amount_ = std::clamp(amount, 0.0f, 1.0f); }
  const std::string& materialName() const { return material_name_; }
  void set_materialName(std::string name) { material_name_ = std::move(name); }

 private:
  std::string sprite_;
  float fill_amount_ = 1.0f;
  std::string material_name_;
};

}  // namespace engine
