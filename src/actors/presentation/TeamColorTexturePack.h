#pragma once
// A pack of textures a template carries (team-colour masks of screens), found
// by name; a missing name gives the engine's black texture (no colour).

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {
class Texture;
}

class TeamColorTexturePack : public engine::Component {
 public:
  std::vector<std::shared_ptr<engine::Texture>> textures;

  const engine::Texture* GetTexture(std::string_view name);

 private:
  // Filled from `textures` in order on first use; the first of a name stays.
  std::map<std::string, const engine::Texture*, std::less<>> texture_dic;
  bool _built = false;
};
