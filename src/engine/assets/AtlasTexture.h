#pragma once
// A texture and the sprites cut from it, as set up in the scene. Data only.

#include <vector>

#include "engine/scene/Component.h"
#include "engine/assets/ResData.h"

class AtlasTexture : public engine::Component {
 public:
  ResData::Object texture;
  std::vector<ResData::Object> sprites;
};
