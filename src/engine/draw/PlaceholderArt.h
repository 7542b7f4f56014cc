#pragma once
// Stand-in art for the game's sprites, which are not part of the project.
// A sprite is a box of a colour made from a hash of its name, of the size
// data/art/placeholders.json gives it in world units (PlaceholderSizes.h);
// a ring's sprite (a name that starts with "ring_" or holds "_ring", such
// as a range circle) is the outline of the ellipse in that box.
//
// When the art folder holds NAME.png, that picture is drawn in the box
// instead (for a plain NAME: one with a path in it stays a box). It is read once, the first time the sprite is drawn; a file that
// is not a PNG picture, or claims more pixels than a sprite's picture has
// (more than 4096 a side), gives one warning and the box from then on.
//
// A picture's alpha is read too, for the masks that cut by it.
//
// Textures belong to the SDL renderer given; main thread only.

#include <SDL.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Color.h"
#include "engine/rendering/PlaceholderSizes.h"
#include "foundation/maths/FloatVector.h"

namespace engine {

class PlaceholderArt {
 public:
  explicit PlaceholderArt(SDL_Renderer* renderer) : renderer_(renderer) {}
  ~PlaceholderArt();
  PlaceholderArt(const PlaceholderArt&) = delete;
  PlaceholderArt& operator=(const PlaceholderArt&) = delete;

  // Reads the sizes; false with the reason in `error` for a file that
  // cannot be read or is not a table of sizes (the sizes are then as before).
  bool LoadSizes(const std::filesystem::path& file, std::string& error) { return sizes_.Load(file, error); }
  // Where NAME.png pictures are looked for; none when empty.
  void set_art_folder(std::filesystem::path folder) { art_folder_ = std::move(folder); }

  Vector2f SizeOf(std::string_view sprite) const { return sizes_.SizeOf(sprite); }
  // Opaque, mid-bright: boxes stay visible on the ground and under a tint.
  static Color ColorOf(std::string_view sprite);
  static bool IsRing(std::string_view sprite);
  // The sprite's picture, or nullptr for a box.
  SDL_Texture* TextureOf(std::string_view sprite);
  // The alpha of the sprite's picture, row 0 at the top; nullptr for a box
  // (opaque all over) or a ring.
  struct Alpha {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> values;
    uint8_t At(int x, int y) const { return values[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)]; }
  };
  const Alpha* AlphaOf(std::string_view sprite);

 private:
  // The picture file of a plain sprite name that the folder holds and that
  // may be decoded; empty otherwise (a refused one is warned of once).
  std::filesystem::path PictureFile(std::string_view sprite);

  SDL_Renderer* renderer_;
  std::filesystem::path art_folder_;
  PlaceholderSizes sizes_;
  // Every sprite asked for: its picture or nullptr once looked for.
  std::map<std::string, SDL_Texture*, std::less<>> textures_;
  std::map<std::string, std::unique_ptr<Alpha>, std::less<>> alphas_;
};

}  // namespace engine
