#pragma once
// Material values one interface image is drawn with, kept beside it, so
// images sharing one material never take each other's values. The drawer
// reads an image's team colour ("_TeamColor") and its mask ("_TeamMask")
// from here.

#include "engine/rendering/MaterialPropertyBlock.h"
#include "engine/scene/Component.h"

namespace engine {

class ImagePropertyBlock : public Component {
 public:
  MaterialPropertyBlock block;
};

}  // namespace engine
