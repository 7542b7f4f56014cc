#pragma once
// The outline effect of an interface text: on or off through the
// component's enabled flag; its look belongs to drawing.

#include "engine/scene/Component.h"
#include "engine/Color.h"

namespace engine {

class Outline : public Component {
 public:
  Color effectColor{0.0f, 0.0f, 0.0f, 0.5f};
};

}  // namespace engine
