#pragma once
// The fixed sprite lists of the interface (currency icons, card frames and
// ribbons, unit-type marks, stat icons, quest and achievement icons, logos,
// castle skins, social icons) on one scene component. The lists are set on
// the scene object; the code fixes what some positions mean, and the
// accessors turn game values (reward type, stat type, trophy type, rarity,
// card-pack icon name) into one of those sprites. An index outside a list
// or a value outside a table gives none (or the documented first sprite).
//
// Main thread only.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "refdata/IconData.h"

struct CardItem;
class RefActor;

class Others_IconsData_Manager : public engine::Component {
 public:
  using Sprite = std::shared_ptr<const IconSprite>;
  using SpriteList = std::vector<Sprite>;

  // What screens not built here answer; each gives nothing until set.
  struct Hooks {
    // The regional edition's interface flag of the main screen.
    std::function<bool()> ui_brenlow;
    // A skin by id: whether there is one, whether it is a castle skin
    // (`actor_id` 1), its castle name and its icon.
    struct Skin {
      bool castle = false;
      std::string castle_name;
      std::string icon;
    };
    std::function<bool(int32_t skin_id, Skin& skin)> skin_info;
    // The ticket icon of an event's client data; false without data.
    std::function<bool(int32_t event_id, std::string& ticket_icon)> event_ticket_icon;
  };
  static Hooks& hooks() {
    static Hooks h;
    return h;
  }

  static Others_IconsData_Manager* instance() { return _instance; }

  SpriteList sprite_hero_bg;
  SpriteList sprite_hero_skin;
  SpriteList sprite_payment;  // [0] ruby, [1] gold, [2] unpack key, [3] gold bundle
  SpriteList sprite_card_icon_rarity;
  SpriteList sprite_card_frame;   // [0] normal .. [3] legend, [4] hero
  SpriteList sprite_card_ribbon;  // as the frames; the last is the random card's
  SpriteList sprite_actor_type;   // melee, ranged, air, hero, structure, spell, random, artifact
  SpriteList sprite_btn_frame;
  SpriteList sprite_quest_board;
  Sprite sprite_select_random;
  Sprite sprite_soldier;
  SpriteList sprite_quest_state_icon;
  SpriteList sprite_quest_state_board;
  SpriteList sprite_ui_frame;
  SpriteList sprite_ranker_crown;
  SpriteList sprite_stat_type;
  SpriteList sprite_achievement_icon;
  SpriteList sprite_account_icon;
  SpriteList sprite_notice_icon;  // notice type n at n - 1
  SpriteList sprite_bar;
  Sprite sprite_card_empty_slot;
  Sprite sprite_icon_world_map;
  SpriteList sprite_board;
  SpriteList sprite_playstop;
  Sprite sprite_icon_honor;
  Sprite sprite_icon_sync;
  SpriteList sprite_shop_img;
  Sprite sprite_skill;
  SpriteList sprite_townhall;
  SpriteList sprite_winpoint;
  SpriteList sprtie_team_banner;  // may be absent (empty)
  SpriteList sprite_etc_icon;
  SpriteList sprite_side_menu;
  SpriteList sprite_menu;
  SpriteList sprite_direction;
  SpriteList sprite_gauge;
  SpriteList sprtie_sns_icon;
  Sprite sprite_log_global;
  SpriteList sprite_logo_brenlow;  // [0] default, [1] traditional Chinese
  std::string texture_clan_flag;

  // Becomes the instance and builds the name-hash maps of the castle skins
  // and the social icons (the first sprite of a hash stays).
  void Awake() override;
  ~Others_IconsData_Manager() override;

  // By index.
  Sprite GetPaymentIcon_to_index(int index) const { return At(sprite_payment, index); }
  Sprite GetCardIconRarity(int index) const { return At(sprite_card_icon_rarity, index); }
  Sprite GetBtnFrame(int index) const { return At(sprite_btn_frame, index); }
  Sprite GetCardFrame(int index) const { return At(sprite_card_frame, index); }
  Sprite GetCardRibbon(int index) const { return At(sprite_card_ribbon, index); }
  Sprite GetQuestBoard(int index) const { return At(sprite_quest_board, index); }
  Sprite GetHeroBG(int index) const { return At(sprite_hero_bg, index); }
  Sprite GetQuestStateIcon(int index) const { return At(sprite_quest_state_icon, index); }
  Sprite GetQuestStateBoard(int index) const { return At(sprite_quest_state_board, index); }
  Sprite GetRankerCrown(int index) const { return At(sprite_ranker_crown, index); }
  Sprite GetUIFrame(int index) const { return At(sprite_ui_frame, index); }
  Sprite GetAccountIcon(int index) const { return At(sprite_account_icon, index); }
  Sprite GetBar(int index) const { return At(sprite_bar, index); }
  Sprite GetBoardIcon(int index) const { return At(sprite_board, index); }
  Sprite GetIconPlayStop(int index) const { return At(sprite_playstop, index); }
  Sprite GetCardStat_Index(int index) const { return At(sprite_stat_type, index); }
  Sprite GetAchievementIcon_Index(int index) const { return At(sprite_achievement_icon, index); }
  Sprite GetCastleSkin_By_Index(int index) const { return At(sprite_townhall, index); }
  Sprite GetIconEtc(int index) const { return At(sprite_etc_icon, index); }
  Sprite GetIconSideMenu(int index) const { return At(sprite_side_menu, index); }
  Sprite GetHeroSkinImage(int index) const { return At(sprite_hero_skin, index); }
  Sprite GetIconMenu(int index) const { return At(sprite_menu, index); }
  Sprite GetIconDirection(int index) const { return At(sprite_direction, index); }
  Sprite GetGauge(int index) const { return At(sprite_gauge, index); }
  Sprite GetTeamBanner(int index) const { return At(sprtie_team_banner, index); }

  // Single sprites.
  Sprite GetRandomHero() const { return sprite_select_random; }
  Sprite GetPortraitSoldier() const { return sprite_soldier; }
  Sprite GetCardEmptySlot() const { return sprite_card_empty_slot; }
  Sprite GetWorldMapIcon() const { return sprite_icon_world_map; }
  Sprite GetIconHonor() const { return sprite_icon_honor; }
  Sprite GetIconSync() const { return sprite_icon_sync; }
  Sprite GetSkillIcon() const { return sprite_skill; }
  const std::string& GetBrenlowClanFalg() const { return texture_clan_flag; }

  // Fixed positions.
  Sprite GetPointIcon() const { return At(sprite_stat_type, 9); }
  Sprite GetRewardCastleEXP() const { return At(sprite_stat_type, 14); }
  Sprite GetIconResearch() const { return At(sprite_stat_type, 23); }
  Sprite GetPointIcon_G() const { return At(sprite_winpoint, 0); }
  Sprite GetCardRibbonRandom() const { return Last(sprite_card_ribbon, 1); }
  Sprite GetHeroBG_Random() const { return Last(sprite_hero_bg, 2); }
  Sprite GetChallengeBG() const { return Last(sprite_hero_bg, 1); }

  // By name.
  Sprite GetSNSIcon(std::string_view icon_name) const;
  Sprite GetPointIcon_M() const { return GetSNSIcon("icon_winpoint_m"); }
  Sprite GetPointIcon_S() const { return GetSNSIcon("icon_winpoint_s"); }
  Sprite GetPointIcon_Champions() const { return IconData::GetSprite("icon_League_champion_s"); }
  Sprite GetCastleSkin(std::string_view key) const;
  Sprite GetCastleSkin(int32_t key) const;

  Sprite GetUINoticeIcon(int type) const;
  Sprite GetShopImg(int index) const;
  Sprite GetCardFrame(std::string_view pack_name) const;
  Sprite GetCardRibbon(std::string_view pack_name) const;
  Sprite GetUnitType(const RefActor* ref_data) const;
  Sprite GetUnitType(const CardItem* card) const;
  Sprite GetUnitType(int32_t ref_id) const;

  Sprite GetPaymentIcon(int32_t reward_type, bool bundle_icon) const;
  Sprite GetPaymentIcon_RefID(int32_t reward_type, int32_t reward_ref_id) const;
  Sprite GetCardPowderIcon(int32_t rarity) const;
  Sprite GetCardStat(int32_t stat_type) const;
  Sprite GetAchievementIcon(int32_t trophy_type) const;
  Sprite GetDailyQuestIcon(int32_t ref_id) const;
  Sprite GetOrdovaneLogo() const;

 private:
  static Sprite At(const SpriteList& list, int index) {
    return index >= 0 && index < static_cast<int>(list.size()) ? list[static_cast<size_t>(index)] : nullptr;
  }
  // The sprite `from_end` places before the end (1 is the last).
  static Sprite Last(const SpriteList& list, int from_end) {
    return At(list, static_cast<int>(list.size()) - from_end);
  }
  static bool Brenlow();

  static inline Others_IconsData_Manager* _instance = nullptr;
  std::map<int32_t, Sprite> _dic_castle_skin;
  std::map<int32_t, Sprite> _dic_sns_icon;
};
