#pragma once
// The card detail screen: one card's picture (the hero's equipped skin for a
// hero), name and level, description, tier and rarity, stat rows, skill
// block, counter cards and bookmark; in the level-up mode the copies, the
// gold cost and the gauge, and the level-up itself, which asks the game
// server and hands over to the upgrade result screen. The card may be one
// of the player's or a stand-alone copy of a card the player lacks.
//
// Bookmarks live on the owned cards' rows and, for the random cards (which
// have no row), in this screen's list; both are saved together as one text
// in the device-wide preferences.

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "ui/framework/UISingleton.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

class HeroSkin_Pivot;
class MsgPackMessage;
class UIBlurredBackground;
class UICardStat;
struct CardItem;

class UICardInfo : public UISingleton<UICardInfo> {
 public:
  enum class ShowType { Upgrade = 0, Common = 1, Counter = 2 };

  // A counter card's slot: its icon opens that card.
  struct AffinitiesActor_info {
    engine::Image* icon_affinities_actor = nullptr;
    std::shared_ptr<CardItem> actor_carditem;
    engine::Button* btn_info = nullptr;

    void Setup(std::shared_ptr<CardItem> item, const std::string& sprite);
    void OnEffectiveInfo();
  };

  static constexpr int kCounterSlots = 5;

  UIBlurredBackground* background = nullptr;
  engine::GameObject* effect_upgradable = nullptr;
  engine::GameObject* effect_upgradable_noti = nullptr;
  engine::GameObject* tr_hero_skill = nullptr;
  engine::GameObject* tr_hero_parent = nullptr;
  engine::GameObject* tr_actor_skill_tooltip = nullptr;
  engine::GameObject* tr_skin_parent = nullptr;
  std::array<engine::GameObject*, 2> sub_ui{};
  std::array<engine::GameObject*, 2> layoutGroupPage{};
  engine::Button* btn_bookmark = nullptr;
  engine::Button* btn_upgrade = nullptr;
  engine::Button* btn_affnity = nullptr;
  engine::Button* btn_showSkilltooltip = nullptr;
  engine::Image* frame_bookmark = nullptr;
  engine::Image* unit_img = nullptr;
  engine::Image* hero_default = nullptr;
  engine::Image* unit_portrait = nullptr;
  engine::Image* unit_type = nullptr;
  engine::Image* unit_bookmark = nullptr;
  engine::Image* exp_gauge = nullptr;
  engine::Image* icon_gold = nullptr;
  engine::Image* img_skill_icon = nullptr;
  engine::Text* txt_btn_bookmark = nullptr;
  engine::Text* unit_name = nullptr;
  engine::Text* unit_level = nullptr;
  engine::Text* unit_card_count = nullptr;
  engine::Text* desc = nullptr;
  engine::Text* upgrade_cost = nullptr;
  engine::Text* text_sta_upgrade = nullptr;
  engine::Text* text_tier_n_rarity = nullptr;
  engine::Text* txt_skill_name = nullptr;
  engine::Text* txt_skill_desc = nullptr;
  UICardStat* stat = nullptr;
  UICardStat* stat_upgrade = nullptr;
  UICardStat* actor_skill_tooltip_stat = nullptr;
  HeroSkin_Pivot* hero_protrait = nullptr;
  std::array<AffinitiesActor_info, kCounterSlots> effectiveactors_info;
  std::array<AffinitiesActor_info, kCounterSlots> uneffectiveactors_info;
  int32_t skill_summon_actor_id = 0;

  void InitSingleton() override;
  void InitUserData() override;
  void OnDisable() override;

  // The plain show of the screen base stays reachable beside the card's.
  using UISingleton<UICardInfo>::Show;
  void Show(std::shared_ptr<CardItem> card_item, ShowType type);
  void OnClose();
  void SetDontDisable();
  void SetDisable();
  const std::shared_ptr<CardItem>& GetSelectedCardItem() const { return cur_selected_item_; }

  void OnTabLayoutGroup(int tabIndex);
  void OnBtnStatInfo();
  void OnBtnAffinity();
  void HideAffinity();
  void OnBtnShowActorToolTip();
  void RefreshActorSkillTooltip();
  void OnBtnHideActorToolTip();

  void OnBtnBookMark();
  void RefreshBookmarkState(bool animation);
  const std::vector<int32_t>& list_bookmark_random() const { return _list_bookmark_random; }

  void OnBtnUpgrade();
  void StartUpgrade();

  bool RefreshAndCheck_EffectiveActors();
  static std::shared_ptr<CardItem> ObtainAffinitiesCard(int32_t id);

 private:
  void InitLayOutGroupPage(ShowType type);
  void ShowPicture(const CardItem& card);
  void ShowNames(const CardItem& card);
  void ShowSkillBlock(const CardItem& card);
  void ShowPanels(const CardItem& card, ShowType type);
  void ShowLevelUpState(const CardItem& card);
  void OnUpgradeReply(std::shared_ptr<CardItem> card, int32_t gold_cost, const std::shared_ptr<MsgPackMessage>& reply);
  void SaveBookmarks();
  int FillCounters(std::array<AffinitiesActor_info, kCounterSlots>& slots, const std::array<int32_t, 5>& ids);

  std::shared_ptr<CardItem> cur_selected_item_;
  std::vector<int32_t> _list_bookmark_random;
};
