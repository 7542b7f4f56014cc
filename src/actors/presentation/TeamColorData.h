#pragma once
// The team-colour masks of the sprites of one template family: for each
// sprite (by the name hash of its name) the mask texture that tells the
// shader where the team colour goes. Loaded by name from the team-colour
// assets; a sprite without an entry gets the black texture (no colour).
//
// Headless sprites are names, so a sprite's identity is its name: the cache
// is keyed by the name and each name is resolved through the map once.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Texture;
}

class TeamColorData {
 public:
  std::vector<int32_t> sprite_ids;
  std::vector<int32_t> tex_ids;
  std::vector<std::shared_ptr<engine::Texture>> textures;

  // The mask of the sprite, or the black texture for none or no entry.
  const engine::Texture* GetMaskTexture(const std::string* sprite);
  const engine::Texture* GetMaskTexture(const std::string& sprite) { return GetMaskTexture(&sprite); }
  void GenerateMap();
  // How many sprites were resolved through the name map (tests).
  int name_lookups() const { return _name_lookups; }

  // The team-colour assets by name; none until the application installs a
  // loader (the headless build ships no team-colour bundle).
  using Loader = std::shared_ptr<TeamColorData> (*)(const std::string& name);
  static void SetLoader(Loader loader) { _loader = loader; }
  static std::shared_ptr<TeamColorData> Load(const std::string& name) {
    return _loader != nullptr && !name.empty() ? _loader(name) : nullptr;
  }

 private:
  bool _generated = false;
  std::map<int32_t, const engine::Texture*> team_color_map;
  std::map<std::string, const engine::Texture*, std::less<>> team_color_map_cache;
  int _name_lookups = 0;
  static inline Loader _loader = nullptr;
};
