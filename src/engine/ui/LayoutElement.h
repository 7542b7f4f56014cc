#pragma once
// Sizes a layout gives the rectangle of its object, set by hand; a value
// below 0 says nothing on that axis.

#include <algorithm>

#include "engine/scene/Component.h"
#include "engine/ui/Layout.h"

namespace engine {

class LayoutElement : public Component, public ILayoutElement {
 public:
  float preferredWidth() const { return preferred_[0]; }
  float preferredHeight() const { return preferred_[1]; }
  void set_preferredWidth(float width) { preferred_[0] = width; }
  void set_preferredHeight(float height) { preferred_[1] = height; }

  float GetMinSize(int /*axis*/) const override { return 0.0f; }
  float GetPreferredSize(int axis) const override { return std::max(preferred_[axis == 0 ? 0 : 1], 0.0f); }

 private:
  float preferred_[2] = {-1.0f, -1.0f};
};

}  // namespace engine
