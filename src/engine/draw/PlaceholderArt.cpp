#include "engine/draw/PlaceholderArt.h"

#include <SDL_image.h>

#include "engine/Log.h"
#include "engine/NameHash.h"

namespace engine {

PlaceholderArt::~PlaceholderArt() {
  for (auto& [name, texture] : textures_) {
    if (texture != nullptr) SDL_DestroyTexture(texture);
  }
}

Color PlaceholderArt::ColorOf(std::string_view sprite) {
  const auto h = static_cast<uint32_t>(NameHash(sprite));
  // Each channel in 64..223.
  const auto channel = [h](int shift) { return 64 + static_cast<int>(((h >> shift) & 0xFFu) * 160u / 256u); };
  return Color::FromBytes(channel(0), channel(8), channel(16));
}

SDL_Texture* PlaceholderArt::TextureOf(std::string_view sprite) {
  if (auto it = textures_.find(sprite); it != textures_.end()) return it->second;
  SDL_Texture* texture = nullptr;
  // Only a plain name is a file of the art folder: a name with a path in it
  // (from a template or a downloaded asset) reads nothing outside it.
  const bool plain =
      !sprite.empty() && sprite.front() != '.' && sprite.find_first_of("/\\") == std::string_view::npos;
  if (!art_folder_.empty() && plain) {
    const std::filesystem::path file = art_folder_ / (std::string(sprite) + ".png");
    std::error_code ec;
    if (std::filesystem::is_regular_file(file, ec)) {
      texture = IMG_LoadTexture(renderer_, file.c_str());
      if (texture == nullptr) {
        LogWarning("{}: not a picture ({}); the sprite is drawn as a box", file.string(), IMG_GetError());
      } else {
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
      }
    }
  }
  textures_.emplace(std::string(sprite), texture);
  return texture;
}

}  // namespace engine
