#pragma once
// The least of an interface graphic: its tint colour and whether it takes
// touches. Images and texts derive from it.

#include "engine/Color.h"
#include "engine/scene/Component.h"

namespace engine {

class Graphic : public Component {
 public:
  Color color() const { return color_; }
  void set_color(Color color) {
    color_ = color;
    ++color_changes_;
  }
  // How often the colour was set (tests see whether a group touched it).
  int color_changes() const { return color_changes_; }
  bool raycastTarget() const { return raycast_target_; }
  void set_raycastTarget(bool v) { raycast_target_ = v; }

 private:
  Color color_{1.0f, 1.0f, 1.0f, 1.0f};
  int color_changes_ = 0;
  bool raycast_target_ = true;
};

}  // namespace engine
