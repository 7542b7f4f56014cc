/*
 * Picks interface sprites by turning game values into positions of the lists set on the scene
 * object, or into names for IconData::GetSprite. Awake must run before the social icon and castle
 * skin look-ups by key, since it fills the hash maps they read; the positional accessors need only
 * the lists. Positions go through At, so a short or empty list gives null instead of reading past
 * its end. The positions written here are a contract with the scene's list order: reordering a
 * list there changes which picture a value shows.
 */
#include "ui/framework/widgets/icons/Others_IconsData_Manager.h"

#include "foundation/util/Util.h"
#include "refdata/actors/RefActor.h"
#include "refdata/RefDataManager.h"
#include "refdata/strings/StringManager.h"
#include "userdata/cards/CardItem.h"

namespace {

void FillByNameHash(const Others_IconsData_Manager::SpriteList& list,
                    std::map<int32_t, Others_IconsData_Manager::Sprite>& map) {
  // Clearing first lets a repeated Awake rebuild from the current lists; a later change to a list
  // isn't seen until then. Null entries are skipped because the key comes from the sprite's name.
  map.clear();
  for (const auto& sprite : list) {
    if (sprite != nullptr) map.emplace(Util::MakeHashCode(sprite->name), sprite);
  }
}

}  // namespace

void Others_IconsData_Manager::Awake() {
  // The component that wakes last becomes the instance.
  _instance = this;
  FillByNameHash(sprite_townhall, _dic_castle_skin);
  FillByNameHash(sprtie_sns_icon, _dic_sns_icon);
}

Others_IconsData_Manager::~Others_IconsData_Manager() {
  // The check keeps a newer component in place when an older one is destroyed after it.
  if (_instance == this) _instance = nullptr;
}

bool Others_IconsData_Manager::Brenlow() {
  const auto& flag = hooks().ui_brenlow;
  // An unset hook counts as false; calling an empty std::function would throw.
  return flag && flag();
}

Others_IconsData_Manager::Sprite Others_IconsData_Manager::GetSNSIcon(std::string_view icon_name) const {
  auto found = _dic_sns_icon.find(Util::MakeHashCode(icon_name));
  return found != _dic_sns_icon.end() ? found->second : nullptr;
}

Others_IconsData_Manager::Sprite Others_IconsData_Manager::GetCastleSkin(std::string_view key) const {
  return GetCastleSkin(Util::MakeHashCode(key));
}

// Takes a key already hashed with Util::MakeHashCode, the same function that filled the map; a
// plain list position belongs to GetCastleSkin_By_Index.
Others_IconsData_Manager::Sprite Others_IconsData_Manager::GetCastleSkin(int32_t key) const {
  auto found = _dic_castle_skin.find(key);
  return found != _dic_castle_skin.end() ? found->second : nullptr;
}

Others_IconsData_Manager::Sprite Others_IconsData_Manager::GetUINoticeIcon(int type) const {
  // With four sprites, type 4 gives position 3, while 0 or 5 gives the first sprite. An empty list
  // gives null either way.
  if (type >= 1 && type <= static_cast<int>(sprite_notice_icon.size())) return At(sprite_notice_icon, type - 1);
  return At(sprite_notice_icon, 0);
}

Others_IconsData_Manager::Sprite Others_IconsData_Manager::GetShopImg(int index) const {
  const bool inside = index >= 0 && index < static_cast<int>(sprite_shop_img.size());
  return At(sprite_shop_img, inside ? index : 0);
}

namespace {
// The order of kPacks is the order of the frame and ribbon lists, so "icon_shop_herocard" gives 4.
// An unknown name gives -1, which At turns into null. The loop bound must follow the array's
// length.
int CardPackIndex(std::string_view pack_name) {
  constexpr std::string_view kPacks[] = {"icon_shop_normalcard", "icon_shop_rarecard", "icon_shop_uniquecard",
                                         "icon_shop_legendcard", "icon_shop_herocard"};
  for (int i = 0; i < 5; ++i) {
    if (pack_name == kPacks[i]) return i;
  }
  return -1;
}
}  // namespace

Others_IconsData_Manager::Sprite Others_IconsData_Manager::GetCardFrame(std::string_view pack_name) const {
  return At(sprite_card_frame, CardPackIndex(pack_name));
}

Others_IconsData_Manager::Sprite Others_IconsData_Manager::GetCardRibbon(std::string_view pack_name) const {
  return At(sprite_card_ribbon, CardPackIndex(pack_name));
}

Others_IconsData_Manager::Sprite Others_IconsData_Manager::GetUnitType(const RefActor* ref_data) const {
  if (ref_data == nullptr) return nullptr;
  // The listed types decide the mark alone. Any other type, such as 2, goes on to the flags: air
  // wins over range, so a flying unit with a positive attack range gets 2, and on the ground that
  // range gives 1 and zero gives 0.
  switch (ref_data->type) {
    case 1: return At(sprite_actor_type, 4);    // structure
    case 3: return At(sprite_actor_type, 3);    // hero
    case 4: return At(sprite_actor_type, 5);    // spell
    case 6: return At(sprite_actor_type, 7);    // artifact
    case 100: return At(sprite_actor_type, 6);  // random card
    default: break;
  }
  if (ref_data->is_air_unit) return At(sprite_actor_type, 2);
  return At(sprite_actor_type, ref_data->attack_range > IntFloat::zero ? 1 : 0);
}

Others_IconsData_Manager::Sprite Others_IconsData_Manager::GetUnitType(const CardItem* card) const {
  return card != nullptr ? GetUnitType(card->ref_data()) : nullptr;
}

Others_IconsData_Manager::Sprite Others_IconsData_Manager::GetUnitType(int32_t ref_id) const {
  return GetUnitType(RefDataManager::GetRefData<RefActor>(ref_id));
}

Others_IconsData_Manager::Sprite Others_IconsData_Manager::GetOrdovaneLogo() const {
  // Without entries in the regional list the global logo is used even when the flag is set.
  if (Brenlow() && !sprite_logo_brenlow.empty()) {
    return At(sprite_logo_brenlow, StringManager::cur_language_type() == StringManager::ZH_TW ? 1 : 0);
  }
  return sprite_log_global;
}

Others_IconsData_Manager::Sprite Others_IconsData_Manager::GetCardPowderIcon(int32_t rarity) const {
  constexpr std::string_view kEssence[] = {"icon_essence_pack",   "icon_essence_normal", "icon_essence_rare",
                                           "icon_essence_unique", "icon_essence_legend", "icon_essence_hero"};
  // Keeps the index inside the six names. The swap below stays inside too: 7 - 3 is 4 and 7 - 4 is
  // 3, so regional rarity 3 shows "icon_essence_legend".
  if (rarity < 0 || rarity > 5) return nullptr;
  // The regional edition shows unique and legend essence the other way round.
  if (Brenlow() && (rarity == 3 || rarity == 4)) rarity = 7 - rarity;
  return IconData::GetSprite(kEssence[rarity]);
}

Others_IconsData_Manager::Sprite Others_IconsData_Manager::GetCardStat(int32_t stat_type) const {
  // Position in sprite_stat_type by stat type 0 .. 32.
  constexpr int kIndex[] = {0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  9,  10, 11, 12, 13, 8,  8,
                            14, 15, 16, 17, 15, 16, 18, 19, 20, 13, 13, 6,  10, 11, 21, 22};
  if (stat_type < 0 || stat_type >= static_cast<int32_t>(std::size(kIndex))) return nullptr;
  return At(sprite_stat_type, kIndex[stat_type]);
}

Others_IconsData_Manager::Sprite Others_IconsData_Manager::GetAchievementIcon(int32_t trophy_type) const {
  // Types 1 and 2 borrow from the stat list, type 2 using the same position as GetPointIcon.
  switch (trophy_type) {
    case 1: return At(sprite_stat_type, 18);
    case 2: return At(sprite_stat_type, 9);
    case 3: return At(sprite_achievement_icon, 2);
    case 4: return At(sprite_achievement_icon, 3);
    case 5: return At(sprite_achievement_icon, 4);
    case 6: return At(sprite_achievement_icon, 0);
    case 7: return At(sprite_achievement_icon, 1);
    case 8: return At(sprite_achievement_icon, 5);
    case 9: return At(sprite_achievement_icon, 6);
    default: return nullptr;
  }
}

Others_IconsData_Manager::Sprite Others_IconsData_Manager::GetDailyQuestIcon(int32_t ref_id) const {
  // Quests 3 and 5 reuse the pictures of trophy types 3 and 4.
  switch (ref_id) {
    case 1: return At(sprite_side_menu, 1);
    case 2: return At(sprite_achievement_icon, 7);
    case 3: return At(sprite_achievement_icon, 2);
    case 4: return At(sprite_side_menu, 3);
    case 5: return At(sprite_achievement_icon, 3);
    case 6: return At(sprite_side_menu, 2);
    default: return nullptr;
  }
}
