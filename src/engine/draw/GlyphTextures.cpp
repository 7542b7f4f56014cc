/*
 * Builds each glyph's texture on the first Get and hands the stored pointer back afterwards. A
 * nullptr from Make is stored too, so an empty or failed glyph is not tried again. The destructor
 * destroys the textures and so has to run while the renderer still exists.
 */
#include "engine/draw/GlyphTextures.h"

#include "engine/draw/DrawColor.h"
#include "engine/ui/text/FontFace.h"

namespace engine {

GlyphTextures::~GlyphTextures() {
  for (auto& [key, texture] : textures_) {
    if (texture != nullptr) SDL_DestroyTexture(texture);
  }
}

SDL_Texture* GlyphTextures::Get(FontFace& face, int pixel_size, SDL_Color color, char32_t code) {
  const Key key{&face, pixel_size, PackRgba(color), code};
  if (auto it = textures_.find(key); it != textures_.end()) return it->second;
  SDL_Texture* texture = Make(face, pixel_size, color, code);
  textures_.emplace(key, texture);
  return texture;
}

SDL_Texture* GlyphTextures::Make(FontFace& face, int pixel_size, SDL_Color color, char32_t code) {
  const GlyphMetrics metrics = face.Metrics(pixel_size, code);
  const std::vector<uint8_t>& coverage = face.Coverage(pixel_size, code);
  if (coverage.empty()) return nullptr;
  pixels_.resize(coverage.size());
  for (size_t i = 0; i < coverage.size(); ++i) {
    // Scales coverage by the colour's alpha, rounded to nearest: 128 of 255 at alpha 128 gives
    // (16384 + 127) / 255 = 64.
    const uint32_t alpha = (uint32_t{coverage[i]} * color.a + 127) / 255;
    pixels_[i] = (alpha << 24) | (uint32_t{color.r} << 16) | (uint32_t{color.g} << 8) | color.b;
  }
  SDL_Texture* texture =
      SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, metrics.width, metrics.height);
  if (texture == nullptr) return nullptr;
  // The pitch is in bytes, four per pixel, with no padding between rows.
  SDL_UpdateTexture(texture, nullptr, pixels_.data(), metrics.width * 4);
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  return texture;
}

}  // namespace engine
