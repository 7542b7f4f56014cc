#pragma once
// The second battle tab: the player's league and points, three match-reward
// card-pack slots with the unpack-key row, three quest slots, a strip of hero
// items with the chosen hero's portrait, the match-mode switch (casual,
// ranked, 3v3) and the start button. Nothing in the lobby's routing opens it:
// the scene (or the client's developer command) calls Show. While shown it
// follows three revision counters of the player data: the overall one
// rebuilds slots, quests and heroes, the league's rewrites the points, the
// player record's redraws the hero marker and portrait.
//
// The reward slots and key row live in UIMain_Battle.Rewards.cpp, the hero
// strip and portrait in UIMain_Battle.Heroes.cpp.

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Routine.h"
#include "foundation/maths/FloatVector.h"
#include "ui/framework/UISingleton.h"

namespace engine {
class Animator;
class Button;
class GameObject;
class Graphic;
class Image;
class RawImage;
class RectTransform;
class ScrollRect;
class Text;
}  // namespace engine

class RefActor;
class SelectBattleType;
class UICardHeroEdge;
class UIMain_Battle_HeroItem;
class UIQuestInfo_Item;
class UISelectedHeroEffect;
class UITooltipText;
struct CardItem;
struct UserGameData;
struct UserLeague;

class UIMain_Battle : public UISingleton<UIMain_Battle> {
 public:
  // The match modes of the switch.
  enum MatchMode { casual = 0, rank = 1, many_to_mamy = 2 };
  static constexpr int match_casual = 0;
  static constexpr int match_ranked = 1;
  static constexpr int match_3v3 = 2;
  static constexpr int kSlots = 3;
  // The reward type of a slot holding a card pack to unpack.
  static constexpr int kUnpackCardPack = 91;
  static constexpr const char* kEmptySlotSprite = "icon_cardpack_slot";
  // Effects by index of `ui_effect`.
  static constexpr size_t kEffectSelectedHero = 2;
  static constexpr size_t kEffectFlash = 3;
  static constexpr size_t kEffectChampions = 4;
  static constexpr size_t kEffectKept = 5;
  static constexpr size_t kEffectDiamond = 6;

  // The strip's order: early-access heroes first, then owned before unowned,
  // bookmarked before not among owned, then by unlock league, sort index and
  // id. One shared instance; its owned cards only grow.
  class CompareHero {
   public:
    std::vector<std::shared_ptr<CardItem>> user_card_item;
    std::vector<int> list_earlyaccess_hero;

    // Negative when `a` comes first.
    int Compare(const RefActor& a, const RefActor& b) const;
    bool operator()(const RefActor* a, const RefActor* b) const { return Compare(*a, *b) < 0; }

   private:
    const CardItem* CardOf(int id) const;
    bool EarlyAccess(int id) const;
  };

  // Scene references.
  engine::GameObject* root_league = nullptr;
  engine::RectTransform* root_contents = nullptr;
  engine::RectTransform* slot_root = nullptr;
  engine::ScrollRect* slot_scroll = nullptr;
  engine::GameObject* tr_dont_touch = nullptr;
  engine::Button* btn_start = nullptr;
  std::array<engine::Image*, 4> icon_league_set{};
  engine::GameObject* img_rankup_btn = nullptr;
  UIMain_Battle_HeroItem* battle_heroes_source = nullptr;
  engine::Animator* animator_main_battle = nullptr;
  engine::Animator* animator_league = nullptr;
  engine::Text* text_league_name = nullptr;
  engine::Text* text_league_score = nullptr;
  engine::Text* text_hero_name = nullptr;
  engine::Text* text_hero_level = nullptr;
  engine::Button* btn_hero_skill = nullptr;
  engine::Image* img_hero_bg_front = nullptr;
  engine::Image* img_hero_bg_back = nullptr;
  engine::Image* img_hero_front = nullptr;
  engine::Image* img_hero_back = nullptr;
  engine::RawImage* render_image = nullptr;
  UITooltipText* tooltip_hero_skill = nullptr;
  UITooltipText* tooltip_new_hero = nullptr;
  engine::GameObject* tr_new_hero_eff = nullptr;
  engine::Image* icon_new_hero_eff = nullptr;
  engine::Image* icon_new_hero_eff_gray = nullptr;
  std::vector<engine::GameObject*> ui_effect;
  float replace_fade_time = 1.0f;
  std::vector<engine::Image*> icon_card_pack_key;
  engine::Text* txt_key_refresh_time = nullptr;
  engine::Text* txt_key_over_count = nullptr;
  std::array<engine::Image*, kSlots> reward_slot_icon{};
  std::array<UIQuestInfo_Item*, kSlots> quest_slot{};
  engine::Image* win_icon = nullptr;
  int champions_font_size = 24;
  engine::Text* text_earlyaccess_desc = nullptr;
  engine::GameObject* tr_event_noti = nullptr;
  UISelectedHeroEffect* cur_hero_edge = nullptr;
  UICardHeroEdge* cur_edge = nullptr;
  engine::GameObject* tr_btn_wardrobe = nullptr;
  engine::GameObject* tr_new_skin_noti = nullptr;
  engine::GameObject* tr_root_key_desc = nullptr;
  SelectBattleType* select_battle_type = nullptr;
  engine::Text* txt_team_match_3v3 = nullptr;
  engine::Text* txt_normal_match = nullptr;
  // The match-mode tooltip's pictures; nothing fills it.
  std::vector<engine::Image*> _list_tooltip_imges;

  // State.
  std::vector<const RefActor*> ref_hero_list;
  int selected_hero_id = 0;
  int revision = -1;
  std::shared_ptr<UserGameData> _game_data;
  int _game_data_revision = -1;
  std::shared_ptr<UserLeague> _league;
  int _league_revision = -1;
  int cur_game_mode = 0;
  bool _change_lock = false;
  int _last_add_new_hero = -1;
  UIMain_Battle_HeroItem* _new_hero_slot = nullptr;
  UIMain_Battle_HeroItem* _event_noti_target = nullptr;
  // The key row's capacity: the account's key maximum plus its research
  // bonus, set with each redraw of the row.
  int _max_key_count = 0;
  int _cur_ranking = 0;
  std::vector<UIMain_Battle_HeroItem*> _battle_heroes;
  engine::RectTransform* _tooltip_target = nullptr;
  int _cur_langue_type = 12;
  std::vector<int> _list_earlyaccess_hero;
  bool _lock_anmation = false;
  bool _reward_cardpack_product = false;
  bool _match_tooltip = false;
  bool _pick_check = false;
  bool _init_training_league = false;
  static CompareHero& compare_hero();

  // Life cycle.
  void InitSingleton() override;
  void InitUserData() override {}
  void Show() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void PushTurnOn() override;

  void Setup();
  void OnBtnMatchMode(int index);
  void SetMatchMode(int index);
  void SetMatchState(int index);
  void OnBtnTouchDown_MatchMode(int index);
  void OnBtnTouchUp_MatchMode(int index);
  void OnStartBattle();
  void OnBtnRanking();
  void ShowRanking();
  void OnBtnOpenWinnerCardPack();
  void OnBtnTeamMatch();
  void OnBtnWardrobe();
  void ShowSelectMatch();
  void OnBtnBackToCastle();
  void OnTempTutorial();
  void SetDontTouch();
  void Check_n_RookiePopup();
  void OnAnimationProcess(int index);
  void ShowUIEffect(bool show);
  void PlayUIEffect(int eff_index);
  void DelayShowUIEffect(float delay, bool show);
  void LockShowAni(bool lock_ani);
  void ResetRevision() { revision = -1; }
  void RefreshNewSkinNoti();
  bool IsRankUpInRookieLeague() const;
  void CheckRanking();
  void UpdateQuestList();
  UIQuestInfo_Item* GetQuestItem(int index) const;
  std::vector<engine::GameObject*> GetQuestItemList() const;
  bool reward_cardpack_product() const { return _reward_cardpack_product; }
  int Selected_hero_id() const { return selected_hero_id; }
  const std::vector<int>& list_earlyaccess_hero() const { return _list_earlyaccess_hero; }
  const std::vector<const RefActor*>& Ref_hero_list() const { return ref_hero_list; }
  // Kept for the scene's bindings; they do nothing.
  void RemoveAllHeroItems() {}
  void RemoveAllSlot() {}
  void SetTutorialLock(bool) {}
  void UpdateMilestoneWhenLogin() {}
  void UpdateMilestoneWhenEndBattle() {}

  // Reward slots and key row.
  void UpdateRewardSlot();
  void RefreshNextChargeTime();
  void StartGetCardpackEffect(engine::Image& reward_slot);

  // Hero strip and portrait.
  void BuildHeroList();
  void UpdateHeroItems();
  void UpdateHeroPortrait();
  void OnCurrentHeroChanged();
  void OnClickHeroItem(UIMain_Battle_HeroItem& item);
  void SelectFirstHero();
  void SelectHero(int hero_id);
  void HideNewHeroTooltip();
  void SetChangeHeroLock(bool b);
  void RefreshSkinChange(int hero_id);
  void CheckEarlyaccess();
  void ActiveEventNoti(int game_mode);
  void UpdateEventHeroNoti();
  void UpdateNewHeroTooltip();
  void ScrollToTargetLeagueItem(int ref_id = 0);
  void OnBtnTouchDown_HeroSkill();
  void OnBtnTouchUp_HeroSkill() {}
  // Animation event 4: the new-hero effect has played.
  void EndNewHeroEffect();

  // What the last redraw asked of each slot's animator (tests).
  std::array<std::string, kSlots> last_slot_trigger;
  // Arrival routines started since the screen was made (tests).
  int arrivals_started = 0;

 private:
  engine::Routine _SetMatchMode(int index);
  engine::Routine _ShowUIEffect();
  engine::Routine _PlayUIEffect(int eff_index);
  engine::Routine _DelayShowUIEffect(float delay, bool show);
  engine::Routine _Check_n_RookiePopup();
  engine::Routine _StartGetCardpackEffect(engine::Image* reward_slot);
  engine::Routine _StartNewHeroEffect();

  void SetLeagueHeader();
  void SetAnimatorBool(const char* name, bool value);
  void SetSlotTrigger(int slot, const char* trigger);
  void SetTooltipImagesAlpha(float alpha, float seconds);
  bool EarlyAccess(int hero) const;
  bool ReachesEarlyAccessLeague() const;
  std::shared_ptr<CardItem> HeroCard(int hero) const;
  UIMain_Battle_HeroItem* ItemOf(int ref_id) const;
  bool InsideStrip(const engine::RectTransform& target) const;
  void FadeTo(engine::Graphic* graphic, float alpha, float seconds);
};
