#pragma once
// The team-colour values one castle picture is drawn with: its own colour
// and mask, beside the image, so pictures sharing the team-colour material
// never take each other's mask.

#include "engine/rendering/MaterialPropertyBlock.h"
#include "engine/scene/Component.h"

class TeamColorBlock : public engine::Component {
 public:
  engine::MaterialPropertyBlock block;
};
