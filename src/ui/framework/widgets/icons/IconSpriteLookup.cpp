/*
 * Resolves an icon name through three maps in one object that Ensure builds on first use.
 * GetSprite tries the remembered answers, then the name-to-pack list, and FromPack loads a listed
 * pack and enters all its sprites as answers. Only an unlisted name reaches Fallback, which calls
 * GetSprite again with the stand-by's name. A listed name whose pack fails to load or lacks it
 * gives null, without a stand-by.
 */
#include "ui/framework/widgets/icons/IconSpriteLookup.h"

#include <array>
#include <utility>

#include "engine/log/Log.h"
#include "engine/assets/ResourcesCache.h"
#include "ui/framework/widgets/icons/SpritePack.h"

namespace {

struct FamilyFallback {
  std::string_view prefix;
  std::string_view sprite;
};

// Tested in this order: the hero prefix before the card prefix it extends.
constexpr std::array<FamilyFallback, 6> kFallbacks{{
    {IconSpriteLookup::check_name_hero, "icon_card_hero_random"},
    {IconSpriteLookup::check_name_unit, "icon_card_unknown"},
    {IconSpriteLookup::check_name_profile, "icon_profile_01"},
    {IconSpriteLookup::check_name_skill, "icon_card_hero_random"},
    {IconSpriteLookup::check_name_guild_back, "icon_guild_bg01"},
    {IconSpriteLookup::check_name_guild_symbol, "icon_guild_symbol01"},
}};

}  // namespace

// Holding a pointer lets Reset destroy the maps and Ensure build new ones; a Maps reference taken
// before Reset dangles after it.
std::unique_ptr<IconSpriteLookup::Maps>& IconSpriteLookup::maps() {
  static std::unique_ptr<Maps> m;
  return m;
}

void IconSpriteLookup::Install() { IconData::Install(&IconSpriteLookup::GetSprite); }

void IconSpriteLookup::Reset() { maps().reset(); }

IconSpriteLookup::Maps& IconSpriteLookup::Ensure() {
  auto& m = maps();
  if (m != nullptr) return *m;
  // Stored before the load, so when the pack map can't be loaded the maps stay empty and the load
  // isn't tried again until Reset.
  m = std::make_unique<Maps>();
  if (auto map = ResourcesCache::Load<SpritePackMap>(SpritePacks::kMapPath)) {
    const size_t n = std::min(map->sprite_names.size(), map->pack_names.size());
    // The shorter list sets the count, so an unpaired entry is ignored, and emplace keeps the
    // first pack for a name listed twice.
    for (size_t i = 0; i < n; ++i) m->sprite_pack_names_map.emplace(map->sprite_names[i], map->pack_names[i]);
  }
  return *m;
}

std::shared_ptr<const IconSprite> IconSpriteLookup::GetSprite(std::string_view name) {
  Maps& m = Ensure();
  if (auto known = m.sprite_map.find(name); known != m.sprite_map.end()) return known->second;
  if (auto listed = m.sprite_pack_names_map.find(name); listed != m.sprite_pack_names_map.end()) {
    return FromPack(m, name, listed->second);
  }
  if (!name.empty()) engine::LogError("can't find icon sprite : {0}", name);
  std::shared_ptr<const IconSprite> fallback = Fallback(name);
  // Ensure again: the fallback's own look-up may have added entries.
  Ensure().sprite_map.insert_or_assign(std::string(name), fallback);
  return fallback;
}

std::shared_ptr<const IconSprite> IconSpriteLookup::FromPack(Maps& m, std::string_view name,
                                                             const std::string& pack_name) {
  auto pack_it = m.sprite_packs.find(pack_name);
  if (pack_it == m.sprite_packs.end()) {
    std::shared_ptr<SpritePack> pack = ResourcesCache::Load<SpritePack>(SpritePacks::kPackPrefix + pack_name);
    if (pack == nullptr) {
      engine::Log("load sprite pack fail : {0}", pack_name);
      engine::LogError("load fail sprite pack : {0}", pack_name);
      // The null ends later requests for this name at the first look-up. The pack itself isn't
      // recorded, so another name listed in it tries the load again.
      m.sprite_map.emplace(std::string(name), nullptr);
      return nullptr;
    }
    for (const auto& sprite : pack->sprites) {
      if (sprite != nullptr) m.sprite_map.emplace(sprite->name, sprite);
    }
    pack_it = m.sprite_packs.emplace(pack_name, std::move(pack)).first;
  }
  if (auto found = m.sprite_map.find(name); found != m.sprite_map.end()) return found->second;
  engine::LogError("can't find sprite[{0}] in pack[{1}]", name, pack_name);
  m.sprite_map.emplace(std::string(name), nullptr);
  return nullptr;
}

std::shared_ptr<const IconSprite> IconSpriteLookup::Fallback(std::string_view name) {
  // For example, "icon_card_hero_7" fits both card prefixes, and the first match gives
  // "icon_card_hero_random" rather than "icon_card_unknown".
  for (const FamilyFallback& family : kFallbacks) {
    if (name.size() >= family.prefix.size() && name.substr(0, family.prefix.size()) == family.prefix) {
      // Each stand-by belongs to its own family: a stand-by that is itself
      // missing comes back here under its own name and gives none, with
      // no second fallback.
      if (family.sprite == name) return nullptr;
      return GetSprite(family.sprite);
    }
  }
  return nullptr;
}
