#pragma once
// The icon look-up by name behind `IconData::GetSprite`: sprites live in
// generated packs that load on demand, a missing card, hero, profile, skill
// or guild icon falls back to a stand-by icon of its family, and every
// answer is remembered per name (misses included), so each missing name is
// reported once and a name asked again is one map read.
//
// Main thread only; the maps live for the run (`Reset` forgets them, for
// tests and a fresh run).

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "refdata/IconData.h"

struct SpritePack;

class IconSpriteLookup {
 public:
  static constexpr std::string_view check_name_unit = "icon_card_";
  static constexpr std::string_view check_name_hero = "icon_card_hero_";
  static constexpr std::string_view check_name_profile = "icon_profile_";
  static constexpr std::string_view check_name_skill = "icon_skill_";
  static constexpr std::string_view check_name_guild_back = "icon_guild_bg";
  static constexpr std::string_view check_name_guild_symbol = "icon_guild_symbol";

  // Makes this the provider of `IconData::GetSprite`.
  static void Install();
  static std::shared_ptr<const IconSprite> GetSprite(std::string_view name);
  static void Reset();

 private:
  using SpriteMap = std::map<std::string, std::shared_ptr<const IconSprite>, std::less<>>;
  struct Maps {
    std::map<std::string, std::string, std::less<>> sprite_pack_names_map;
    std::map<std::string, std::shared_ptr<const SpritePack>, std::less<>> sprite_packs;
    SpriteMap sprite_map;
  };
  static std::unique_ptr<Maps>& maps();
  static Maps& Ensure();
  static std::shared_ptr<const IconSprite> FromPack(Maps& m, std::string_view name, const std::string& pack_name);
  static std::shared_ptr<const IconSprite> Fallback(std::string_view name);
};
