#pragma once
// The generated sprite packs of the icons, as built-in resources: the map
// "Gen/SpritePack/SpritePackMap" says which pack holds each sprite name
// (entry i of `sprite_names` lives in the pack named by entry i of
// `pack_names`), and each pack "Gen/SpritePack/{name}" holds its sprites.

#include <memory>
#include <string>
#include <vector>

#include "refdata/IconData.h"

struct SpritePackMap {
  std::vector<std::string> sprite_names;
  std::vector<std::string> pack_names;
};

struct SpritePack {
  std::vector<std::shared_ptr<const IconSprite>> sprites;
};

namespace SpritePacks {

inline constexpr const char* kMapPath = "Gen/SpritePack/SpritePackMap";
inline constexpr const char* kPackPrefix = "Gen/SpritePack/";

// Enters the map and the packs of a readable list (a JSON object from pack
// name to its sprite names) as built-in resources; a pack named in
// `skip_packs` is listed in the map but not entered, as a pack missing from
// the build would be. False (and nothing entered) when the list is not such
// an object.
bool AddBuiltIn(const std::string& json_text, const std::vector<std::string>& skip_packs = {});
// The same from a file; false when it cannot be read.
bool AddBuiltInFile(const std::string& path);

}  // namespace SpritePacks
