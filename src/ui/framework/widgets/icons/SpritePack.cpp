/*
 * Turns a JSON list into one name-to-pack map and one pack resource per key, first checking the
 * whole list and then building. AddBuiltInFile only reads the text and logs why it failed.
 */
#include "ui/framework/widgets/icons/SpritePack.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/log/Log.h"
#include "engine/assets/Resources.h"

namespace SpritePacks {

bool AddBuiltIn(const std::string& json_text, const std::vector<std::string>& skip_packs) {
  // With exceptions switched off, malformed text gives a discarded value, which the object test
  // rejects. The ordered type keeps the file's pack order, so IconSpriteLookup, which keeps the
  // first entry, takes the earliest pack for a repeated name.
  const nlohmann::ordered_json list = nlohmann::ordered_json::parse(json_text, nullptr, false);
  if (!list.is_object()) return false;
  for (const auto& [pack, names] : list.items()) {
    if (!names.is_array()) return false;
    for (const auto& name : names) {
      if (!name.is_string()) return false;
    }
  }
  auto map = std::make_shared<SpritePackMap>();
  for (const auto& [pack_name, names] : list.items()) {
    auto pack = std::make_shared<SpritePack>();
    for (const auto& name : names) {
      // Both vectors grow together, since entry i of one describes entry i of the other.
      map->sprite_names.push_back(name.get<std::string>());
      map->pack_names.push_back(pack_name);
      pack->sprites.push_back(std::make_shared<const IconSprite>(IconSprite{name.get<std::string>()}));
    }
    if (std::find(skip_packs.begin(), skip_packs.end(), pack_name) == skip_packs.end()) {
      engine::Resources::Add<SpritePack>(kPackPrefix + pack_name, pack);
    }
  }
  engine::Resources::Add<SpritePackMap>(kMapPath, map);
  return true;
}

bool AddBuiltInFile(const std::string& path) {
  std::ifstream in(path);
  if (!in) {
    engine::LogError("sprite pack list not found : {0}", path);
    return false;
  }
  std::stringstream text;
  text << in.rdbuf();
  if (AddBuiltIn(text.str())) return true;
  engine::LogError("sprite pack list unreadable : {0}", path);
  return false;
}

}  // namespace SpritePacks
