#pragma once
// Stand-in art for the game's sprites, which are not part of the project.
// A sprite is a box of a colour made from a hash of its name, of the size
// data/art/placeholders.json gives it in world units: by its whole name,
// else by its longest listed prefix, else the default:
//
//   { "default": [16, 16],
//     "names": { "building_townhall": [56, 60] },
//     "prefixes": { "unit_": [12, 18] } }
//
// When the art folder holds NAME.png, that picture is drawn in the box
// instead. It is read once, the first time the sprite is drawn; a file that
// is not a picture gives one warning and the box from then on.
//
// Textures belong to the SDL renderer given; main thread only.

#include <SDL.h>

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

#include "engine/Color.h"
#include "foundation/FloatVector.h"

namespace engine {

class PlaceholderArt {
 public:
  explicit PlaceholderArt(SDL_Renderer* renderer) : renderer_(renderer) {}
  ~PlaceholderArt();
  PlaceholderArt(const PlaceholderArt&) = delete;
  PlaceholderArt& operator=(const PlaceholderArt&) = delete;

  // Reads the sizes; false with the reason in `error` for a file that
  // cannot be read or is not of the form above (the sizes are then as
  // before).
  bool LoadSizes(const std::filesystem::path& file, std::string& error);
  // Where NAME.png pictures are looked for; none when empty.
  void set_art_folder(std::filesystem::path folder) { art_folder_ = std::move(folder); }

  Vector2f SizeOf(std::string_view sprite) const;
  // Opaque, mid-bright: boxes stay visible on the ground and under a tint.
  static Color ColorOf(std::string_view sprite);
  // The sprite's picture, or nullptr for a box.
  SDL_Texture* TextureOf(std::string_view sprite);

 private:
  SDL_Renderer* renderer_;
  std::filesystem::path art_folder_;
  Vector2f default_size_{16.0f, 16.0f};
  std::map<std::string, Vector2f, std::less<>> names_;
  std::map<std::string, Vector2f, std::less<>> prefixes_;
  // Every sprite asked for: its picture or nullptr once looked for.
  std::map<std::string, SDL_Texture*, std::less<>> textures_;
};

}  // namespace engine
