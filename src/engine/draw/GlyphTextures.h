#pragma once
// One texture per glyph as drawn: face, pixel size, colour and code point,
// the colour baked into the pixels. Changing a texture's colour modulation
// makes SDL's software renderer allocate on every draw; a texture per
// colour costs memory once and nothing per frame after.
//
// Textures belong to the SDL renderer given; main thread only.

#include <SDL.h>

#include <cstdint>
#include <map>
#include <tuple>
#include <vector>

namespace engine {

class FontFace;

class GlyphTextures {
 public:
  explicit GlyphTextures(SDL_Renderer* renderer) : renderer_(renderer) {}
  ~GlyphTextures();
  GlyphTextures(const GlyphTextures&) = delete;
  GlyphTextures& operator=(const GlyphTextures&) = delete;

  // The glyph's texture in that colour; nullptr for a glyph with no pixels
  // (a space, a missing glyph: the caller draws its box).
  SDL_Texture* Get(FontFace& face, int pixel_size, SDL_Color color, char32_t code);
  size_t size() const { return textures_.size(); }

 private:
  using Key = std::tuple<const FontFace*, int, uint32_t, char32_t>;
  SDL_Texture* Make(FontFace& face, int pixel_size, SDL_Color color, char32_t code);

  SDL_Renderer* renderer_;
  std::map<Key, SDL_Texture*> textures_;
  std::vector<uint32_t> pixels_;
};

}  // namespace engine
