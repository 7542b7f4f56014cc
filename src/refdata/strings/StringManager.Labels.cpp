// Card levels, rarity and reward names and state labels in the current
// language.

#include <string>

#include "refdata/constants/GameConstShop.h"
#include "refdata/actors/RefActorLevelConfig.h"
#include "refdata/strings/StringManager.h"

namespace {

// The limit is tested on the growth level that the rarity and level convert to, not on the level
// passed in.
bool IsMax(int32_t rarity, int32_t level) {
  return RefActorLevelConfig::GetCardGrowthLevel(rarity, level) >= RefActorLevelConfig::Card_Max_Level;
}

// The size tag wraps just the "Lv." part, so the number keeps the size of the surrounding text:
// size 14 and level 7 give "<size=14>Lv.</size>7".
std::string Small(int32_t font_size, int32_t level) {
  return "<size=" + std::to_string(font_size) + ">Lv.</size>" + std::to_string(level);
}

std::string Ui(const char* code) { return StringManager::FindUIString(code); }

// The label of an equip state: 2 equipped, 1 can be equipped.
std::string EquipState(int32_t state, const char* equipped, const char* equip) {
  if (state == 2) return Ui(equipped);
  if (state == 1) return Ui(equip);
  // Other states have no label and read as empty.
  return {};
}

// Story mission kinds whose condition text counts something ("{0}").
bool CountsTarget(int32_t mission_type) {
  // A kind left out here gets its text back unformatted, so a "{0}" in it would be shown as
  // written. Extend the list along with the texts of kind 802.
  switch (mission_type) {
    case 2: case 3: case 6: case 7: case 8: case 9: case 10: case 11: case 12: case 13: case 14:
    case 15: case 16: case 17: case 19: case 21: case 25: case 28: case 29: case 30: case 31:
      return true;
    default:
      return false;
  }
}

}  // namespace

// Shows the level as passed in, although the "Max Lv" test converts it to a growth level first.
std::string StringManager::GetActorLevel(int32_t rarity, int32_t level) {
  return IsMax(rarity, level) ? "Max Lv" : "Lv." + std::to_string(level);
}

std::string StringManager::GetActorGrowthLevel(int32_t rarity, int32_t level) {
  // Rarity 0 has no level to show and returns before the level table is asked.
  if (rarity == 0) return {};
  if (IsMax(rarity, level)) return "Max Lv";
  // Unlike GetActorLevel, the number shown is the converted growth level.
  return "Lv." + std::to_string(RefActorLevelConfig::GetCardGrowthLevel(rarity, level));
}

std::string StringManager::GetActorLevel(int32_t rarity, int32_t level, int32_t font_size) {
  return IsMax(rarity, level) ? "Max Lv" : Small(font_size, level);
}

std::string StringManager::GetActorGrowthLevel(int32_t rarity, int32_t level, int32_t font_size) {
  if (IsMax(rarity, level)) return "Max Lv";
  return Small(font_size, RefActorLevelConfig::GetCardGrowthLevel(rarity, level));
}

std::string StringManager::GetRarity(int32_t rarity) {
  switch (rarity) {
    case 1: return Ui("CARD_RARITYONLY_SHOP_COMMON");
    case 2: return Ui("CARD_RARITYONLY_SHOP_UNCOMMON");
    case 3: return Ui("CARD_RARITYONLY_SHOP_RARE");
    case 4: return Ui("CARD_RARITYONLY_SHOP_LEGENDARY");
    case 5: return Ui("CARD_RARITYONLY_SHOP_HERO");
    // Rarity 0 and unknown values read as the "total" label, whereas GetRarityCard falls back to
    // common.
    default: return Ui("CARD_RARITYONLY_SHOP_TOTAL");
  }
}

std::string StringManager::GetRarityCard(int32_t rarity) {
  switch (rarity) {
    case 2: return Ui("CARD_RARITYONLY_UNCOMMON");
    case 3: return Ui("CARD_RARITYONLY_RARE");
    case 4: return Ui("CARD_RARITYONLY_LEGENDARY");
    case 5: return Ui("CARD_RARITY_HERO");
    // Covers rarity 1 as well as values outside 2 to 5.
    default: return Ui("CARD_RARITYONLY_COMMON");
  }
}

std::string StringManager::GetEssenceName(int32_t rarity) {
  switch (rarity) {
    // Rarity 0 names the material without a rarity; values outside 0 to 5 give an empty string
    // instead of a fallback name.
    case 0: return Ui("GOBLINSHOP_MAKING_MATERIAL");
    case 1: return Ui("GOBLINSHOP_MAKING_MATERIAL_COMMON");
    case 2: return Ui("GOBLINSHOP_MAKING_MATERIAL_UNCOMMON");
    case 3: return Ui("GOBLINSHOP_MAKING_MATERIAL_RARE");
    case 4: return Ui("GOBLINSHOP_MAKING_MATERIAL_LEGENDARY");
    case 5: return Ui("GOBLINSHOP_MAKING_MATERIAL_HERO");
    default: return {};
  }
}

// The three state labels differ only in the code names they pass; EquipState holds the shared rule
// for the state numbers.
std::string StringManager::GetHeroSkinState(int32_t state) {
  return EquipState(state, "SKIN_HERO_EQUIPPED", "SKIN_HERO_EQUIP");
}

std::string StringManager::GetCastleSkinState(int32_t state) {
  return EquipState(state, "SKIN_CASTLE_EQUIPPED", "SKIN_CASTLE_EQUIP");
}

std::string StringManager::GetEmoticonState(int32_t state) {
  return EquipState(state, "SKIN_EMOTICON_EQUIPPED", "SKIN_EMOTICON_EQUIP");
}

std::string StringManager::GetGuildUserGrade(int32_t grade) {
  // Checked before the code name is built, so only the four known roles are looked up: grade 2
  // reads "GUILD_ROLE_2", grade 5 gives "".
  if (grade < 1 || grade > 4) return {};
  return FindUIString("GUILD_ROLE_" + std::to_string(grade));
}

std::string StringManager::GetRewardString(int32_t reward_type, int32_t reward_id) {
  namespace RT = GameConst::RewardType;
  // The meaning of reward_id depends on the type: a coin, plate, card or pack id, or a rarity for
  // card pieces. Gold, cash and keys ignore it. The by_league variants share the label of their
  // plain type.
  switch (reward_type) {
    case RT::gold:
    case RT::gold_by_league: return Ui("SHOP_CASHSHOP_TAB_GOLD");
    case RT::event_coin: return GetEventCoinName(reward_id);
    case RT::event_treasure: return GetEventPlateName(reward_id);
    case RT::cash:
    case RT::cash_by_league: return Ui("SHOP_CASHSHOP_TAB_RUBY");
    case RT::unpack_key: return Ui("ITEM_KEY");
    case RT::card:
    case RT::card_by_league: return GetName(reward_id);
    case RT::unpack_card_pack: return GetCardPackName(reward_id);
    // This and "buff" are fixed words, the same in every language.
    case RT::attendance: return "attendance";
    case RT::card_piece:
    case RT::card_piece_by_league: return GetEssenceName(reward_id);
    case RT::buff: return "buff";
    case RT::vip_package_piece:
    case RT::vip_package_piece_mail: return GetVIPPieceItemTitle(reward_id);
    default: return {};
  }
}

std::string StringManager::GetStoryMissionCondition(int32_t mission_id, int32_t mission_type,
                                                    int32_t target_count) {
  // The text is looked up by mission id, while the mission type only decides whether the count is
  // filled in. Type 2 with a target of 5 turns "{0}" into "5"; type 1 returns the text untouched.
  std::string text = FindString(802, mission_id);
  if (!CountsTarget(mission_type)) return text;
  return Format(text, {std::to_string(target_count)});
}

bool StringManager::CheckGM(std::string_view name) {
  // Guards the reads of name[0] and name[1] below.
  if (name.size() < 2) return false;
  // Plain ASCII upper-casing, independent of the locale. "gm", "Gm" and "GMabc" all match, since
  // only the first two characters count.
  auto upper = [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; };
  return upper(name[0]) == 'G' && upper(name[1]) == 'M';
}
