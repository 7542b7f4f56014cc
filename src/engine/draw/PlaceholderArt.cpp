#include "engine/draw/PlaceholderArt.h"

#include "engine/log/Log.h"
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

bool PlaceholderArt::IsRing(std::string_view sprite) {
  constexpr std::string_view kFront = "ring_", kBack = "_ring";
  return (sprite.substr(0, kFront.size()) == kFront || sprite.find(kBack) != std::string_view::npos);
}

void PlaceholderArt::Refresh() {
  pictures_->Refresh();
  if (pictures_epoch_ == pictures_->epoch()) return;
  pictures_epoch_ = pictures_->epoch();
  for (auto it = textures_.begin(); it != textures_.end();) {
    it = it->second == nullptr ? textures_.erase(it) : std::next(it);
  }
}

SDL_Texture* PlaceholderArt::Texture(std::string_view sprite, bool part) {
  if (auto it = textures_.find(sprite); it != textures_.end()) return it->second;
  SDL_Texture* texture = nullptr;
  if (const PictureCache::Picture* picture = part ? pictures_->FindPart(sprite) : pictures_->Find(sprite)) {
    texture = SDL_CreateTextureFromSurface(renderer_, picture->pixels);
    if (texture == nullptr) {
      LogWarning("{}: no texture for its picture ({}); the sprite is drawn as a box", sprite, SDL_GetError());
    } else {
      SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    }
  }
  textures_.emplace(std::string(sprite), texture);
  return texture;
}

const PlaceholderArt::Alpha* PlaceholderArt::AlphaOf(std::string_view sprite) {
  // Only a picture a texture was made of (a box is opaque all over).
  if (TextureOf(sprite) == nullptr) return nullptr;
  const PictureCache::Picture* picture = pictures_->Find(sprite);
  return picture != nullptr ? &picture->alpha : nullptr;
}

}  // namespace engine
