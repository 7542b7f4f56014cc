#pragma once
// Stand-in art for the game's sprites, which are not part of the project.
// A sprite is a box of a colour made from a hash of its name, of the size
// data/art/placeholders.json gives it in world units (PlaceholderSizes.h);
// a ring's sprite (a name that starts with "ring_" or holds "_ring", such
// as a range circle) is the outline of the ellipse in that box.
//
// A sprite's picture (PictureCache.h: the art folder's NAME.png, else the
// downloaded bundles' picture of NAME) is drawn in the box instead; its
// alpha is read too, for the masks that cut by it.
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
#include "engine/draw/PictureCache.h"
#include "engine/rendering/PlaceholderSizes.h"
#include "foundation/maths/FloatVector.h"

namespace engine {

class PlaceholderArt {
 public:
  // The pictures come from `pictures`, which other renderers may share.
  explicit PlaceholderArt(SDL_Renderer* renderer,
                          std::shared_ptr<PictureCache> pictures = std::make_shared<PictureCache>())
      : renderer_(renderer), pictures_(std::move(pictures)) {}
  ~PlaceholderArt();
  PlaceholderArt(const PlaceholderArt&) = delete;
  PlaceholderArt& operator=(const PlaceholderArt&) = delete;

  // Reads the sizes; false with the reason in `error` for a file that
  // cannot be read or is not a table of sizes (the sizes are then as before).
  bool LoadSizes(const std::filesystem::path& file, std::string& error) { return sizes_.Load(file, error); }
  // Where NAME.png pictures are looked for; none when empty.
  void set_art_folder(std::filesystem::path folder) { pictures_->set_art_folder(std::move(folder)); }
  PictureCache& pictures() { return *pictures_; }
  // Once a frame: a sprite drawn as a box is looked for again once the
  // pictures' source has more.
  void Refresh();

  Vector2f SizeOf(std::string_view sprite) const { return sizes_.SizeOf(sprite); }
  // Opaque, mid-bright: boxes stay visible on the ground and under a tint.
  static Color ColorOf(std::string_view sprite);
  static bool IsRing(std::string_view sprite);
  // The sprite's picture, or nullptr for a box.
  SDL_Texture* TextureOf(std::string_view sprite) { return Texture(sprite, false); }
  // A part a sprite's picture may go without (its team picture), or nullptr.
  SDL_Texture* PartOf(std::string_view part) { return Texture(part, true); }
  // The sprite's picture in greys (its light kept, its colours taken out,
  // as the greyscale material shows it), or nullptr for a box.
  SDL_Texture* GreyTextureOf(std::string_view sprite);
  // The alpha of the sprite's picture, row 0 at the top; nullptr for a box
  // (opaque all over) or a ring.
  using Alpha = PictureAlpha;
  const Alpha* AlphaOf(std::string_view sprite);

 private:
  SDL_Texture* Texture(std::string_view name, bool part);

  SDL_Renderer* renderer_;
  std::shared_ptr<PictureCache> pictures_;
  uint64_t pictures_epoch_ = 0;
  PlaceholderSizes sizes_;
  // Every sprite asked for: its picture's texture or nullptr once looked for;
  // the same in greys for those asked for greyed.
  std::map<std::string, SDL_Texture*, std::less<>> textures_;
  std::map<std::string, SDL_Texture*, std::less<>> grey_textures_;
};

}  // namespace engine
