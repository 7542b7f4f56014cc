/*
 * Turns the shared cache's pictures into textures of one renderer, plain and grey, each made on
 * first request and kept by name. A nullptr is kept as well and means a box. GreyTextureOf and
 * AlphaOf ask TextureOf first, so a sprite whose texture failed is a box for them too. The
 * textures are destroyed here, so the renderer has to outlive this object.
 */
#include "engine/draw/PlaceholderArt.h"

#include "engine/log/Log.h"
#include "engine/NameHash.h"

namespace engine {

namespace {

// Forgets the names that had no texture (they are looked for again).
void DropBoxes(std::map<std::string, SDL_Texture*, std::less<>>& textures) {
  for (auto it = textures.begin(); it != textures.end();) {
    it = it->second == nullptr ? textures.erase(it) : std::next(it);
  }
}

// A copy of an RGBA32 picture in greys of the same light, alpha kept.
SDL_Surface* GreyCopy(SDL_Surface* picture) {
  // The conversion gives a new surface even when the format already matches, so the cache's shared
  // picture is not altered.
  SDL_Surface* grey = SDL_ConvertSurfaceFormat(picture, SDL_PIXELFORMAT_RGBA32, 0);
  if (grey == nullptr) return nullptr;
  SDL_LockSurface(grey);
  for (int y = 0; y < grey->h; ++y) {
    auto* row = static_cast<uint8_t*>(grey->pixels) + static_cast<size_t>(y) * static_cast<size_t>(grey->pitch);
    for (int x = 0; x < grey->w; ++x) {
      uint8_t* p = row + static_cast<size_t>(x) * 4;
      // The weights add up to 100, so white stays 255 and the result fits a byte; pure red gives
      // 7650 / 100 = 76.
      const auto light = static_cast<uint8_t>((30 * p[0] + 59 * p[1] + 11 * p[2]) / 100);
      p[0] = p[1] = p[2] = light;
    }
  }
  SDL_UnlockSurface(grey);
  return grey;
}

}  // namespace

PlaceholderArt::~PlaceholderArt() {
  for (auto* textures : {&textures_, &grey_textures_}) {
    for (auto& [name, texture] : *textures) {
      if (texture != nullptr) SDL_DestroyTexture(texture);
    }
  }
}

Color PlaceholderArt::ColorOf(std::string_view sprite) {
  // Red, green and blue come from the hash's three lowest bytes: a byte of 0 gives 64, 128 gives
  // 144 and 255 gives 64 + 159 = 223.
  const auto h = static_cast<uint32_t>(NameHash(sprite));
  // Each channel in 64..223.
  const auto channel = [h](int shift) { return 64 + static_cast<int>(((h >> shift) & 0xFFu) * 160u / 256u); };
  return Color::FromBytes(channel(0), channel(8), channel(16));
}

bool PlaceholderArt::IsRing(std::string_view sprite) {
  constexpr std::string_view kFront = "ring_", kBack = "_ring";
  // substr stops at the end of a shorter name, so no length check is needed.
  return (sprite.substr(0, kFront.size()) == kFront || sprite.find(kBack) != std::string_view::npos);
}

void PlaceholderArt::Refresh() {
  pictures_->Refresh();
  // Another user of the shared cache may have refreshed it already; comparing epochs still shows
  // that this renderer's boxes are out of date.
  if (pictures_epoch_ == pictures_->epoch()) return;
  pictures_epoch_ = pictures_->epoch();
  DropBoxes(textures_);
  DropBoxes(grey_textures_);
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
  // Failures are stored too, which keeps the warning above from repeating every frame.
  textures_.emplace(std::string(sprite), texture);
  return texture;
}

SDL_Texture* PlaceholderArt::GreyTextureOf(std::string_view sprite) {
  if (auto it = grey_textures_.find(sprite); it != grey_textures_.end()) return it->second;
  SDL_Texture* texture = nullptr;
  // Only a picture a texture was made of (a box is greyed by its colour).
  if (TextureOf(sprite) != nullptr) {
    // Find cannot give nullptr here: a texture exists only where a picture was decoded, and the
    // cache keeps those.
    if (SDL_Surface* grey = GreyCopy(pictures_->Find(sprite)->pixels)) {
      texture = SDL_CreateTextureFromSurface(renderer_, grey);
      // The texture holds its own copy of the pixels.
      SDL_FreeSurface(grey);
    }
    if (texture != nullptr) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  }
  grey_textures_.emplace(std::string(sprite), texture);
  return texture;
}

const PlaceholderArt::Alpha* PlaceholderArt::AlphaOf(std::string_view sprite) {
  // Only a picture a texture was made of (a box is opaque all over).
  if (TextureOf(sprite) == nullptr) return nullptr;
  const PictureCache::Picture* picture = pictures_->Find(sprite);
  return picture != nullptr ? &picture->alpha : nullptr;
}

}  // namespace engine
