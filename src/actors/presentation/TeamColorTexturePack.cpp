/*
 * Builds a name index on the first lookup and answers from it afterwards, so textures added later
 * are not found.
 */
#include "actors/presentation/TeamColorTexturePack.h"

#include "engine/rendering/Texture.h"

const engine::Texture* TeamColorTexturePack::GetTexture(std::string_view name) {
  if (!_built) {
    _built = true;
    for (const auto& texture : textures) {
      if (texture != nullptr) texture_dic.emplace(texture->name(), texture.get());
    }
  }
  auto it = texture_dic.find(name);
  return it != texture_dic.end() ? it->second : engine::Texture::black();
}
