#pragma once
// Atlas textures and their sprite tables as set up in the scene; after the
// component is loaded, `SpriteMap` finds an atlas's table by its index.

#include <map>
#include <memory>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/assets/ResData.h"

class ResManager : public engine::Component {
 public:
  struct SpriteSetup {
    int index = 0;
    ResData::Object atlas_texture;
    std::shared_ptr<ResData> res_data;
  };

  std::vector<SpriteSetup> atlas_textures;

  const std::map<int, std::shared_ptr<ResData>>& SpriteMap() const { return sprite_map; }

  // Called by the loader after it has filled `atlas_textures`.
  void OnAfterDeserialize();
  void OnBeforeSerialize() const {}

 private:
  std::map<int, std::shared_ptr<ResData>> sprite_map;
};
