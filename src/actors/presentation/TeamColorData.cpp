/*
 * Resolves a sprite name to a mask through a hash map built on the first request, with a cache by
 * full name in front of it. The masks are bare pointers into textures, which must keep them alive.
 */
#include "actors/presentation/TeamColorData.h"

#include "engine/NameHash.h"
#include "engine/rendering/Texture.h"

void TeamColorData::GenerateMap() {
  _generated = true;
  team_color_map.clear();
  // Cached answers come from the old map, so a rebuild must drop them too.
  team_color_map_cache.clear();
  // The lists pair up by position: five sprite ids with three texture ids give three entries.
  const size_t n = sprite_ids.size() < tex_ids.size() ? sprite_ids.size() : tex_ids.size();
  for (size_t i = 0; i < n; ++i) {
    const int32_t t = tex_ids[i];
    // An index outside the texture list is authoring damage: no mask.
    const engine::Texture* tex =
        t >= 0 && static_cast<size_t>(t) < textures.size() ? textures[static_cast<size_t>(t)].get() : nullptr;
    team_color_map[sprite_ids[i]] = tex;
  }
}

const engine::Texture* TeamColorData::GetMaskTexture(const std::string* sprite) {
  if (!_generated) GenerateMap();
  if (sprite == nullptr || sprite->empty()) return engine::Texture::black();
  auto cached = team_color_map_cache.find(*sprite);
  const engine::Texture* mask = nullptr;
  if (cached != team_color_map_cache.end()) {
    mask = cached->second;
  } else {
    ++_name_lookups;
    auto it = team_color_map.find(engine::NameHash(*sprite));
    mask = it != team_color_map.end() ? it->second : nullptr;
    // A miss is cached as null, so an unknown name is not hashed again.
    team_color_map_cache.emplace(*sprite, mask);
  }
  return mask != nullptr ? mask : engine::Texture::black();
}
